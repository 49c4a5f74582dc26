#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <string_view>

#include "ui/WrappingButton.h"

namespace balvestra {

// "How To Use" (frmHelp): How To Use.txt from the program folder, read-only,
// scrolled to the section of the window F1 was pressed in, with an About box
// and Close. One window of its own, reused; Esc closes it.
class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows `text` with the heading `section` at the top (the start where the
  // text has no such heading).
  void ShowText(const QString& text, std::string_view section);

 private:
  void ShowAbout();

  QPlainTextEdit* text_ = nullptr;
  WrappingButton* about_ = nullptr;
  WrappingButton* close_ = nullptr;
};

// The folder How To Use.txt is read from; the program's own folder until set.
void SetHelpFolder(const QString& folder);

// F1 in `window` opens How To Use at `section`.
void InstallHelpKey(QWidget& window, std::string_view section);

// Opens (or brings up) How To Use at `section`; a message box tells when the
// file cannot be read.
void ShowHelp(std::string_view section, QWidget* from);

// Closes How To Use, where it is open.
void CloseHelp();

// The About box's text: the program, its version, its copyright and licence.
std::string AboutText();

}  // namespace balvestra
