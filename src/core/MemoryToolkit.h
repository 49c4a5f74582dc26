#pragma once

#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "core/Form1Controls.h"
#include "core/Toolkit.h"

namespace balvestra {

// In-memory stand-ins for the toolkit operations: the logic tests drive the
// program through them, and the command-line program builds its loads with them.

class MemoryLabel final : public ILabel {
 public:
  explicit MemoryLabel(std::string caption = {}) : caption_(std::move(caption)) {}
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }

 private:
  std::string caption_;
};

class MemoryTextBox final : public ITextBox {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  std::string text_;
  bool enabled_ = true;
};

class MemoryComboBox final : public IComboBox {
 public:
  void AppendEntry(const std::string& entry) override { entries_.push_back(entry); }
  void AppendEntries(std::vector<std::string> entries) override {
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()),
                    std::make_move_iterator(entries.end()));
  }
  int EntryCount() const override { return static_cast<int>(entries_.size()); }
  std::string Text() const override { return text_; }

  // What a user does: type a text, or pick an entry (which shows its text).
  void SetText(const std::string& text) { text_ = text; }
  void Pick(int index) { text_ = entries_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  std::string text_;
};

class MemoryListBox final : public IListBox {
 public:
  void Clear() override;
  void Append(const std::string& entry) override { items_.push_back(entry); }
  int Count() const override { return static_cast<int>(items_.size()); }
  int SelectedIndex() const override { return selected_; }
  void SetSelectedIndex(int index) override;
  std::string SelectedText() const override;
  void SetSelectionChangedHandler(std::function<void()> handler) override {
    onChanged_ = std::move(handler);
  }

  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
  std::function<void()> onChanged_;
};

class MemoryTimer final : public ITimer {
 public:
  int IntervalMs() const override { return intervalMs_; }
  void SetIntervalMs(int ms) override { intervalMs_ = ms; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void SetTickHandler(std::function<void()> handler) override { onTick_ = std::move(handler); }

  // Fires one tick when enabled, as the toolkit would after the interval.
  void Tick() {
    if (enabled_ && onTick_) onTick_();
  }

 private:
  int intervalMs_ = 0;
  bool enabled_ = false;
  std::function<void()> onTick_;
};

struct ShownMessage {
  std::string text;
  std::string title;
  MessageButtons buttons;
  MessageIcon icon;
};

// Records every message and answers with the next scripted answer, or with the
// first button (the default) when none is scripted.
class MemoryMessageBox final : public IMessageBox {
 public:
  MessageAnswer Show(const std::string& text, const std::string& title,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::None) override;
  void ScriptAnswer(MessageAnswer answer) { answers_.push_back(answer); }
  const std::vector<ShownMessage>& Shown() const { return shown_; }
  void Forget() { shown_.clear(); }

 private:
  std::vector<ShownMessage> shown_;
  std::deque<MessageAnswer> answers_;
};

// Answers each prompt with the next scripted text, "" (cancel) when none is left.
class MemoryInputBox final : public IInputBox {
 public:
  std::string Show(const std::string& prompt, const std::string& title) override;
  void ScriptAnswer(std::string text) { answers_.push_back(std::move(text)); }
  int TimesShown() const { return timesShown_; }
  const std::string& LastPrompt() const { return lastPrompt_; }
  const std::string& LastTitle() const { return lastTitle_; }

 private:
  std::deque<std::string> answers_;
  int timesShown_ = 0;
  std::string lastPrompt_;
  std::string lastTitle_;
};

class MemoryProgram final : public IProgram {
 public:
  void End() override { ended_ = true; }
  bool Ended() const override { return ended_; }

 private:
  bool ended_ = false;
};

// Every control of the main window in memory, with the captions the window
// starts with.
struct MemoryForm1 {
  MemoryForm1();
  MemoryForm1(const MemoryForm1&) = delete;
  MemoryForm1& operator=(const MemoryForm1&) = delete;

  MemoryComboBox cboAircraft;
  MemoryTextBox txtPasNum;
  MemoryTextBox txtPax;
  MemoryListBox lstPaxs;
  MemoryListBox lstPAX;
  MemoryListBox lstWeight;
  MemoryListBox lstCOWeight;
  MemoryListBox lstBaggage;
  MemoryLabel lblPassengers{"0"};
  MemoryLabel lblPasWeight{"0 lbs"};
  MemoryLabel lblCOweight{"0 lbs"};
  MemoryLabel lblPayloadWeight{"0 lbs"};
  MemoryLabel lblBAGweight{"0 lbs"};
  MemoryLabel lblTotalPL{"0 lbs"};
  MemoryLabel lblVerteilung;
  MemoryLabel lblAdded;
  MemoryLabel lblAdded2;
  MemoryLabel lblLoad{"LOADTYPE"};
  MemoryTimer timLoad;
  MemoryMessageBox messages;
  MemoryInputBox input;
  MemoryProgram program;

  Form1Controls controls;
};

}  // namespace balvestra
