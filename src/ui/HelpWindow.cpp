#include "ui/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "tools/HelpSections.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/QtDialogs.h"

#ifndef BALVESTRA_VERSION
#error "BALVESTRA_VERSION must be defined by the build"
#endif

namespace balvestra {
namespace {

const QString kHelpFileName = QStringLiteral("How To Use.txt");

QString& HelpFolder() {
  static QString folder;
  return folder;
}

QPointer<HelpWindow>& OpenHelp() {
  static QPointer<HelpWindow> window;
  return window;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHelp"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("How To Use"));
  auto* root = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("txtHelp"));
  text_->setAccessibleName(QStringLiteral("How To Use"));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The file lines its examples up in columns.
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  root->addWidget(text_, 1);
  auto* buttons = new QHBoxLayout;
  about_ = new WrappingButton(QStringLiteral("About Balvestra..."), this);
  about_->setObjectName(QStringLiteral("cmdAbout"));
  about_->setMinimumSize(TwipsSize(2400, 495));
  connect(about_, &QPushButton::clicked, this, &HelpWindow::ShowAbout);
  buttons->addWidget(about_);
  buttons->addStretch();
  close_ = new WrappingButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("cmdClose"));
  close_->setMinimumSize(TwipsSize(1215, 495));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(close_);
  root->addLayout(buttons);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  setTabOrder(text_, about_);
  setTabOrder(about_, close_);
  resize(TwipsSize(10200, 9600));
  FitToScreen(*this);
  CentreOnScreen(*this);
}

void HelpWindow::ShowText(const QString& text, std::string_view section) {
  text_->setPlainText(text);
  const std::string utf8 = ToStdString(text);
  const int line = HeadingLine(utf8, section).value_or(0);
  // Unwrapped, the scroll bar counts lines: the heading becomes the first in sight.
  text_->setTextCursor(QTextCursor(text_->document()->findBlockByNumber(line)));
  text_->verticalScrollBar()->setValue(line);
  text_->setFocus();
}

void HelpWindow::ShowAbout() {
  QtMessageBox(this).Show(AboutText(), "About Balvestra", MessageButtons::Ok, MessageIcon::None);
}

std::string AboutText() {
  return std::string("Balvestra ") + BALVESTRA_VERSION +
         "\r\nA random passenger payload, its manifest and load sheet for the aircraft of your "
         "flight simulator.\r\n\r\nCopyright (c) Balvestra developers.\r\nFree software under "
         "the MIT licence: see the file LICENSE beside the program.";
}

void SetHelpFolder(const QString& folder) { HelpFolder() = folder; }

void InstallHelpKey(QWidget& window, std::string_view section) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  key->setObjectName(QStringLiteral("helpKey"));
  // Not the window's child windows: the chooser answers F1 with its own section.
  key->setContext(Qt::WidgetWithChildrenShortcut);
  const std::string title(section);
  QObject::connect(key, &QShortcut::activated, &window,
                   [title, &window] { ShowHelp(title, &window); });
}

void ShowHelp(std::string_view section, QWidget* from) {
  const QString folder =
      HelpFolder().isEmpty() ? QCoreApplication::applicationDirPath() : HelpFolder();
  QFile file(QDir(folder).filePath(kHelpFileName));
  if (!file.open(QIODevice::ReadOnly)) {
    QtMessageBox(from).Show("How To Use.txt cannot be read from " +
                                ToStdString(QDir::toNativeSeparators(folder)) + ": " +
                                ToStdString(file.errorString()),
                            "Balvestra", MessageButtons::Ok, MessageIcon::None);
    return;
  }
  const QString text = QString::fromUtf8(file.readAll());
  QPointer<HelpWindow>& window = OpenHelp();
  if (!window) window = new HelpWindow();
  // Shown first: the scroll range is known once the window has its size.
  window->show();
  window->raise();
  window->activateWindow();
  window->ShowText(text, section);
}

void CloseHelp() {
  if (QPointer<HelpWindow>& window = OpenHelp()) window->close();
}

}  // namespace balvestra
