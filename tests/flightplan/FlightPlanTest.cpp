#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "FileBytes.h"
#include "TempFolder.h"
#include "flightplan/FlightPlan.h"

namespace balvestra {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testsupport::ReadBytes;

constexpr double kPoundsPerKilogram = 1.0 / 0.45359237;

std::filesystem::path DataFile(const char* name) {
  return std::filesystem::path(BALVESTRA_FLIGHTPLAN_DATA) / name;
}

// A small plan with `weights` and `fuel` as the inner XML of those elements.
std::string Plan(const std::string& units, const std::string& weights, const std::string& fuel) {
  return "<OFP><params><units>" + units + "</units></params><weights>" + weights +
         "</weights><fuel>" + fuel + "</fuel></OFP>";
}

const std::string kWeights =
    "<pax_count>150</pax_count><cargo>2000</cargo><est_zfw>60000</est_zfw>";
const std::string kFuel =
    "<plan_ramp>8000</plan_ramp><plan_takeoff>7800</plan_takeoff>"
    "<plan_landing>4600</plan_landing>";

TEST(FlightPlanTest, ReadsTheShortFlightInKilogramsAsPounds) {
  const Result<FlightPlan> reading =
      ReadFlightPlan(DataFile("eddm-eddh-a320-kgs.xml"), SystemFileSystem());
  ASSERT_TRUE(reading) << reading.message();
  const FlightPlan& plan = *reading;
  EXPECT_TRUE(plan.kilograms);
  EXPECT_EQ(plan.passengers, 150);
  EXPECT_DOUBLE_EQ(plan.cargo, 1200 * kPoundsPerKilogram);
  EXPECT_DOUBLE_EQ(*plan.zfw, 58350 * kPoundsPerKilogram);
  EXPECT_DOUBLE_EQ(*plan.rampFuel, 6890 * kPoundsPerKilogram);
  EXPECT_DOUBLE_EQ(plan.takeoffFuel, 6690 * kPoundsPerKilogram);
  EXPECT_DOUBLE_EQ(plan.landingFuel, 3250 * kPoundsPerKilogram);
  EXPECT_NEAR(plan.TripFuel(), 3440 * kPoundsPerKilogram, 1e-9);
  EXPECT_EQ(plan.flightNumber, "DLH2060");
  EXPECT_EQ(plan.origin, "EDDM");
  EXPECT_EQ(plan.destination, "EDDH");
  EXPECT_EQ(plan.aircraftType, "A320");
  EXPECT_EQ(plan.aircraftName, "A320-200");
}

TEST(FlightPlanTest, ReadsTheLongFlightInPounds) {
  const Result<FlightPlan> reading =
      ReadFlightPlan(DataFile("kjfk-egll-b77w-lbs.xml"), SystemFileSystem());
  ASSERT_TRUE(reading) << reading.message();
  const FlightPlan& plan = *reading;
  EXPECT_FALSE(plan.kilograms);
  EXPECT_EQ(plan.passengers, 296);
  EXPECT_EQ(plan.cargo, 18000);
  EXPECT_EQ(plan.zfw, 454320);
  EXPECT_EQ(plan.rampFuel, 175600);
  EXPECT_EQ(plan.takeoffFuel, 174200);
  EXPECT_EQ(plan.TripFuel(), 140400);
  EXPECT_EQ(plan.flightNumber, "BAW178");
  EXPECT_EQ(plan.origin, "KJFK");
  EXPECT_EQ(plan.destination, "EGLL");
  EXPECT_EQ(plan.aircraftType, "B77W");
}

TEST(FlightPlanTest, ReadsTheUnitsInAnyCase) {
  for (const char* units : {"LBS", "Kgs", "lb", "kg"}) {
    const Result<FlightPlan> reading = ParseFlightPlan(Plan(units, kWeights, kFuel), "plan.xml");
    ASSERT_TRUE(reading) << reading.message();
    EXPECT_EQ(reading->kilograms, units[0] == 'K' || units[0] == 'k') << units;
  }
}

TEST(FlightPlanTest, LeavesOutWhatThePlanDoesNotHave) {
  const Result<FlightPlan> reading =
      ParseFlightPlan(Plan("lbs", "<pax_count>3</pax_count>",
                           "<plan_takeoff>100.5</plan_takeoff><plan_landing>0</plan_landing>"),
                      "plan.xml");
  ASSERT_TRUE(reading) << reading.message();
  EXPECT_EQ(reading->cargo, 0);
  EXPECT_FALSE(reading->zfw);
  EXPECT_FALSE(reading->rampFuel);
  EXPECT_EQ(reading->TripFuel(), 100.5);
  EXPECT_EQ(reading->flightNumber, "");
  EXPECT_EQ(reading->origin, "");
}

TEST(FlightPlanTest, RefusesBrokenAndHostilePlansNamingTheFileAndTheFault) {
  const std::string good = ReadBytes(DataFile("kjfk-egll-b77w-lbs.xml"));
  const struct {
    std::string bytes;
    const char* fault;
  } cases[] = {
      {good.substr(0, good.size() / 2), "the file is cut short"},
      {good.substr(0, good.find("</OFP>")), "it ends inside the element <OFP>"},
      {"{\"fetch\": {\"status\": \"Success\"}}", "it is not a flight plan in XML"},
      {"<html><body>Not found</body></html>", "its root element is <html>, not <OFP>"},
      {"<?xml version=\"1.0\"?><!DOCTYPE OFP [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
       "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><OFP>&b;</OFP>",
       "entity tricks are refused"},
      {"<OFP><params><units>&xxe;</units></params></OFP>", "entity tricks are refused"},
      {Plan("stones", kWeights, kFuel), "its units <params><units> are \"stones\""},
      {Plan("lbs", "<cargo>1</cargo>", kFuel), "it has no <weights><pax_count>"},
      {Plan("lbs", kWeights, "<plan_takeoff>1</plan_takeoff>"), "it has no <fuel><plan_landing>"},
      {Plan("lbs", "<pax_count>-5</pax_count>", kFuel), "<weights><pax_count> is negative (-5)"},
      {Plan("lbs", "<pax_count>12.5</pax_count>", kFuel), "not a whole number of passengers"},
      {Plan("lbs", kWeights, "<plan_takeoff>lots</plan_takeoff><plan_landing>1</plan_landing>"),
       "<fuel><plan_takeoff> is \"lots\", not a number"},
      {Plan("lbs", kWeights, "<plan_takeoff>1e400</plan_takeoff><plan_landing>1</plan_landing>"),
       "not a number"},
      {Plan("kgs", kWeights, "<plan_takeoff>9e6</plan_takeoff><plan_landing>1</plan_landing>"),
       "more than any aircraft carries"},
      {Plan("lbs", "<pax_count>1</pax_count><cargo>-1</cargo>", kFuel),
       "<weights><cargo> is negative"},
      {Plan("lbs", kWeights, "<plan_takeoff>10</plan_takeoff><plan_landing>20</plan_landing>"),
       "its landing fuel <fuel><plan_landing> is more than its take-off fuel"},
  };
  for (const auto& c : cases) {
    const Result<FlightPlan> reading = ParseFlightPlan(c.bytes, "D:/plans/plan.xml");
    ASSERT_FALSE(reading) << c.bytes;
    EXPECT_THAT(reading.message(),
                StartsWith("Cannot use the flight plan \"D:/plans/plan.xml\": "));
    EXPECT_THAT(reading.message(), HasSubstr(c.fault)) << c.bytes;
  }
}

TEST(FlightPlanTest, RefusesAFileLargerThanSixteenMebibytesWithoutReadingIt) {
  const testsupport::TempFolder folder;
  std::string huge = Plan("lbs", kWeights, kFuel);
  huge.insert(5, kMaxFlightPlanBytes, ' ');
  const std::filesystem::path file = folder.Write("huge.xml", huge);
  const Result<FlightPlan> reading = ReadFlightPlan(file, SystemFileSystem());
  ASSERT_FALSE(reading);
  EXPECT_THAT(reading.message(), HasSubstr("it is larger than 16 MiB"));

  // The same plan just under the limit still reads.
  huge.erase(5, huge.size() - kMaxFlightPlanBytes);
  ASSERT_EQ(huge.size(), kMaxFlightPlanBytes);
  const Result<FlightPlan> fits =
      ReadFlightPlan(folder.Write("fits.xml", huge), SystemFileSystem());
  EXPECT_TRUE(fits) << fits.message();
}

TEST(FlightPlanTest, SaysWhenThereIsNoSuchFile) {
  const testsupport::TempFolder folder;
  const Result<FlightPlan> reading = ReadFlightPlan(folder.Path() / "none.xml", SystemFileSystem());
  ASSERT_FALSE(reading);
  EXPECT_THAT(reading.message(), HasSubstr("There is no file \""));
}

}  // namespace
}  // namespace balvestra
