// What the Load Sheet window shows of a sheet and what its buttons and
// fields do, without a widget: the dialogs answered in memory, the PDF saved
// on the real disk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FileBytes.h"
#include "PlanFixture.h"
#include "TempFolder.h"
#include "app/LoadSheetPresenter.h"
#include "dialogs/MemoryDialogs.h"
#include "generation/RandomSource.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using Keys = testsupport::SectionKeys;
using testsupport::LookupIn;
using testsupport::ReadBytes;

// A cabin of three Coach seats and a hold for 100 lbs of bags, an empty
// weight of 1,000 lbs and a ZFW limit of 1,100 lbs.
const Keys kPlan = {
    {"Station1", "station_load.1 = 0, 10.0, 0.0, 1.0, Cabin, 0 | Coach 3"},
    {"Station2", "station_load.2 = 0, -12.0, 0.0, -3.0, Hold, 5 | Baggage 100 max 100"},
    {"EmptyWeight", "1000"},
    {"EmptyArm", "0"},
    {"MaxZFW", "1100"},
};

// `passengers` Coach passengers of 150 + 10 lbs with 40 lbs of bags each.
LoadSheet Sheet(const Keys& keys, int passengers, std::string profile = "Weekend") {
  const PlanReading reading = ReadStationPlan("Tiny Twin", {0, 0, 3}, LookupIn(keys));
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(1); });
  SheetLoad load{std::move(profile), {}, "station_load.0=600.000, 0.000, 0.000, 0.000"};
  for (int n = 0; n < passengers; ++n) load.passengers.push_back({SeatClass::Coach, 150, 10, 40});
  return ComputeLoadSheet(reading, load, seatDraws);
}

class LoadSheetPresenterTest : public ::testing::Test {
 protected:
  MemoryFileChooser chooser_;
  MemoryMessageBox messages_;
  LoadSheetPresenter presenter_{chooser_, messages_, SystemFileSystem()};
};

TEST_F(LoadSheetPresenterTest, TheProfileIsTheLoadsOwnAndNoLoadYetBeforeTheFirst) {
  EXPECT_EQ(presenter_.Show(Sheet(kPlan, 1, "Business"), WeightUnit::Pounds).profile, "Business");
  EXPECT_EQ(
      presenter_.Show(Sheet(kPlan, 1, "Specific # of PAX (Random weights)"), WeightUnit::Pounds)
          .profile,
      "Specific # of PAX (Random weights)");
  const LoadSheetScreen empty = presenter_.Show(Sheet(kPlan, 0, ""), WeightUnit::Pounds);
  EXPECT_EQ(empty.profile, "no load yet");
  EXPECT_EQ(empty.aircraft, "Tiny Twin");
}

TEST_F(LoadSheetPresenterTest, FiguresPastTheirLimitsCarryTheMarkAndSayWhichWay) {
  const LoadSheetScreen screen = presenter_.Show(Sheet(kPlan, 3), WeightUnit::Pounds);
  // 3 x 160 lbs in the cabin and 120 lbs of bags on 1,000 lbs empty.
  EXPECT_EQ(screen.payload.value, "600 lbs   272.16 kg");
  EXPECT_FALSE(screen.payload.warned);
  EXPECT_EQ(screen.payload.limit, "");
  EXPECT_EQ(screen.zfw.value, "1,600 lbs   725.75 kg   \u26A0 over the maximum");
  EXPECT_TRUE(screen.zfw.warned);
  EXPECT_EQ(screen.zfw.limit, "max 1,100 lbs");
  EXPECT_TRUE(screen.dow.shown);
  EXPECT_FALSE(screen.dow.warned);
  // No fuel: no take-off or landing rows, caption, limit and all.
  EXPECT_FALSE(screen.tow.shown);
  EXPECT_FALSE(screen.lw.shown);
  EXPECT_FALSE(screen.towCg.shown);
  // No MAC: the row of the CG in % MAC is left out.
  EXPECT_FALSE(screen.cgMac.shown);
  EXPECT_TRUE(screen.cgArm.shown);
  EXPECT_TRUE(screen.fuelEnabled);

  ASSERT_EQ(screen.stations.size(), 2u);
  EXPECT_THAT(screen.stations[0].cells, ElementsAre("1", "Cabin", "Coach 3", "3", "480", "217.72"));
  EXPECT_FALSE(screen.stations[0].warned);
  // The hold is over its 100 lbs: marked, with the warning as its tip; a
  // hold counts no passengers.
  EXPECT_THAT(screen.stations[1].cells, ElementsAre("2", "Hold", "Baggage 100%, max 100 lbs", "",
                                                    "\u26A0 120", "\u26A0 54.43"));
  EXPECT_TRUE(screen.stations[1].warned);
  EXPECT_THAT(screen.stations[1].tip, HasSubstr("120 lbs"));

  EXPECT_TRUE(screen.warned);
  ASSERT_EQ(screen.warnings.size(), 2u);
  for (const std::string& warning : screen.warnings) EXPECT_THAT(warning, StartsWith("\u26A0 "));
  EXPECT_EQ(screen.note, "");
}

