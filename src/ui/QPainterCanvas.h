#pragma once

#include <QPainter>

#include "pdf/Canvas.h"

namespace balvestra {

// A Canvas on a QPainter: the A4 page of points scaled to `pageWidth`
// device pixels across (the height in proportion), y turned to grow
// downwards, Helvetica and Courier as the system's sans-serif and
// typewriter fonts. For printing the sheet the PDF writer draws.
class QPainterCanvas final : public Canvas {
 public:
  QPainterCanvas(QPainter& painter, double pageWidth);

  void StrokeColour(const PdfColour& colour) override;
  void FillColour(const PdfColour& colour) override;
  void LineWidth(double points) override;
  void Dash(double on, double off) override;
  void Text(const PdfPoint& at, PdfFont font, double size, std::string_view utf8) override;
  void Line(const PdfPoint& from, const PdfPoint& to) override;
  void Rectangle(const PdfPoint& corner, double width, double height, PdfPaint paint) override;
  void Polyline(const std::vector<PdfPoint>& points, bool closed, PdfPaint paint) override;
  void Circle(const PdfPoint& centre, double radius, PdfPaint paint) override;

 private:
  QPointF At(const PdfPoint& point) const;
  void Use(PdfPaint paint);

  QPainter& painter_;
  double scale_;
  QPen pen_;
  QColor fill_ = Qt::black;
};

}  // namespace balvestra
