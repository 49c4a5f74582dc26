#pragma once

#include <deque>
#include <string>
#include <vector>

#include "dialogs/Dialogs.h"

namespace balvestra {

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

// Answers each choice, to open or to save, with the next scripted path,
// nothing (cancel) when none is left, and records where each started.
class MemoryFileChooser final : public IFileChooser {
 public:
  std::optional<std::filesystem::path> Choose(const std::string& title,
                                              const std::filesystem::path& start) override;
  std::optional<std::filesystem::path> ChooseToSave(const std::string& title,
                                                    const std::filesystem::path& start,
                                                    const std::string& filter) override;
  void ScriptAnswer(std::optional<std::filesystem::path> path) {
    answers_.push_back(std::move(path));
  }
  struct Request {
    std::string title;
    std::filesystem::path start;
    std::string filter;  // "" for a file to open
  };
  const std::vector<Request>& Requests() const { return requests_; }

 private:
  std::deque<std::optional<std::filesystem::path>> answers_;
  std::vector<Request> requests_;
};

}  // namespace balvestra
