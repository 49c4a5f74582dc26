#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace balvestra {

// The modal boxes a step may need in its middle: a question whose answer the
// step goes on with, or a text to type. The Qt windows show real dialogs;
// MemoryDialogs.h answers them in memory for the logic tests.

inline constexpr const char* kAppTitle = "Balvestra";

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Question };
enum class MessageAnswer { Ok, Yes, No };

// The first button of a box is its default: Yes for a question, else OK.
constexpr MessageAnswer DefaultAnswer(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  // Modal; the first button is the default.
  virtual MessageAnswer Show(const std::string& text, const std::string& title,
                             MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None) = 0;
};

// Picks an existing file to open, or a file to save into, as a modal dialog.
class IFileChooser {
 public:
  virtual ~IFileChooser() = default;
  // Starts at `start` (a file, or a folder, or "" for the chooser's own
  // choice); nothing when cancelled.
  virtual std::optional<std::filesystem::path> Choose(const std::string& title,
                                                      const std::filesystem::path& start) = 0;
  // Picks a file to save into, existing or new, of the kind `filter` names
  // ("PDF files (*.pdf)"), as a modal dialog; nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseToSave(const std::string& title,
                                                            const std::filesystem::path& start,
                                                            const std::string& filter) = 0;
};

class IInputBox {
 public:
  virtual ~IInputBox() = default;
  // Modal; the typed text, "" when cancelled.
  virtual std::string Show(const std::string& prompt, const std::string& title) = 0;
};

}  // namespace balvestra
