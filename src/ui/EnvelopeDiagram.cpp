#include "ui/EnvelopeDiagram.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "loadsheet/SheetNumbers.h"
#include "ui/UiFont.h"

namespace balvestra {
namespace {

const QColor kGrid(215, 215, 215);
const QColor kOutline(26, 90, 180);
const QColor kInside(224, 236, 255);
const QColor kLimit(110, 110, 110);
const QColor kPoint(0, 115, 50);
const QColor kOutside(200, 30, 30);

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Whether a rectangle meets any of those taken.
bool Meets(const QRectF& box, const std::vector<QRectF>& taken) {
  return std::any_of(taken.begin(), taken.end(),
                     [&box](const QRectF& other) { return box.intersects(other); });
}

}  // namespace

EnvelopeDiagram::EnvelopeDiagram(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picEnvelope"));
  setAccessibleName(QStringLiteral("CG envelope"));
  setAccessibleDescription(
      QStringLiteral("Weight against the CG in % MAC: the envelope, the weight limits and the "
                     "zero-fuel, take-off and landing weights joined by the fuel line."));
  setFont(UiFont(8.25));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void EnvelopeDiagram::ShowSheet(const LoadSheet& sheet) {
  envelope_ = SheetEnvelope(sheet);
  update();
}

QSize EnvelopeDiagram::sizeHint() const { return {680, 300}; }

QSize EnvelopeDiagram::minimumSizeHint() const { return {320, 170}; }

void EnvelopeDiagram::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  const QColor text = palette().color(QPalette::WindowText);
  painter.setPen(text);
  if (!envelope_) {
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("No CG envelope: the aircraft has neither Envelope= nor "
                                    "CGLimits= with MTOW= or MaxZFW= in Configs.ini."));
    return;
  }
  const Envelope& envelope = *envelope_;
  const QFontMetricsF metrics(font());
  const double line = metrics.height();

  const EnvelopeRange range = RangeOf(envelope);
  const double macMargin = std::max((range.macHigh - range.macLow) * 0.04, 0.5);
  const double weightMargin = (range.weightHigh - range.weightLow) * 0.04;
  const QRectF area = rect();
  const int macSteps = std::clamp(static_cast<int>(area.width() / (line * 6)), 2, 10);
  const int weightSteps = std::clamp(static_cast<int>(area.height() / (line * 3)), 2, 8);
  const AxisScale macAxis = NiceAxis(range.macLow - macMargin, range.macHigh + macMargin, macSteps);
  const AxisScale weightAxis =
      NiceAxis(range.weightLow - weightMargin, range.weightHigh + weightMargin, weightSteps);

