// balvestra-cli --pdf: the load & trim sheet written as a PDF file beside the
// printed output, the safe way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "FileBytes.h"
#include "PdfTools.h"

namespace balvestra::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::ProcessResult;
using testsupport::ReadBytes;
using testsupport::RunCli;
using testsupport::TempFolder;

// 24 seats over two cabin stations and a hold; tanks of 1,000 and 5,000
// lbs; an envelope the landing weight falls outside of at its forward edge.
constexpr const char* kAircraft =
    "[Misc]\nNumOfAircraft=1\n\n[1]\nName=Test A320\nFirst=0\nBusiness=4\nCoach=20\n"
    "Station1=station_load.1 = 0, 10.0, 0.0, 2.0 | Business 4\n"
    "Station2=station_load.2 = 0, -5.0, 0.0, 2.0 | Coach 20\n"
    "Station3=station_load.3 = 0, -10.0, 0.0, -2.0 | Baggage 100\n"
    "EmptyWeight=10000\nEmptyArm=0\nMAC=10, 2\nCGLimits=-1000, 1000\nMTOW=20000\n"
    "Tank1=Wings, -1.0, 1000\nTank2=Centre, 2.0, 5000\n";

std::vector<fs::path> Listing(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class CliPdfTest : public ::testing::Test {
 protected:
  CliPdfTest() : config_(folder_.Write("Configs.ini", kAircraft)) {}

  ProcessResult Load(std::vector<std::string> args) {
    args.insert(args.begin(), {"--config", config_.string(), "--aircraft", "Test A320", "--seed",
                               "5", "--pax", "10", "--fuel", "2000", "--trip-fuel", "1500"});
    return RunCli(args);
  }

  std::string Text(const fs::path& file) {
    const ::balvestra::testsupport::ToolRun run =
        ::balvestra::testsupport::PdfText(ReadBytes(file));
    EXPECT_EQ(run.status, 0) << run.output;
    return std::regex_replace(run.output, std::regex(" +"), " ");
  }

  TempFolder folder_;
  fs::path config_;
};

TEST_F(CliPdfTest, WritesTheSheetAndPrintsTheSameOutputAsWithout) {
  const fs::path pdf = folder_.Path() / "sheet.pdf";
  for (const char* format : {"text", "json", "csv", "cfg"}) {
    const ProcessResult without = Load({"--format", format});
    const ProcessResult with = Load({"--format", format, "--pdf", pdf.string()});
    ASSERT_EQ(with.exitCode, 0) << with.err;
    EXPECT_EQ(with.out, without.out) << format;
    EXPECT_EQ(with.err, without.err) << format;
  }
  const std::string text = Text(pdf);
  EXPECT_THAT(text, HasSubstr("AIRCRAFT Test A320"));
  EXPECT_THAT(text, ::testing::ContainsRegex("DATE 20[0-9][0-9]-[01][0-9]-[0-3][0-9]"));
  EXPECT_THAT(text, HasSubstr("TOTAL 10\n"));
  EXPECT_THAT(text, HasSubstr("TAKE OFF FUEL 2,000"));
  EXPECT_THAT(text, HasSubstr("TRIP FUEL 1,500"));
  EXPECT_THAT(text, HasSubstr("MTOW 20,000"));
  EXPECT_THAT(text, HasSubstr("Wings -1.00 1,000 1,000 500\n"));
  // The same figures as the text output.
  const ProcessResult printed = Load({});
  std::smatch tow;
  ASSERT_TRUE(std::regex_search(printed.out, tow, std::regex("Take Off Weight: ([0-9,]+) lbs")));
  EXPECT_THAT(text, HasSubstr("TAKE OFF WEIGHT " + tow[1].str() + " "));
  EXPECT_EQ(Listing(folder_.Path()), (std::vector<fs::path>{"Configs.ini", "sheet.pdf"}));
  const ::balvestra::testsupport::ToolRun check =
      ::balvestra::testsupport::QpdfCheck(ReadBytes(pdf));
  EXPECT_EQ(check.status, 0) << check.output;
}

TEST_F(CliPdfTest, TheFlightPlanGivesTheHeaderItsFlightAndRouteAndKgGoOnThePage) {
  const fs::path plan = folder_.Write(
      "plan.xml",
      "<OFP><params><units>kgs</units></params><general><icao_airline>TST</icao_airline>"
      "<flight_number>42</flight_number></general><origin><icao_code>EDDM</icao_code></origin>"
      "<destination><icao_code>EDDH</icao_code></destination><aircraft><icaocode>A320"
      "</icaocode></aircraft><fuel><plan_ramp>900</plan_ramp><plan_takeoff>800</plan_takeoff>"
      "<plan_landing>300</plan_landing></fuel><weights><pax_count>12</pax_count></weights>"
      "</OFP>\n");
  const fs::path pdf = folder_.Path() / "sheet.pdf";
  const ProcessResult result =
      RunCli({"--config", config_.string(), "--aircraft", "Test A320", "--seed", "5", "--simbrief",
              plan.string(), "--units", "kg", "--pdf", pdf.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string text = Text(pdf);
  EXPECT_THAT(text, HasSubstr("FLIGHT TST42"));
  EXPECT_THAT(text, HasSubstr("ROUTE EDDM - EDDH"));
  EXPECT_THAT(text, HasSubstr("WEIGHTS IN kg"));
  EXPECT_THAT(text, HasSubstr("TAKE OFF FUEL 800.00"));
  EXPECT_THAT(text, HasSubstr("TOTAL 12\n"));
}

TEST_F(CliPdfTest, ANameWithoutAFolderIsWrittenInTheCurrentOne) {
  std::vector<std::string> args = {"--config",  config_.string(), "--aircraft",
                                   "Test A320", "--pdf",          "sheet.pdf"};
  const ProcessResult result = RunCli(args, folder_.Path());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ReadBytes(folder_.Path() / "sheet.pdf").rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_EQ(Listing(folder_.Path()), (std::vector<fs::path>{"Configs.ini", "sheet.pdf"}));
}

TEST_F(CliPdfTest, AnExistingFileIsReplacedAndKeepsItsMode) {
  const fs::path pdf = folder_.Write("sheet.pdf", "an old sheet");
  ASSERT_EQ(::chmod(pdf.c_str(), 0640), 0);
  struct stat before {};
  ASSERT_EQ(::stat(pdf.c_str(), &before), 0);
  const ProcessResult result = Load({"--pdf", pdf.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ReadBytes(pdf).rfind("%PDF-1.4\n", 0), 0u);
  struct stat after {};
  ASSERT_EQ(::stat(pdf.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  // A new file took its place by the rename: the old one was never written into.
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(Listing(folder_.Path()), (std::vector<fs::path>{"Configs.ini", "sheet.pdf"}));
}

TEST_F(CliPdfTest, WhatCannotBeWrittenIsToldWithExit1AndLeavesNothing) {
  fs::create_directory(folder_.Path() / "sheet.pdf");
  const fs::path folderName = folder_.Path() / "sheet.pdf";
  const fs::path missing = folder_.Path() / "no such folder" / "sheet.pdf";
  struct Case {
    fs::path file;
    std::string message;
  };
  const Case cases[] = {
      {folderName, "Cannot write \"" + folderName.string() +
                       "\": it is a folder or something else that is not a file. Nothing was "
                       "written.\n"},
      {missing, "Cannot write the new content of \"" + missing.string() +
                    "\": no such file or folder. Nothing was written.\n"},
  };
  const ProcessResult without = Load({});
  for (const Case& c : cases) {
    const ProcessResult result = Load({"--pdf", c.file.string()});
    EXPECT_EQ(result.exitCode, 1) << c.file;
    // The output is printed before the file is written.
    EXPECT_EQ(result.out, without.out);
    EXPECT_EQ(result.err, c.message);
  }
  EXPECT_TRUE(fs::is_empty(folderName));
  EXPECT_EQ(Listing(folder_.Path()), (std::vector<fs::path>{"Configs.ini", "sheet.pdf"}));
}

TEST_F(CliPdfTest, PdfNeedsALoadAndAFileName) {
  const ProcessResult noAircraft =
      RunCli({"--config", config_.string(), "--list", "--pdf", "x.pdf"});
  EXPECT_EQ(noAircraft.exitCode, 2);
  EXPECT_THAT(noAircraft.err, HasSubstr("--pdf needs --aircraft"));
  const ProcessResult empty = Load({"--pdf", ""});
  EXPECT_EQ(empty.exitCode, 2);
  EXPECT_THAT(empty.err, HasSubstr("--pdf needs a file name"));
  EXPECT_THAT(empty.out, Not(HasSubstr("station_load")));
}

}  // namespace
}  // namespace balvestra::cli
