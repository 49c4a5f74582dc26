#include "ui/StationsBlockWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "tools/HelpSections.h"
#include "ui/Accessibility.h"
#include "ui/CopyCloseButtons.h"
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
  const CopyCloseButtons added =
      AddCopyCloseButtons(*this, *buttons, QStringLiteral("Puts the lines on the clipboard."));
  copyButton_ = added.copy;
  closeButton_ = added.close;
  connect(copyButton_, &QPushButton::clicked, this, [this] {
    QGuiApplication::clipboard()->setText(ToQString(block_));
    blockText_->selectAll();
  });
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
