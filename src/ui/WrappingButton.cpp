#include "ui/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/Accessibility.h"

namespace balvestra {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  setAccessibleName(SpokenCaption(caption));
  setAutoDefault(false);
  setDefault(false);
}

QRect WrappingButton::CaptionArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  return contents.adjusted(2, 0, -2, 0);
}

void WrappingButton::GrowToFitCaption() {
  const QRect area = CaptionArea();
  const QRect needed = fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text());
  if (needed.height() > area.height()) {
    setGeometry(
        QRect(geometry().topLeft(), QSize(width(), height() + needed.height() - area.height())));
  }
}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.drawItemText(CaptionArea(), Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                       caption, QPalette::ButtonText);
}

}  // namespace balvestra
