#pragma once

#include <QString>

class QBoxLayout;
class QWidget;

namespace balvestra {

class WrappingButton;

// The "Copy" (Command1) and "Close" (Command2) buttons that end both windows
// of lines to paste, added to `buttons` in that order. Close closes `window`;
// what Copy does is the window's own.
struct CopyCloseButtons {
  WrappingButton* copy = nullptr;
  WrappingButton* close = nullptr;
};

CopyCloseButtons AddCopyCloseButtons(QWidget& window, QBoxLayout& buttons, const QString& copyTip);

}  // namespace balvestra
