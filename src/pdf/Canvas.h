#pragma once

#include <string_view>
#include <vector>

namespace balvestra {

// Where a page is drawn: a PDF page (PdfPage) or, in the window, a printer.
// Coordinates are points (1/72 inch) from the lower left corner of an A4
// page, 595.28 x 841.89.

enum class PdfFont { Helvetica, HelveticaBold, Courier };

// Red, green, blue, each 0 to 1.
struct PdfColour {
  double red = 0;
  double green = 0;
  double blue = 0;
};

struct PdfPoint {
  double x = 0;
  double y = 0;
};

enum class PdfPaint { Stroke, Fill, FillAndStroke };

// The width of a text in Courier, whose characters are all 0.6 of the size
// wide: a character (code point) each, as WinAnsiText gives one byte each.
double CourierWidth(std::string_view utf8, double size);

class Canvas {
 public:
  static constexpr double kWidth = 595.28;   // A4, 210 mm
  static constexpr double kHeight = 841.89;  // 297 mm

  virtual ~Canvas() = default;
  virtual void StrokeColour(const PdfColour& colour) = 0;
  virtual void FillColour(const PdfColour& colour) = 0;  // also the colour of text
  virtual void LineWidth(double points) = 0;
  // Dashes of `on` points with gaps of `off`; 0, 0 for a solid line.
  virtual void Dash(double on, double off) = 0;
  // UTF-8 text with its baseline starting at `at`.
  virtual void Text(const PdfPoint& at, PdfFont font, double size, std::string_view utf8) = 0;
  virtual void Line(const PdfPoint& from, const PdfPoint& to) = 0;
  virtual void Rectangle(const PdfPoint& corner, double width, double height, PdfPaint paint) = 0;
  // Nothing for fewer than two points; `closed` joins the last to the first.
  virtual void Polyline(const std::vector<PdfPoint>& points, bool closed, PdfPaint paint) = 0;
  virtual void Circle(const PdfPoint& centre, double radius, PdfPaint paint) = 0;
};

}  // namespace balvestra
