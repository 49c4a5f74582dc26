// The chosen aircraft's plan read from its section of Configs.ini.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "app/LoadOfState.h"
#include "config/Catalogue.h"
#include "config/IniReader.h"

namespace balvestra {
namespace {

TEST(LoadOfStateTest, TheChosenAircraftsLinesAreReadWholeFromItsOwnSection) {
  // A name field as long as some add-on makers write them, and far past the
  // 50 characters the other values keep.
  const std::string name(1200, 'x');
  const std::string line = "station_load.4 = 0, -20.0, 0.0, 3.0, " + name + ", 0";
  testsupport::TempFolder folder;
  testsupport::TempFolder::WriteBytes(
      folder.Path() / "Configs.ini",
      "[Misc]\r\nNumOfAircraft=2\r\n[1]\r\nName=Other\r\nFirst=0\r\nBusiness=0\r\n"
      "Coach=10\r\nStation1=station_load.9 = 0, 1, 0, 0 | Coach 10\r\n"
      "[2]\r\nName=Long Names Air\r\nFirst=0\r\nBusiness=0\r\nCoach=30\r\nStation1=" +
          line +
          " | Coach 30\r\nStation2=station_load.5 = 0, -9, 0, 0 | Baggage 100\r\n"
          "EmptyWeight=5000\r\n");
  IniReader reader(SystemFileSystem(), folder.Path() / "Configs.ini");
  LoadState state;
  const AircraftChoice choice = ChooseAircraft(state, reader, "Long");
  ASSERT_EQ(choice.outcome, ChooseOutcome::Matched);

  const PlanReading reading = ReadAircraftPlan(reader, choice.section, choice.name, state);
  EXPECT_EQ(reading.aircraft, "Long Names Air");
  ASSERT_THAT(reading.problems, ::testing::IsEmpty());
  ASSERT_TRUE(reading.plan);
  ASSERT_EQ(reading.plan->stations.size(), 2u);
  EXPECT_EQ(reading.plan->stations[0].line.text, line);
  EXPECT_EQ(reading.plan->stations[0].line.name, name);
  EXPECT_EQ(reading.plan->figures.emptyWeight, 5000);
}

}  // namespace
}  // namespace balvestra