  // Room for the legend above, the weight figures at the left, the limits'
  // names at the right and the % MAC figures below.
  const double left = metrics.horizontalAdvance(Q(GroupedPounds(weightAxis.high))) + 10;
  const double right = area.width() - metrics.horizontalAdvance(QStringLiteral("MZFW")) - 12;
  // The legend's rows, as drawn at the end.
  int legendRows = 1;
  {
    double at = 4;
    for (const QString& label :
         {QStringLiteral("CG limits"), QStringLiteral("Weight limit"),
          QStringLiteral("ZFW, TOW, LW, fuel line"), QStringLiteral("Outside")}) {
      const double width = line * 1.8 + metrics.horizontalAdvance(label) + line;
      if (at > 4 && at + width > area.width()) {
        ++legendRows;
        at = 4;
      }
      at += width;
    }
  }
  const double top = line * (1.1 * legendRows + 1.5);
  const double bottom = area.height() - line * 2.4;
  if (right - left < line * 8 || bottom - top < line * 4) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Make the window larger to see the CG envelope."));
    return;
  }
  const auto x = [&](double mac) {
    return left + (mac - macAxis.low) / (macAxis.high - macAxis.low) * (right - left);
  };
  const auto y = [&](double pounds) {
    return bottom - (pounds - weightAxis.low) / (weightAxis.high - weightAxis.low) * (bottom - top);
  };

  // Grid and figures.
  for (double mac = macAxis.low; mac <= macAxis.high + macAxis.step / 2; mac += macAxis.step) {
    painter.setPen(kGrid);
    painter.drawLine(QPointF(x(mac), top), QPointF(x(mac), bottom));
    painter.setPen(text);
    painter.drawText(QRectF(x(mac) - 40, bottom + 2, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                     Q(FigureText(std::round(mac * 100) / 100)));
  }
  for (double weight = weightAxis.low; weight <= weightAxis.high + weightAxis.step / 2;
       weight += weightAxis.step) {
    painter.setPen(kGrid);
    painter.drawLine(QPointF(left, y(weight)), QPointF(right, y(weight)));
    painter.setPen(text);
    painter.drawText(QRectF(0, y(weight) - line / 2, left - 4, line),
                     Qt::AlignRight | Qt::AlignVCenter, Q(GroupedPounds(weight)));
  }
  painter.drawText(QRectF(left, bottom + line, right - left, line * 1.3), Qt::AlignCenter,
                   QStringLiteral("CG in % MAC"));
  painter.drawText(QRectF(0, top - line * 1.3, left + 200, line), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Weight (lbs)"));

  // The outline.
  QPolygonF outline;
  for (const EnvelopeCorner& corner : envelope.outline) {
    outline << QPointF(x(corner.mac), y(corner.weight));
  }
  painter.setPen(QPen(kOutline, 2));
  painter.setBrush(kInside);
  painter.drawPolygon(outline);

  // The weight limits, their names stacked apart where they would meet.
  std::vector<QRectF> taken;
  std::vector<EnvelopeLimit> limits = envelope.limits;
  std::sort(limits.begin(), limits.end(),
            [](const EnvelopeLimit& a, const EnvelopeLimit& b) { return a.weight > b.weight; });
  double lastBottom = -1e9;
  for (const EnvelopeLimit& limit : limits) {
    const double at = y(limit.weight);
    painter.setPen(QPen(kLimit, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(left, at), QPointF(right, at));
    const double labelTop = std::max(at - line / 2, lastBottom);
    lastBottom = labelTop + line;
    painter.setPen(kLimit);
    const QRectF label(right + 4, labelTop, area.width() - right - 4, line);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, Q(limit.label));
  }

  // The fuel line and the points, each named where no name lies yet.
  QPolygonF fuelLine;
  for (const EnvelopePoint& point : envelope.points) {
    fuelLine << QPointF(x(point.mac), y(point.weight));
  }
  painter.setPen(QPen(text, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(fuelLine);
  const double radius = std::max(3.0, line / 3);
  for (int i = 0; i < fuelLine.size(); ++i) {
    const EnvelopePoint& point = envelope.points[static_cast<std::size_t>(i)];
    painter.setPen(QPen(text, 1));
    painter.setBrush(point.inside ? kPoint : kOutside);
    painter.drawEllipse(fuelLine[i], radius, radius);
    taken.push_back(
        QRectF(fuelLine[i].x() - radius, fuelLine[i].y() - radius, 2 * radius, 2 * radius));
  }
  for (int i = 0; i < fuelLine.size(); ++i) {
    const EnvelopePoint& point = envelope.points[static_cast<std::size_t>(i)];
    const QString name = Q(point.label) + (point.inside ? QString() : QStringLiteral(" (outside)"));
    const double width = metrics.horizontalAdvance(name) + 4;
    QRectF chosen;
    for (int shift = 0; shift < 16 && chosen.isNull(); ++shift) {
      const double dy = (shift % 2 == 0 ? 1 : -1) * (shift / 2) * line;
      for (const bool toRight : {true, false}) {
        const double lx =
            toRight ? fuelLine[i].x() + radius + 3 : fuelLine[i].x() - radius - 3 - width;
        const QRectF box(lx, fuelLine[i].y() - line / 2 + dy, width, line);
        if (!Meets(box, taken)) {
          chosen = box;
          break;
        }
      }
    }
    if (chosen.isNull())
      chosen = QRectF(fuelLine[i].x() + radius + 3, fuelLine[i].y(), width, line);
    taken.push_back(chosen);
    painter.fillRect(chosen, QColor(255, 255, 255, 220));
    painter.setPen(point.inside ? text : kOutside);
    painter.drawText(chosen, Qt::AlignCenter, name);
  }
  painter.setPen(QPen(text, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(left, top, right - left, bottom - top));

  // The legend, its items on as many rows as the width needs.
  double legendX = 4;
  double legendY = line * 0.2;
  const double radiusOfKey = radius;
  const auto item = [&](const QString& label, const auto& drawKey) {
    const double width = line * 1.8 + metrics.horizontalAdvance(label) + line;
    if (legendX > 4 && legendX + width > area.width()) {
      legendX = 4;
      legendY += line * 1.1;
    }
    drawKey(QRectF(legendX, legendY, line * 1.5, line));
    painter.setPen(text);
    painter.drawText(QRectF(legendX + line * 1.8, legendY, width, line),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
    legendX += width;
  };
  item(envelope.polygon ? QStringLiteral("Envelope") : QStringLiteral("CG limits"),
       [&](const QRectF& key) {
         painter.setPen(QPen(kOutline, 2));
         painter.setBrush(kInside);
         painter.drawRect(key.adjusted(0, line * 0.2, 0, -line * 0.2));
       });
  item(QStringLiteral("Weight limit"), [&](const QRectF& key) {
    painter.setPen(QPen(kLimit, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(key.left(), key.center().y()), QPointF(key.right(), key.center().y()));
  });
  item(QStringLiteral("ZFW, TOW, LW, fuel line"), [&](const QRectF& key) {
    painter.setPen(QPen(text, 1.5));
    painter.drawLine(QPointF(key.left(), key.center().y()), QPointF(key.right(), key.center().y()));
    painter.setBrush(kPoint);
    painter.drawEllipse(key.center(), radiusOfKey, radiusOfKey);
  });
  item(QStringLiteral("Outside"), [&](const QRectF& key) {
    painter.setPen(QPen(text, 1));
    painter.setBrush(kOutside);
    painter.drawEllipse(key.center(), radiusOfKey, radiusOfKey);
  });
}

}  // namespace balvestra
