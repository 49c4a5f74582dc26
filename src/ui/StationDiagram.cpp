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

QString Lines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << QString::fromStdString(line);
  return texts.join(QLatin1Char('\n'));
}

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
  SideViewText labelText;
  labelText.lineHeight = line;
  labelText.widthOf = [&metrics](std::string_view utf8) {
    return metrics.horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  };
  labelText.unit = unit_;
  const SideView view = LayOutSideView(sheet_, width(), height(), labelText);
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

  for (const SideViewStation& drawn : view.stations) {
    const SheetStation& station = sheet_.stations[drawn.position];
    const bool warned = sheet_.WarnsStation(drawn.position);
    painter.setPen(warned ? QPen(kWarning, 3) : QPen(Qt::white, 1));
    painter.setBrush(station.hold ? kHold : kCabin);
    painter.drawEllipse(QPointF(drawn.x, drawn.y), drawn.radius, drawn.radius);
  }

  // Every label where LayOutSideView placed it, clear of the others; a
  // station's joined to its disc by a thin line.
  for (const SideViewLabel& label : view.labels) {
    const QRectF box = ToQRect(label.box);
    if (label.kind == SideLabelKind::kStation) {
      const bool above = label.box.Bottom() <= label.anchorY;
      const QPointF end(box.center().x(), above ? box.bottom() : box.top());
      if (std::abs(end.x() - label.anchorX) > 0.5 || std::abs(end.y() - label.anchorY) > 2) {
        painter.setPen(QPen(kOutline, 0.8));
        painter.drawLine(QPointF(label.anchorX, label.anchorY), end);
      }
    }
    painter.setPen(label.warned ? kWarning : text);
    painter.drawText(box, Qt::AlignCenter, Lines(label.lines));
  }
  DrawLegend(painter, view, text);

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
  for (const std::optional<double>& limit : {view.forwardLimitX, view.aftLimitX}) {
    if (!limit) continue;
    painter.setPen(QPen(text, 2));
    painter.drawLine(QPointF(*limit, band.top() - line * 0.3),
                     QPointF(*limit, band.bottom() + line * 0.3));
  }

  if (view.cgX && sheet_.cgMac) {
    const double x = *view.cgX;
    QPainterPath marker;
    marker.moveTo(x, band.top());
    marker.lineTo(x - line * 0.45, band.top() - line * 0.8);
    marker.lineTo(x + line * 0.45, band.top() - line * 0.8);
    marker.closeSubpath();
    painter.fillPath(marker, cgWarned ? kWarning : text);
  }
}

void StationDiagram::DrawLegend(QPainter& painter, const SideView& view, const QColor& text) {
  for (const SideViewLegendItem& item : view.legend) {
    const QRectF swatch = ToQRect(item.swatch);
    const QPointF centre = swatch.center();
    switch (item.kind) {
      case SideLegendKind::kCabin:
      case SideLegendKind::kHold:
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(item.kind == SideLegendKind::kCabin ? kCabin : kHold);
        painter.drawEllipse(centre, item.radius, item.radius);
        break;
      case SideLegendKind::kScale:
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, item.radius, item.radius);
        break;
      case SideLegendKind::kCg:
        painter.setPen(QPen(text, 2, Qt::DashLine));
        painter.drawLine(QPointF(centre.x(), swatch.top()), QPointF(centre.x(), swatch.bottom()));
        break;
      case SideLegendKind::kLimits:
        painter.fillRect(swatch, kAllowed);
        break;
    }
    painter.setPen(text);
    painter.drawText(ToQRect(item.textBox), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(item.text));
  }
}

}  // namespace balvestra
