#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "dialogs/Dialogs.h"

namespace balvestra {

// What a message box was asked to show.
struct MessageBoxRequest {
  std::string text;
  std::string title;
  MessageButtons buttons;
  MessageIcon icon;
};

struct InputBoxRequest {
  std::string prompt;
  std::string title;
};

// Modal QMessageBox; the first button is the default. While a test answer is
// set, it answers every box in place of a dialog.
class QtMessageBox final : public IMessageBox {
 public:
  using TestAnswer = std::function<MessageAnswer(const MessageBoxRequest&)>;
  static void SetTestAnswer(TestAnswer answer);

  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}

  MessageAnswer Show(const std::string& text, const std::string& title,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::None) override;

 private:
  QPointer<QWidget> parent_;
};

// Modal QInputDialog with an empty default; "" when cancelled. While a test
// answer is set, it answers every box in place of a dialog.
class QtInputBox final : public IInputBox {
 public:
  using TestAnswer = std::function<std::string(const InputBoxRequest&)>;
  static void SetTestAnswer(TestAnswer answer);

  explicit QtInputBox(QWidget* parent = nullptr) : parent_(parent) {}

  std::string Show(const std::string& prompt, const std::string& title) override;

 private:
  QPointer<QWidget> parent_;
};

struct FileChooserRequest {
  std::string title;
  std::filesystem::path start;
};

// Modal QFileDialog that picks an existing file, or one to save into; nothing
// when cancelled. While
// a test answer is set, it answers every choice in place of a dialog.
class QtFileChooser final : public IFileChooser {
 public:
  using TestAnswer = std::function<std::optional<std::filesystem::path>(const FileChooserRequest&)>;
  static void SetTestAnswer(TestAnswer answer);

  explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}

  std::optional<std::filesystem::path> Choose(const std::string& title,
                                              const std::filesystem::path& start) override;
  // QFileDialog's own question before a file is replaced.
  std::optional<std::filesystem::path> ChooseToSave(const std::string& title,
                                                    const std::filesystem::path& start,
                                                    const std::string& filter) override;

 private:
  QPointer<QWidget> parent_;
};

// The window program's exit status after Configs.ini could not be read.
inline constexpr int kExitConfigurationError = 1;

// Ending the program closes every window at once and leaves the event loop
// with `status`. Called before the event loop runs, it only closes and marks
// the program ended; the caller must then not start the loop, and exits with
// ExitStatus().
class QtProgram final {
 public:
  void End(int status = 0);
  bool Ended() const { return ended_; }
  int ExitStatus() const { return status_; }

 private:
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace balvestra
