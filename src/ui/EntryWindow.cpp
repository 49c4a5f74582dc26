#include "ui/EntryWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

#include "tools/HelpSections.h"
#include "ui/HelpWindow.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/UiFont.h"

namespace balvestra {

EntryWindow::EntryWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form3"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Balvestra"));
  setFont(UiFont(9));
  resize(TwipsSize(6735, 2520));

  instructions_ = new QLabel(
      QStringLiteral("Copy this following line into your aircraft's aircraft.cfg file as described "
                     "in the \"How To Use.txt\" file that came with Balvestra:"),
      this);
  instructions_->setObjectName(QStringLiteral("Label1"));
  instructions_->setGeometry(TwipsRect{120, 120, 6495, 495}.ToPixels());
  instructions_->setTextFormat(Qt::PlainText);
  instructions_->setWordWrap(true);
  instructions_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  entryLine_ = new QLineEdit(this);
  entryLine_->setObjectName(QStringLiteral("Text1"));
  entryLine_->setAccessibleName(QStringLiteral("aircraft.cfg entry line"));
  entryLine_->setGeometry(TwipsRect{360, 840, 6015, 855}.ToPixels());
  entryLine_->setAlignment(Qt::AlignCenter);
  entryLine_->setFont(UiFont(9.75));

  done_ = new WrappingButton(QStringLiteral("Done"), this);
  done_->setObjectName(QStringLiteral("Command1"));
  done_->setGeometry(TwipsRect{2640, 1920, 1455, 495}.ToPixels());
  done_->GrowToFitCaption();
  connect(done_, &QPushButton::clicked, this, &EntryWindow::Done);

  // Enter copies the line; Esc closes the window, as Done does.
  connect(entryLine_, &QLineEdit::returnPressed, this, &EntryWindow::CopyLine);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &EntryWindow::Done);

  InstallHelpKey(*this, kHelpEntryLine);
  setTabOrder(entryLine_, done_);
  entryLine_->setFocus();
  CentreOnScreen(*this);
}

void EntryWindow::ShowEntryLine(const std::string& line) {
  entryLine_->setText(ToQString(line));
  entryLine_->selectAll();
  entryLine_->setFocus();
}

void EntryWindow::CopyLine() {
  QGuiApplication::clipboard()->setText(entryLine_->text());
  entryLine_->selectAll();
}

void EntryWindow::Done() {
  entryLine_->clear();
  close();
}

}  // namespace balvestra
