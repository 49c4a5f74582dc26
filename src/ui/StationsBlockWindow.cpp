#include "ui/StationsBlockWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "tools/HelpSections.h"
#include "ui/Accessibility.h"
#include "ui/HelpWindow.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/UiFont.h"

namespace balvestra {

StationsBlockWindow::StationsBlockWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmStationsBlock"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Stations from the aircraft's file"));
  setFont(UiFont(8.25));
  auto* root = new QVBoxLayout(this);
  auto* label = new QLabel(
      QStringLiteral("Put First=, Business= and Coach= in place of the lines of the aircraft's "
                     "section in Configs.ini and paste the rest at its end, after reading them "
                     "through: what each station carries is a guess from its file, and the "
                     "lines starting with \";\" say what to check or add."),
      this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setWordWrap(true);
  root->addWidget(label);
  blockText_ = NewLinesToCopy(QStringLiteral("Stations for Configs.ini"), this);
  root->addWidget(blockText_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  copyButton_ = new WrappingButton(QStringLiteral("Copy"), this);
  copyButton_->setObjectName(QStringLiteral("Command1"));
  copyButton_->setMinimumSize(TwipsSize(1215, 495));
  SetToolTipAndDescription(*copyButton_, QStringLiteral("Puts the lines on the clipboard."));
  connect(copyButton_, &QPushButton::clicked, this, [this] {
    QGuiApplication::clipboard()->setText(ToQString(block_));
    blockText_->selectAll();
  });
  buttons->addWidget(copyButton_);
  closeButton_ = new WrappingButton(QStringLiteral("Close"), this);
  closeButton_->setObjectName(QStringLiteral("Command2"));
  closeButton_->setMinimumSize(TwipsSize(1215, 495));
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(closeButton_);
  root->addLayout(buttons);
  InstallHelpKey(*this, kHelpStationsFromFile);
  resize(TwipsSize(11400, 4800));
  FitToScreen(*this);
}

void StationsBlockWindow::ShowBlock(const std::string& block) {
  block_ = block;
  QString shown = ToQString(block).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (shown.endsWith(u'\n')) shown.chop(1);
  blockText_->setPlainText(shown);
  blockText_->selectAll();
}

void StationsBlockWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  blockText_->selectAll();
  blockText_->setFocus();
}

}  // namespace balvestra
