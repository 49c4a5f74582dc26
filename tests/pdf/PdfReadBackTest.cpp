#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PdfTools.h"
#include "pdf/PdfDocument.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;
using testsupport::PdfText;
using testsupport::QpdfCheck;

TEST(PdfReadBackTest, ReadersFindTheTextAndASoundFile) {
  PdfDocument document;
  PdfPage& first = document.AddPage();
  first.Text({72, 770}, PdfFont::HelveticaBold, 14, "LOADSHEET (final) Zürich – 5 €");
  first.Rectangle({72, 700}, 100, 20, PdfPaint::Stroke);
  first.Circle({300, 300}, 3, PdfPaint::Fill);
  PdfPage& second = document.AddPage();
  second.Text({72, 770}, PdfFont::Courier, 10, "TOW 141,210 lbs \\ 中");
  document.SetTitle("Load sheet — Zürich");
  const std::string bytes = document.Bytes();

  const testsupport::ToolRun text = PdfText(bytes);
  ASSERT_EQ(text.status, 0) << text.output;
  EXPECT_THAT(text.output, HasSubstr("LOADSHEET (final) Zürich – 5 €"));
  EXPECT_THAT(text.output, HasSubstr("TOW 141,210 lbs \\ ?"));
  // Two pages: pdftotext ends each with a form feed.
  EXPECT_EQ(std::count(text.output.begin(), text.output.end(), '\f'), 2);

  const testsupport::ToolRun check = QpdfCheck(bytes);
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_THAT(check.output, HasSubstr("No syntax or stream encoding errors found"));
  // qpdf reads it without having to reconstruct the cross-reference table.
  EXPECT_THAT(check.output, ::testing::Not(HasSubstr("reconstruct")));
}

}  // namespace
}  // namespace balvestra
