#include "ui/CopyCloseButtons.h"

#include <QBoxLayout>

#include "ui/Accessibility.h"
#include "ui/Placement.h"
#include "ui/WrappingButton.h"

namespace balvestra {

CopyCloseButtons AddCopyCloseButtons(QWidget& window, QBoxLayout& buttons, const QString& copyTip) {
  CopyCloseButtons added;
  added.copy = new WrappingButton(QStringLiteral("Copy"), &window);
  added.copy->setObjectName(QStringLiteral("Command1"));
  added.copy->setMinimumSize(TwipsSize(1215, 495));
  SetToolTipAndDescription(*added.copy, copyTip);
  buttons.addWidget(added.copy);
  added.close = new WrappingButton(QStringLiteral("Close"), &window);
  added.close->setObjectName(QStringLiteral("Command2"));
  added.close->setMinimumSize(TwipsSize(1215, 495));
  QObject::connect(added.close, &QPushButton::clicked, &window, &QWidget::close);
  buttons.addWidget(added.close);
  return added;
}

}  // namespace balvestra
