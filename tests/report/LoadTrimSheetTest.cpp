#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "PdfTools.h"
#include "ReportFixture.h"
#include "report/LoadTrimSheet.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::PdfText;
using testsupport::QpdfCheck;
using testsupport::ReportHeader;
using testsupport::ReportKeys;
using testsupport::ReportSheet;
using testsupport::SectionKeys;

// The text of the sheet as pdftotext -layout reads it, runs of blanks made
// one, so that the checks do not hang on the columns' exact places.
std::string SheetText(const LoadSheet& sheet, const SheetHeader& header,
                      WeightUnit unit = WeightUnit::Pounds) {
  const std::string bytes = LoadTrimSheetPdf(sheet, header, unit);
  const testsupport::ToolRun run = PdfText(bytes);
  EXPECT_EQ(run.status, 0) << run.output;
  const testsupport::ToolRun check = QpdfCheck(bytes);
  EXPECT_EQ(check.status, 0) << check.output;
  // One page.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\f'), 1);
  return std::regex_replace(run.output, std::regex(" +"), " ");
}

TEST(LoadTrimSheetTest, TheWholeSheetIsTextAReaderFinds) {
  const std::string text = SheetText(ReportSheet(ReportKeys()), ReportHeader());
  // The header.
  EXPECT_THAT(text, HasSubstr("LOADSHEET"));
  EXPECT_THAT(text, HasSubstr("AIRCRAFT Example Jet FLIGHT BAW123\n"));
  EXPECT_THAT(text, HasSubstr("ROUTE EGLL - LFPG DATE 2026-12-24\n"));
  EXPECT_THAT(text, HasSubstr("PROFILE Vacation WEIGHTS IN lbs\n"));
  // The weights table, figures as the text output gives them: ZFW 93,000 +
  // 895; 12,000 lbs into the left wing, 8,000 into the right; the trip burns
  // the right wing empty and 4,000 of the left.
  EXPECT_THAT(text, HasSubstr("WEIGHT CG ARM ft % MAC LIMIT\n"));
  EXPECT_THAT(text, HasSubstr("DRY OPERATING WEIGHT 93,000 -1.50 25.2 \u2014\n"));
  EXPECT_THAT(text, HasSubstr("ZERO FUEL WEIGHT 93,895 -1.55 25.5 MZFW 137,500\n"));
  EXPECT_THAT(text, HasSubstr("TAKE OFF FUEL 20,000 \u2014 \u2014 \u2014\n"));
  EXPECT_THAT(text, HasSubstr("TAKE OFF WEIGHT 113,895 -1.71 26.7 MTOW 174,200\n"));
  EXPECT_THAT(text, HasSubstr("TRIP FUEL 12,000 \u2014 \u2014 \u2014\n"));
  EXPECT_THAT(text, HasSubstr("LANDING WEIGHT 101,895 -1.62 26.0 MLW 146,300\n"));
  EXPECT_THAT(text, HasSubstr("CG LIMITS 15% to 40% MAC\n"));
  // Passengers by class and by station, the holds and the tanks.
  EXPECT_THAT(text, HasSubstr("FIRST 0 BUSINESS 1 COACH 3 TOTAL 4\n"));
  EXPECT_THAT(text, HasSubstr("PAYLOAD 895\n"));
  EXPECT_THAT(text, HasSubstr("station_load.2 TT:MENU.PAYLOAD.BUSINESS Business 12 1 200 20.50\n"));
  EXPECT_THAT(text, HasSubstr("station_load.4 Aft economy Coach 72 2 390 -22.00\n"));
  EXPECT_THAT(text, HasSubstr("station_load.5 Forward hold Baggage 40%, max 4,650 lbs 58 18.00\n"));
  EXPECT_THAT(text, HasSubstr("Left wing -2.50 12,000 12,000 8,000\n"));
  EXPECT_THAT(text, HasSubstr("Right wing -2.50 12,000 8,000 0\n"));
  // The envelope with its limits and points, and no warning.
  EXPECT_THAT(text, HasSubstr("CG ENVELOPE"));
  EXPECT_THAT(text, HasSubstr("CG envelope (Envelope)"));
  for (const char* name : {"MTOW", "MLW", "MZFW", "ZFW", "TOW", "LW", "% MAC", "Weight (lbs)"}) {
    EXPECT_THAT(text, HasSubstr(name));
  }
  EXPECT_THAT(text, HasSubstr("WARNINGS\nNone."));
  EXPECT_THAT(text, Not(HasSubstr("outside")));
}

