#include "pdf/PdfDocument.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "pdf/WinAnsi.h"

namespace balvestra {
namespace {

// The resource names of the fonts, in PdfFont's order.
constexpr std::array<const char*, 3> kFontNames = {"/F1", "/F2", "/F3"};
constexpr std::array<const char*, 3> kBaseFonts = {"Helvetica", "Helvetica-Bold", "Courier"};

const char* FontName(PdfFont font) { return kFontNames[static_cast<std::size_t>(font)]; }

// Bytes as a PDF literal string: ( ) and \ escaped, anything outside
// printable ASCII as an octal escape, so that no line break or byte of the
// file's own syntax goes in raw.
std::string LiteralString(std::string_view bytes) {
  std::string text = "(";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      text += '\\';
      text += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      std::array<char, 8> octal{};
      std::snprintf(octal.data(), octal.size(), "\\%03o", byte);
      text += octal.data();
    } else {
      text += c;
    }
  }
  return text + ")";
}

// UTF-8 text as a UTF-16BE string with its byte order mark, as the document's
// information dictionary takes any character; bytes that are not UTF-8 count
// as Latin-1.
std::string TextString(std::string_view utf8) {
  std::string hex = "<FEFF";
  const auto add = [&hex](unsigned unit) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%04X", unit & 0xFFFF);
    hex += text.data();
  };
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    char32_t code = byte(at);
    std::size_t length = 1;
    if (code >= 0xC0 && code < 0xE0 && at + 1 < utf8.size()) {
      code = ((code & 0x1F) << 6) | (byte(at + 1) & 0x3F);
      length = 2;
    } else if (code >= 0xE0 && code < 0xF0 && at + 2 < utf8.size()) {
      code = ((code & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
      length = 3;
    } else if (code >= 0xF0 && code < 0xF8 && at + 3 < utf8.size()) {
      code = ((code & 0x07) << 18) | ((byte(at + 1) & 0x3F) << 12) | ((byte(at + 2) & 0x3F) << 6) |
             (byte(at + 3) & 0x3F);
      length = 4;
    }
    at += length;
    if (code >= 0x10000 && code <= 0x10FFFF) {
      code -= 0x10000;
      add(0xD800 + static_cast<unsigned>(code >> 10));
      add(0xDC00 + static_cast<unsigned>(code & 0x3FF));
    } else {
      add(static_cast<unsigned>(code));
    }
  }
  return hex + ">";
}

std::string Point(const PdfPoint& point) { return PdfNumber(point.x) + " " + PdfNumber(point.y); }

std::string Colour(const PdfColour& colour) {
  return PdfNumber(colour.red) + " " + PdfNumber(colour.green) + " " + PdfNumber(colour.blue);
}

std::string Offset(std::size_t offset) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%010zu", offset);
  return text.data();
}

}  // namespace

std::string PdfNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // Hundredths as a whole number: no locale, no exponent.
  const double hundredths = std::round(value * 100.0);
  if (std::fabs(hundredths) > 9e15) return "0";
  long long whole = static_cast<long long>(hundredths);
  std::string text;
  if (whole < 0) {
    text = "-";
    whole = -whole;
  }
  text += std::to_string(whole / 100);
  const long long rest = whole % 100;
  if (rest != 0) {
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  }
  return text == "-0" ? "0" : text;
}

double CourierWidth(std::string_view utf8, double size) {
  return static_cast<double>(WinAnsiText(utf8).size()) * 0.6 * size;
}

void PdfPage::StrokeColour(const PdfColour& colour) { content_ += Colour(colour) + " RG\n"; }

void PdfPage::FillColour(const PdfColour& colour) { content_ += Colour(colour) + " rg\n"; }

void PdfPage::LineWidth(double points) { content_ += PdfNumber(points) + " w\n"; }

void PdfPage::Dash(double on, double off) {
  if (on > 0 && off > 0) {
    content_.append("[").append(PdfNumber(on)).append(" ").append(PdfNumber(off)).append("] 0 d\n");
  } else {
    content_ += "[] 0 d\n";
  }
}

void PdfPage::Text(const PdfPoint& at, PdfFont font, double size, std::string_view utf8) {
  content_ += "BT " + std::string(FontName(font)) + " " + PdfNumber(size) + " Tf " + Point(at) +
              " Td " + LiteralString(WinAnsiText(utf8)) + " Tj ET\n";
}

void PdfPage::Line(const PdfPoint& from, const PdfPoint& to) {
  content_ += Point(from) + " m " + Point(to) + " l S\n";
}

void PdfPage::Rectangle(const PdfPoint& corner, double width, double height, PdfPaint paint) {
  content_ += Point(corner) + " " + PdfNumber(width) + " " + PdfNumber(height) + " re ";
  Paint(paint);
}

