#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "pdf/PdfDocument.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

PdfDocument TwoPages() {
  PdfDocument document;
  PdfPage& first = document.AddPage();
  PdfPage& second = document.AddPage();
  first.FillColour({0.8, 0, 0});
  first.Text({72, 770}, PdfFont::HelveticaBold, 14, "LOADSHEET (final) \\ Zürich");
  second.StrokeColour({0, 0, 1});
  second.LineWidth(0.5);
  second.Dash(3, 2);
  second.Line({72, 100}, {300, 100.005});
  second.Rectangle({10, 20}, 30, 40, PdfPaint::FillAndStroke);
  second.Polyline({{1, 2}, {3, 4}, {5, 6}}, true, PdfPaint::Fill);
  second.Circle({100, 100}, 2, PdfPaint::Stroke);
  second.Text({72, 60}, PdfFont::Courier, 9, "TOW 141,210");
  return document;
}

TEST(PdfDocumentTest, NumbersWithoutLocaleOrExponent) {
  EXPECT_EQ(PdfNumber(595.28), "595.28");
  EXPECT_EQ(PdfNumber(12.5), "12.5");
  EXPECT_EQ(PdfNumber(-3), "-3");
  EXPECT_EQ(PdfNumber(-0.001), "0");
  EXPECT_EQ(PdfNumber(0.005), "0.01");
  EXPECT_EQ(PdfNumber(-1.25e-7), "0");
  EXPECT_EQ(PdfNumber(1e20), "0");
  EXPECT_EQ(PdfNumber(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(PdfNumber(123456.7), "123456.7");
}

TEST(PdfDocumentTest, ContentOperatorsAsDrawn) {
  const PdfDocument document = TwoPages();
  const std::string bytes = document.Bytes();
  // Text is real text: the string in the content with ( ) \ escaped, and
  // the ü as its Windows-1252 byte in octal.
  EXPECT_THAT(bytes, HasSubstr("0.8 0 0 rg\nBT /F2 14 Tf 72 770 Td (LOADSHEET \\(final\\) \\\\ "
                               "Z\\374rich) Tj ET\n"));
  EXPECT_THAT(bytes, HasSubstr("0 0 1 RG\n0.5 w\n[3 2] 0 d\n72 100 m 300 100.01 l S\n"
                               "10 20 30 40 re B\n1 2 m 3 4 l 5 6 l h f\n102 100 m "));
  EXPECT_THAT(bytes, HasSubstr("BT /F3 9 Tf 72 60 Td (TOW 141,210) Tj ET\n"));
  EXPECT_THAT(bytes, HasSubstr("/BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding"));
}

// Every object the cross-reference table names starts at its offset, and
// startxref points at the table.
TEST(PdfDocumentTest, CrossReferenceOffsetsPointAtTheirObjects) {
  PdfDocument document = TwoPages();
  document.SetTitle("Load sheet D-ABCD — “EDDF”");
  const std::string bytes = document.Bytes();
  ASSERT_EQ(bytes.rfind("%PDF-1.4\n", 0), 0u);
  ASSERT_TRUE(bytes.ends_with("%%EOF\n"));
  const std::size_t start = bytes.rfind("startxref\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t xref = std::stoul(bytes.substr(start + 10));
  ASSERT_EQ(bytes.compare(xref, 5, "xref\n"), 0);
  ASSERT_EQ(bytes.compare(xref, 7, "xref\n0 "), 0);
  const std::size_t count = std::stoul(bytes.substr(xref + 7, 4));
  EXPECT_EQ(count, 11u);  // 0, catalog, pages, info, 3 fonts, 2 x (page, content)
  std::size_t entry = bytes.find('\n', xref + 5) + 1;
  EXPECT_EQ(bytes.substr(entry, 20), "0000000000 65535 f \n");
  for (std::size_t number = 1; number < count; ++number) {
    entry += 20;
    const std::string line = bytes.substr(entry, 20);
    ASSERT_TRUE(line.ends_with(" 00000 n \n")) << line;
    const std::size_t offset = std::stoul(line.substr(0, 10));
    EXPECT_EQ(bytes.compare(offset, std::to_string(number).size() + 7,
                            std::to_string(number) + " 0 obj\n"),
              0)
        << number;
  }
  EXPECT_THAT(bytes, HasSubstr("/Size 11 /Root 1 0 R /Info 3 0 R"));
  // The title in UTF-16 with its byte order mark: the dash and quotes kept.
  EXPECT_THAT(bytes, HasSubstr("/Title <FEFF004C006F0061"));
  EXPECT_THAT(bytes, HasSubstr("002D0041004200430044002020140020201C0045004400440046201D>"));
}

TEST(PdfDocumentTest, TheSameDrawingGivesTheSameBytesWithoutATime) {
  const std::string once = TwoPages().Bytes();
  EXPECT_EQ(once, TwoPages().Bytes());
  EXPECT_THAT(once, Not(HasSubstr("CreationDate")));
  PdfDocument dated = TwoPages();
  dated.SetCreationDate("D:20261224173000Z");
  EXPECT_THAT(dated.Bytes(), HasSubstr("/CreationDate (D:20261224173000Z)"));
  // Each stream's length is its content's.
  const std::string bytes = PdfDocument().Bytes();
  EXPECT_THAT(bytes, HasSubstr("/Count 1"));
  EXPECT_THAT(bytes, HasSubstr("<< /Length 0 >>\nstream\n\nendstream"));
}

TEST(PdfDocumentTest, CourierWidthCountsCharacters) {
  EXPECT_DOUBLE_EQ(CourierWidth("ZFW", 10), 18);
  EXPECT_DOUBLE_EQ(CourierWidth("Zürich", 10), 36);
  EXPECT_DOUBLE_EQ(CourierWidth("", 10), 0);
}

}  // namespace
}  // namespace balvestra