TEST(LoadTrimSheetTest, WhatCannotBeComputedShowsADashAndTheHeaderLeavesOutWhatItLacks) {
  SectionKeys keys = ReportKeys();
  keys.erase("MLW");
  SheetHeader header;
  header.aircraft = "Example Jet";
  const std::string text = SheetText(ReportSheet(keys, std::nullopt, std::nullopt), header);
  EXPECT_THAT(text, HasSubstr("TAKE OFF FUEL \u2014 \u2014 \u2014 \u2014\n"));
  EXPECT_THAT(text, HasSubstr("TAKE OFF WEIGHT \u2014 \u2014 \u2014 MTOW 174,200\n"));
  EXPECT_THAT(text, HasSubstr("LANDING WEIGHT \u2014 \u2014 \u2014 \u2014\n"));
  EXPECT_THAT(text, Not(HasSubstr("FLIGHT")));
  EXPECT_THAT(text, Not(HasSubstr("ROUTE")));
  EXPECT_THAT(text, Not(HasSubstr("DATE")));
  // No TOW and LW points: the ZFW alone.
  EXPECT_THAT(text, HasSubstr("ZFW"));
}

TEST(LoadTrimSheetTest, WarningsInFullAndPointsOutsideNamedInKilograms) {
  SectionKeys keys = ReportKeys();
  keys["Envelope"] = "24/90000, 24/110000, 40/110000, 40/90000";  // the TOW above it
  keys["MTOW"] = "110000";
  const std::string text = SheetText(ReportSheet(keys), ReportHeader(), WeightUnit::Kilograms);
  EXPECT_THAT(text, HasSubstr("WEIGHTS IN kg"));
  EXPECT_THAT(text, HasSubstr("TAKE OFF WEIGHT 51,661.90 -1.71 26.7 MTOW 49,895.16\n"));
  EXPECT_THAT(text, HasSubstr("Weight (kg)"));
  EXPECT_THAT(text, HasSubstr("TOW (outside)"));
  EXPECT_THAT(text, HasSubstr("! The take-off weight of 51,661.90 kg is more than the maximum of "
                              "49,895.16 kg (MTOW).\n"));
  EXPECT_THAT(text, HasSubstr("! The TOW of 51,661.90 kg at 26.7% MAC is outside the envelope "
                              "(Envelope).\n"));
  EXPECT_THAT(text, Not(HasSubstr("None.")));
}

TEST(LoadTrimSheetTest, FiftyStationsAndLongTextsStayOnOnePage) {
  // 150 seats over 47 cabin stations and the baggage over 3 holds.
  SectionKeys keys = ReportKeys();
  for (int i = 1; i <= 5; ++i) keys.erase("Station" + std::to_string(i));
  for (int i = 1; i <= 47; ++i) {
    const std::string carries = i == 1 ? "Business 12" : "Coach 3";
    keys["Station" + std::to_string(i)] = "station_load." + std::to_string(i + 1) +
                                          " = 0, 1.0, 0.0, 0.0, Row " + std::to_string(i) +
                                          " of a cabin with a very long name indeed | " + carries;
  }
  keys["Station48"] = "station_load.49 = 0, 1.0, 0.0, -3.0 | Baggage 30";
  keys["Station49"] = "station_load.50 = 0, 1.0, 0.0, -3.0 | Baggage 30";
  keys["Station50"] = "station_load.51 = 0, 1.0, 0.0, -3.0 | Baggage 40";
  const LoadSheet sheet = ReportSheet(keys);
  ASSERT_EQ(sheet.stations.size(), 50u) << (sheet.problems.empty() ? "" : sheet.problems[0]);
  SheetHeader header = ReportHeader();
  header.aircraft = std::string(80, 'A');
  const std::string text = SheetText(sheet, header);
  EXPECT_THAT(text, HasSubstr("AIRCRAFT " + std::string(33, 'A') + "\u2026"));
  EXPECT_THAT(text, HasSubstr("station_load.2 Row 1 of a cabin with a very \u2026 Business 12"));
  EXPECT_THAT(text, ::testing::ContainsRegex("\\.\\.\\. and [0-9]+ more stations, each in the "
                                             "text output of balvestra-cli"));
  EXPECT_THAT(text, HasSubstr("station_load.51"));  // each hold still shown
  EXPECT_THAT(text, HasSubstr("CG ENVELOPE"));
  EXPECT_THAT(text, HasSubstr("WARNINGS"));
}

TEST(LoadTrimSheetTest, TheSameSheetGivesTheSameBytes) {
  const LoadSheet sheet = ReportSheet(ReportKeys());
  const std::string once = LoadTrimSheetPdf(sheet, ReportHeader(), WeightUnit::Pounds);
  EXPECT_EQ(once, LoadTrimSheetPdf(sheet, ReportHeader(), WeightUnit::Pounds));
  EXPECT_THAT(once, HasSubstr("/Title <FEFF"));
}

TEST(LoadTrimSheetTest, AnAircraftWithoutEnvelopeSaysSo) {
  SectionKeys keys = ReportKeys();
  keys.erase("Envelope");
  keys.erase("CGLimits");
  const std::string text = SheetText(ReportSheet(keys), ReportHeader());
  EXPECT_THAT(text, HasSubstr("No CG envelope: the aircraft has neither Envelope= nor CGLimits= "
                              "with MTOW= or MaxZFW= in Configs.ini."));
  EXPECT_THAT(text, HasSubstr("CG LIMITS \u2014\n"));
}

}  // namespace
}  // namespace balvestra