void PdfPage::Polyline(const std::vector<PdfPoint>& points, bool closed, PdfPaint paint) {
  if (points.size() < 2) return;
  content_ += Point(points.front()) + " m";
  for (std::size_t i = 1; i < points.size(); ++i) {
    content_.append(" ").append(Point(points[i])).append(" l");
  }
  content_ += closed ? " h " : " ";
  Paint(paint);
}

void PdfPage::Circle(const PdfPoint& centre, double radius, PdfPaint paint) {
  // Four Bézier quarters; 0.5523 puts their middle on the circle.
  const double k = radius * 0.5523;
  const double x = centre.x;
  const double y = centre.y;
  const double r = radius;
  const auto p = [](double px, double py) { return Point({px, py}); };
  content_ += p(x + r, y) + " m " + p(x + r, y + k) + " " + p(x + k, y + r) + " " + p(x, y + r) +
              " c " + p(x - k, y + r) + " " + p(x - r, y + k) + " " + p(x - r, y) + " c " +
              p(x - r, y - k) + " " + p(x - k, y - r) + " " + p(x, y - r) + " c " +
              p(x + k, y - r) + " " + p(x + r, y - k) + " " + p(x + r, y) + " c h ";
  Paint(paint);
}

void PdfPage::Paint(PdfPaint paint) {
  switch (paint) {
    case PdfPaint::Stroke:
      content_ += "S\n";
      return;
    case PdfPaint::Fill:
      content_ += "f\n";
      return;
    case PdfPaint::FillAndStroke:
      content_ += "B\n";
      return;
  }
}

PdfPage& PdfDocument::AddPage() { return pages_.emplace_back(); }

std::string PdfDocument::Bytes() const {
  // Objects: 1 catalog, 2 page tree, 3 information, 4-6 fonts, then a page
  // and its content stream for each page.
  const std::size_t pageCount = pages_.empty() ? 1 : pages_.size();
  constexpr std::size_t firstPage = 4 + kBaseFonts.size();
  const std::size_t objectCount = firstPage - 1 + 2 * pageCount;
  std::vector<std::size_t> offsets(objectCount + 1, 0);
  // The second line's bytes above 127 tell programs that the file is binary.
  std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  const auto begin = [&file, &offsets](std::size_t number) {
    offsets[number] = file.size();
    file += std::to_string(number) + " 0 obj\n";
  };
  const auto pageObject = [](std::size_t page) { return firstPage + 2 * page; };

  begin(1);
  file += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
  begin(2);
  file += "<< /Type /Pages /Kids [";
  for (std::size_t page = 0; page < pageCount; ++page) {
    file += (page == 0 ? "" : " ") + std::to_string(pageObject(page)) + " 0 R";
  }
  file += "] /Count " + std::to_string(pageCount) + " >>\nendobj\n";
  begin(3);
  file += "<< /Producer (Balvestra)";
  if (!title_.empty()) file += " /Title " + TextString(title_);
  if (!creationDate_.empty()) file += " /CreationDate " + LiteralString(creationDate_);
  file += " >>\nendobj\n";
  for (std::size_t font = 0; font < kBaseFonts.size(); ++font) {
    begin(4 + font);
    file += "<< /Type /Font /Subtype /Type1 /BaseFont /" + std::string(kBaseFonts[font]) +
            " /Encoding /WinAnsiEncoding >>\nendobj\n";
  }
  std::string fonts = "<<";
  for (std::size_t font = 0; font < kBaseFonts.size(); ++font) {
    fonts += " " + std::string(kFontNames[font]) + " " + std::to_string(4 + font) + " 0 R";
  }
  fonts += " >>";
  static const std::string kNoContent;
  for (std::size_t page = 0; page < pageCount; ++page) {
    const std::string& content = pages_.empty() ? kNoContent : pages_[page].Content();
    begin(pageObject(page));
    file += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + PdfNumber(PdfPage::kWidth) + " " +
            PdfNumber(PdfPage::kHeight) + "] /Resources << /Font " + fonts + " >> /Contents " +
            std::to_string(pageObject(page) + 1) + " 0 R >>\nendobj\n";
    begin(pageObject(page) + 1);
    file += "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
            "\nendstream\nendobj\n";
  }

  const std::size_t xref = file.size();
  file += "xref\n0 " + std::to_string(objectCount + 1) + "\n0000000000 65535 f \n";
  for (std::size_t number = 1; number <= objectCount; ++number) {
    file += Offset(offsets[number]) + " 00000 n \n";
  }
  file += "trailer\n<< /Size " + std::to_string(objectCount + 1) +
          " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return file;
}

}  // namespace balvestra