TEST_F(LoadSheetPresenterTest, KilogramsComeFirstInTheFiguresAndLimits) {
  const LoadSheetScreen screen = presenter_.Show(Sheet(kPlan, 3), WeightUnit::Kilograms);
  EXPECT_EQ(screen.payload.value, "272.16 kg   600 lbs");
  EXPECT_EQ(screen.zfw.limit, "max 498.95 kg");
  // The lines to paste stay in pounds.
  EXPECT_THAT(screen.pasteText, HasSubstr("station_load.2 = 120, -12.0, 0.0, -3.0, Hold, 5\n"));
  EXPECT_EQ(screen.pasteLines, 2u);
}

TEST_F(LoadSheetPresenterTest, WithinItsLimitsTheSheetSaysNoWarnings) {
  Keys roomy = kPlan;
  roomy["MaxZFW"] = "5000";
  const LoadSheetScreen screen = presenter_.Show(Sheet(roomy, 2), WeightUnit::Pounds);
  EXPECT_FALSE(screen.warned);
  EXPECT_THAT(screen.warnings, ElementsAre("No warnings."));
  EXPECT_FALSE(screen.zfw.warned);
  EXPECT_EQ(screen.zfw.value, "1,400 lbs   635.03 kg");
}

TEST_F(LoadSheetPresenterTest, TheNoteAndTheWriteButtonFollowThePlan) {
  struct Row {
    const char* name;
    Keys keys;
    bool writeEnabled;
    std::string writeTip;
    bool noteWarns;
  };
  const Row rows[] = {
      {"a plan", kPlan, true, kWriteTip, false},
      {"no plan", {}, false, kWriteNeedsPlanTip, false},
      {"a broken plan",
       {{"Station1", "station_load.1 = 0, 10.0"}},
       false,
       "Nothing to write: the station plan of Tiny Twin in Configs.ini cannot be used until it "
       "is put right (see the note above).",
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LoadSheetScreen screen = presenter_.Show(Sheet(row.keys, 1), WeightUnit::Pounds);
    EXPECT_EQ(screen.writeEnabled, row.writeEnabled);
    EXPECT_EQ(screen.writeTip, row.writeTip);
    EXPECT_EQ(screen.noteWarns, row.noteWarns);
    if (row.noteWarns) {
      EXPECT_THAT(screen.note, StartsWith("The station plan in Configs.ini cannot be used, so the "
                                          "whole payload stays in the one line below:\n\u26A0 "));
    } else if (!row.writeEnabled) {
      EXPECT_EQ(screen.note, kNoStationsNote);
      EXPECT_FALSE(screen.fuelEnabled);
      EXPECT_EQ(screen.pasteText, "station_load.0=600.000, 0.000, 0.000, 0.000\n");
    }
  }
}

TEST_F(LoadSheetPresenterTest, SaveAsPdfWritesTheSheetWithItsProfileAndDate) {
  testsupport::TempFolder folder;
  const LoadSheet sheet = Sheet(kPlan, 2, "Vacation");
  presenter_.Show(sheet, WeightUnit::Pounds);
  chooser_.ScriptAnswer(std::nullopt);
  EXPECT_FALSE(presenter_.SavePdf("2026-12-24", WeightUnit::Pounds));

  const std::filesystem::path file = folder.Path() / "sheet.pdf";
  chooser_.ScriptAnswer(file);
  ASSERT_TRUE(presenter_.SavePdf("2026-12-24", WeightUnit::Kilograms));
  EXPECT_TRUE(messages_.Shown().empty());
  const SheetHeader header = presenter_.Header("2026-12-24");
  EXPECT_EQ(header.profile, "Vacation");
  EXPECT_EQ(header.aircraft, "Tiny Twin");
  EXPECT_EQ(ReadBytes(file), LoadTrimSheetPdf(sheet, header, WeightUnit::Kilograms));
  ASSERT_EQ(chooser_.Requests().size(), 2u);
  EXPECT_EQ(chooser_.Requests()[1].start, "loadsheet.pdf");
}

TEST_F(LoadSheetPresenterTest, FuelIsTypedInPoundsOrKilogramsAndASlipIsTold) {
  FuelEntry entry = presenter_.FuelTyped("12000", "5443kg");
  EXPECT_EQ(entry.slip, FuelEntry::Slip::None);
  EXPECT_EQ(entry.fuel, 12000);
  ASSERT_TRUE(entry.trip);
  EXPECT_NEAR(*entry.trip, 12000, 1);
  // A trip without fuel to burn it from is no landing weight yet.
  entry = presenter_.FuelTyped("", "3000");
  EXPECT_EQ(entry.fuel, std::nullopt);
  EXPECT_EQ(entry.trip, std::nullopt);
  EXPECT_TRUE(messages_.Shown().empty());

  entry = presenter_.FuelTyped("12000", "lots");
  EXPECT_EQ(entry.slip, FuelEntry::Slip::Trip);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text,
            "\"lots\" is not an amount of fuel from 0 to 2,000,000 lbs. Type the pounds, such as "
            "12000, or kilograms with kg, such as 5443kg.");
  EXPECT_EQ(messages_.Shown()[0].title, "Balvestra");
  EXPECT_EQ(presenter_.FuelTyped("-5", "lots").slip, FuelEntry::Slip::Fuel);

  EXPECT_EQ(LoadSheetPresenter::FuelText(12000.4), "12000");
  EXPECT_EQ(LoadSheetPresenter::FuelText(std::nullopt), "");
}

