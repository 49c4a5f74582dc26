#include "ui/StationDiagram.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "loadsheet/SheetNumbers.h"
#include "loadsheet/SideView.h"
#include "ui/UiFont.h"

namespace balvestra {
namespace {

const QColor kCabin(52, 110, 180);
const QColor kHold(176, 124, 64);
const QColor kWarning(200, 30, 30);
const QColor kFuselage(236, 239, 243);
const QColor kOutline(110, 120, 132);
const QColor kAllowed(170, 215, 170);
const QColor kMac(220, 224, 230);

// Marks a warned figure in the picture besides its colour.
const QString kWarningMark = QStringLiteral("\u26A0 ");

QRectF ToQRect(const SideViewRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// Station labels in one row (above or below the fuselage) must not run into
// each other: a label that would is left out, the table has every figure.
class LabelRow {
 public:
  bool Fits(double left) const { return left >= right_; }
  void Take(double right) { right_ = right + 4; }

 private:
  double right_ = -1e9;
};

}  // namespace

StationDiagram::StationDiagram(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picSideView"));
  setAccessibleName(QStringLiteral("Side view of the stations"));
  setAccessibleDescription(
      QStringLiteral("The aircraft from its left side, forward to the left: each station at its "
                     "arm, sized by its weight, and the MAC with the CG limits and the ZFW CG."));
  setFont(UiFont(8.25));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAutoFillBackground(false);
}

void StationDiagram::ShowSheet(const LoadSheet& sheet) {
  sheet_ = sheet;
  update();
}

QSize StationDiagram::sizeHint() const { return {680, 250}; }

QSize StationDiagram::minimumSizeHint() const { return {320, 170}; }

void StationDiagram::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  const QFontMetricsF metrics(font());
  const double line = metrics.height();
  const SideView view = LayOutSideView(sheet_, width(), height(), line);
  const QColor text = palette().color(QPalette::WindowText);
  if (view.fuselage.width <= 0) {
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Make the window larger to see the side view."));
    return;
  }

  const QRectF body = ToQRect(view.fuselage);
  painter.setPen(text);
  const QRectF heading(body.left(), 0, body.width(), line * 1.2);
  painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("\u25C0 Forward"));
  painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Aft \u25B6"));
  painter.drawText(heading, Qt::AlignHCenter | Qt::AlignVCenter,
                   unit_ == WeightUnit::Kilograms
                       ? QStringLiteral("Stations: index and weight in kg")
                       : QStringLiteral("Stations: index and weight in lbs"));

  painter.setPen(QPen(kOutline, 1.5));
  painter.setBrush(kFuselage);
  const double round = body.height() / 2;
  painter.drawRoundedRect(body, std::min(round, body.width() / 2), round);
  if (sheet_.stations.empty()) {
    painter.setPen(text);
    painter.drawText(body.adjusted(line, 0, -line, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("No stations: the whole payload is in one station_load line."));
  }

  // The CG marker runs behind the discs, from the fuselage to the MAC band.
  const bool cgWarned = sheet_.Warns(SheetFigure::CgMac) || sheet_.Warns(SheetFigure::CgArm);
  if (view.cgX) {
    const double bottom = view.mac ? view.mac->Bottom() : body.bottom();
    painter.setPen(QPen(cgWarned ? kWarning : text, 2, Qt::DashLine));
    painter.drawLine(QPointF(*view.cgX, body.top()), QPointF(*view.cgX, bottom));
  }

  LabelRow above;
  LabelRow below;
  for (const SideViewStation& drawn : view.stations) {
    const SheetStation& station = sheet_.stations[drawn.position];
    const bool warned = sheet_.WarnsStation(drawn.position);
    painter.setPen(warned ? QPen(kWarning, 3) : QPen(Qt::white, 1));
    painter.setBrush(station.hold ? kHold : kCabin);
    painter.drawEllipse(QPointF(drawn.x, drawn.y), drawn.radius, drawn.radius);

    const QString index = (warned ? kWarningMark : QString()) + QString::number(station.index);
    const QString weight =
        QString::fromStdString(unit_ == WeightUnit::Kilograms ? GroupedKilograms(station.weight)
                                                              : GroupedPounds(station.weight));
    const double labelWidth =
        std::max(metrics.horizontalAdvance(index), metrics.horizontalAdvance(weight));
    LabelRow& row = drawn.labelsAbove ? above : below;
    const double left = drawn.x - labelWidth / 2;
    if (!row.Fits(left)) continue;
    row.Take(left + labelWidth);
    const double top =
        drawn.labelsAbove ? drawn.y - drawn.radius - 2 * line - 1 : drawn.y + drawn.radius + 1;
    painter.setPen(warned ? kWarning : text);
    const QRectF first(left - 2, top, labelWidth + 4, line);
    const QRectF second = first.translated(0, line);
    painter.drawText(first, Qt::AlignCenter, index);
    painter.drawText(second, Qt::AlignCenter, weight);
  }

  if (!view.mac) return;
  const QRectF band = ToQRect(*view.mac);
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(kMac);
  painter.drawRect(band);
  if (view.forwardLimitX && view.aftLimitX) {
    const QRectF allowed(*view.forwardLimitX, band.top(), *view.aftLimitX - *view.forwardLimitX,
                         band.height());
    painter.fillRect(allowed, kAllowed);
  }
  painter.setPen(text);
  const QString mac = QStringLiteral("MAC");
  const double macWidth = metrics.horizontalAdvance(mac) + 6;
  painter.drawText(QRectF(band.left() - macWidth, band.top(), macWidth - 4, band.height()),
                   Qt::AlignRight | Qt::AlignVCenter, mac);
  const AircraftFigures& figures = sheet_.figures;
  const auto limitLabel = [&](double x, double percent) {
    painter.setPen(QPen(text, 2));
    painter.drawLine(QPointF(x, band.top() - line * 0.3), QPointF(x, band.bottom() + line * 0.3));
    const QString label = QString::fromStdString(FigureText(percent)) + QStringLiteral("%");
    painter.drawText(QRectF(x - 40, band.bottom() + line * 0.3, 80, line), Qt::AlignCenter, label);
  };
  if (view.forwardLimitX && figures.cgForwardLimit) {
    limitLabel(*view.forwardLimitX, *figures.cgForwardLimit);
  }
  if (view.aftLimitX && figures.cgAftLimit) limitLabel(*view.aftLimitX, *figures.cgAftLimit);

  if (view.cgX && sheet_.cgMac) {
    const double x = *view.cgX;
    QPainterPath marker;
    marker.moveTo(x, band.top());
    marker.lineTo(x - line * 0.45, band.top() - line * 0.8);
    marker.lineTo(x + line * 0.45, band.top() - line * 0.8);
    marker.closeSubpath();
    painter.fillPath(marker, cgWarned ? kWarning : text);
    const QString label = (cgWarned ? kWarningMark : QString()) + QStringLiteral("ZFW CG ") +
                          QString::fromStdString(MacText(*sheet_.cgMac)) + QStringLiteral("% MAC");
    const double labelWidth = metrics.horizontalAdvance(label) + 4;
    const double left = std::clamp(x - labelWidth / 2, 0.0, std::max(0.0, width() - labelWidth));
    painter.setPen(cgWarned ? kWarning : text);
    painter.drawText(QRectF(left, band.bottom() + line * 1.3, labelWidth, line), Qt::AlignCenter,
                     label);
  }
}

}  // namespace balvestra
