#pragma once

#include <functional>
#include <string>
#include <vector>

namespace balvestra {

// The window-toolkit operations the program relies on. The Qt windows bind
// them to real widgets; MemoryToolkit.h keeps them in memory for the logic
// tests and the command-line program.

inline constexpr const char* kAppTitle = "Balvestra";

class ILabel {
 public:
  virtual ~ILabel() = default;
  virtual std::string Caption() const = 0;
  // Replaces the whole text; CR LF starts a new line.
  virtual void SetCaption(const std::string& caption) = 0;
};

class ITextBox {
 public:
  virtual ~ITextBox() = default;
  // Exactly what is shown, "" when empty.
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

class IComboBox {
 public:
  virtual ~IComboBox() = default;
  // Entries stay in insertion order.
  virtual void AppendEntry(const std::string& entry) = 0;
  // The same as appending each in turn; a toolkit may add them in one go.
  virtual void AppendEntries(std::vector<std::string> entries) {
    for (const std::string& entry : entries) AppendEntry(entry);
  }
  virtual int EntryCount() const = 0;
  // The picked entry or whatever was typed.
  virtual std::string Text() const = 0;
};

class IListBox {
 public:
  virtual ~IListBox() = default;
  virtual void Clear() = 0;
  virtual void Append(const std::string& entry) = 0;
  virtual int Count() const = 0;
  // 0-based; -1 when nothing is selected.
  virtual int SelectedIndex() const = 0;
  // Selects that entry (an index outside the list changes nothing) and fires
  // the selection-change handler when the selection moved.
  virtual void SetSelectedIndex(int index) = 0;
  // "" when nothing is selected.
  virtual std::string SelectedText() const = 0;
  virtual void SetSelectionChangedHandler(std::function<void()> handler) = 0;
};

class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual int IntervalMs() const = 0;
  virtual void SetIntervalMs(int ms) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Called on every tick while enabled.
  virtual void SetTickHandler(std::function<void()> handler) = 0;
};

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Question };
enum class MessageAnswer { Ok, Yes, No };

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  // Modal; the first button is the default.
  virtual MessageAnswer Show(const std::string& text, const std::string& title,
                             MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None) = 0;
};

class IInputBox {
 public:
  virtual ~IInputBox() = default;
  // Modal; the typed text, "" when cancelled.
  virtual std::string Show(const std::string& prompt, const std::string& title) = 0;
};

class IProgram {
 public:
  virtual ~IProgram() = default;
  // Ends the program at once: every window closes, no further handler runs.
  virtual void End() = 0;
  virtual bool Ended() const = 0;
};

}  // namespace balvestra