TEST_F(LoadSheetPresenterTest, CargoIsHandedOnOnlyWhenItChanges) {
  EXPECT_EQ(presenter_.CargoTyped("5000"), 5000);
  EXPECT_EQ(presenter_.CargoTyped("5000"), std::nullopt);
  EXPECT_EQ(presenter_.CargoTyped(""), 0);
  EXPECT_TRUE(messages_.Shown().empty());
  for (const char* refused : {"-1", "heavy", "2e9"}) {
    EXPECT_EQ(presenter_.CargoTyped(refused), std::nullopt) << refused;
  }
  ASSERT_EQ(messages_.Shown().size(), 3u);
  EXPECT_EQ(messages_.Shown()[1].text,
            "The cargo must be a weight in lbs from 0 to 1000000000, such as 5000. It now reads: "
            "\"heavy\"");
  // A flight plan's cargo shown in the field is the one to change from.
  EXPECT_EQ(presenter_.ShowCargo(1200), "1200");
  EXPECT_EQ(presenter_.CargoTyped("1200"), std::nullopt);
  EXPECT_EQ(presenter_.ShowCargo(0), "");
}

TEST_F(LoadSheetPresenterTest, AFlightPlanThatCannotBeReadIsToldAndNotHandedOn) {
  chooser_.ScriptAnswer(std::nullopt);
  EXPECT_EQ(presenter_.OpenFlightPlan(), std::nullopt);
  EXPECT_TRUE(messages_.Shown().empty());

  testsupport::TempFolder folder;
  chooser_.ScriptAnswer(folder.Write("ofp.xml", "<OFP><general>"));
  EXPECT_EQ(presenter_.OpenFlightPlan(), std::nullopt);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_THAT(messages_.Shown()[0].text, HasSubstr("ofp.xml"));
}

TEST_F(LoadSheetPresenterTest, WritingASheetWithoutAPlanAsksForNoFile) {
  presenter_.Show(Sheet({}, 2), WeightUnit::Pounds);
  EXPECT_EQ(presenter_.WriteLoad(), std::nullopt);
  EXPECT_TRUE(chooser_.Requests().empty());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, kNoPlanMessage);
}

}  // namespace
}  // namespace balvestra
