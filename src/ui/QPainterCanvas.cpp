#include "ui/QPainterCanvas.h"

#include <QPainterPath>
#include <cmath>

namespace balvestra {
namespace {

QColor ColourOf(const PdfColour& colour) {
  return QColor::fromRgbF(static_cast<float>(colour.red), static_cast<float>(colour.green),
                          static_cast<float>(colour.blue));
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, double pageWidth)
    : painter_(painter), scale_(pageWidth / Canvas::kWidth), pen_(Qt::black) {
  pen_.setWidthF(scale_);
  pen_.setCapStyle(Qt::FlatCap);
}

QPointF QPainterCanvas::At(const PdfPoint& point) const {
  return {point.x * scale_, (Canvas::kHeight - point.y) * scale_};
}

void QPainterCanvas::Use(PdfPaint paint) {
  painter_.setPen(paint == PdfPaint::Fill ? QPen(Qt::NoPen) : pen_);
  painter_.setBrush(paint == PdfPaint::Stroke ? QBrush(Qt::NoBrush) : QBrush(fill_));
}

void QPainterCanvas::StrokeColour(const PdfColour& colour) { pen_.setColor(ColourOf(colour)); }

void QPainterCanvas::FillColour(const PdfColour& colour) { fill_ = ColourOf(colour); }

void QPainterCanvas::LineWidth(double points) { pen_.setWidthF(points * scale_); }

void QPainterCanvas::Dash(double on, double off) {
  if (on > 0 && off > 0 && pen_.widthF() > 0) {
    // Qt counts dashes in line widths.
    const double width = pen_.widthF() / scale_;
    pen_.setDashPattern({on / width, off / width});
  } else {
    pen_.setStyle(Qt::SolidLine);
  }
}

void QPainterCanvas::Text(const PdfPoint& at, PdfFont font, double size, std::string_view utf8) {
  QFont shown(font == PdfFont::Courier ? QStringLiteral("Courier") : QStringLiteral("Helvetica"));
  shown.setStyleHint(font == PdfFont::Courier ? QFont::TypeWriter : QFont::SansSerif);
  shown.setBold(font == PdfFont::HelveticaBold);
  shown.setPixelSize(std::max(1, static_cast<int>(std::lround(size * scale_))));
  painter_.setFont(shown);
  painter_.setPen(fill_);
  painter_.drawText(At(at), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void QPainterCanvas::Line(const PdfPoint& from, const PdfPoint& to) {
  painter_.setPen(pen_);
  painter_.drawLine(At(from), At(to));
}

void QPainterCanvas::Rectangle(const PdfPoint& corner, double width, double height,
                               PdfPaint paint) {
  Use(paint);
  painter_.drawRect(QRectF(At({corner.x, corner.y + height}), At({corner.x + width, corner.y})));
}

void QPainterCanvas::Polyline(const std::vector<PdfPoint>& points, bool closed, PdfPaint paint) {
  if (points.size() < 2) return;
  QPolygonF polygon;
  for (const PdfPoint& point : points) polygon << At(point);
  Use(paint);
  if (closed || paint != PdfPaint::Stroke) {
    painter_.drawPolygon(polygon);
  } else {
    painter_.drawPolyline(polygon);
  }
}

void QPainterCanvas::Circle(const PdfPoint& centre, double radius, PdfPaint paint) {
  Use(paint);
  painter_.drawEllipse(At(centre), radius * scale_, radius * scale_);
}

}  // namespace balvestra
