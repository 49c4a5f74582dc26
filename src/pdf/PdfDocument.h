#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/Canvas.h"

namespace balvestra {

// A small writer of PDF 1.4 files: pages of A4, the standard fonts
// Helvetica, Helvetica-Bold and Courier (nothing embedded), text, lines,
// rectangles, polylines and circles in fill and stroke colours. The bytes are
// the same for the same drawing: no time goes in unless it is given.
// Coordinates are points (1/72 inch) from the lower left corner of the page.

class PdfPage final : public Canvas {
 public:
  static constexpr double kWidth = Canvas::kWidth;
  static constexpr double kHeight = Canvas::kHeight;

  void StrokeColour(const PdfColour& colour) override;
  void FillColour(const PdfColour& colour) override;
  void LineWidth(double points) override;
  void Dash(double on, double off) override;
  // In WinAnsiText's bytes.
  void Text(const PdfPoint& at, PdfFont font, double size, std::string_view utf8) override;
  void Line(const PdfPoint& from, const PdfPoint& to) override;
  void Rectangle(const PdfPoint& corner, double width, double height, PdfPaint paint) override;
  void Polyline(const std::vector<PdfPoint>& points, bool closed, PdfPaint paint) override;
  void Circle(const PdfPoint& centre, double radius, PdfPaint paint) override;

  // The page's content stream as it stands.
  const std::string& Content() const { return content_; }

 private:
  void Paint(PdfPaint paint);

  std::string content_;
};

class PdfDocument {
 public:
  // A new page at the end; the page stays where it is while more are added.
  PdfPage& AddPage();
  // The title shown by readers, UTF-8.
  void SetTitle(std::string_view utf8) { title_ = utf8; }
  // The creation date as PDF writes it, "D:20261224173000Z"; none unless set.
  void SetCreationDate(std::string_view date) { creationDate_ = date; }

  // The whole file; a document without pages gets one empty page.
  std::string Bytes() const;

 private:
  std::deque<PdfPage> pages_;  // a deque: AddPage keeps the pages given out where they are
  std::string title_;
  std::string creationDate_;
};

// A number as PDF writes it: at most two decimals, no trailing zeros, no
// exponent, 0 for what is not finite: "12.5", "-3", "595.28".
std::string PdfNumber(double value);

}  // namespace balvestra
