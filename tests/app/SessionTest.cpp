// What one session of the program holds between the main window's actions:
// the chosen aircraft with its plan and file, the profile, the load kept for
// the sheet, and the fuel, cargo and flight plan the Load Sheet hands over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/Session.h"
#include "app/SheetWrites.h"
#include "generation/RandomSource.h"

namespace balvestra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two aircraft: a twin with a plan of one cabin station and one hold, and a
// jet without one.
constexpr const char* kConfig =
    "[Misc]\r\nNumOfAircraft=3\r\n"
    "[1]\r\nName=Tiny Twin\r\nFirst=0\r\nBusiness=0\r\nCoach=6\r\n"
    "Station1=station_load.1 = 0, 10.0, 0.0, 1.0, Cabin, 0 | Coach 6\r\n"
    "Station2=station_load.2 = 0, -12.0, 0.0, -3.0, Hold, 5 | Baggage 100\r\n"
    "AircraftFile=twin/flight_model.cfg\r\n"
    "PaxWeightAdult=200\r\nBagWeight=40\r\n"
    "[2]\r\nName=Plain Jet\r\nFirst=2\r\nBusiness=4\r\nCoach=10\r\n"
    "[3]\r\nName=Broken Plan\r\nFirst=0\r\nBusiness=0\r\nCoach=4\r\n"
    "Station1=station_load.1 = 0, 10.0\r\n";

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() : session_(SystemFileSystem(), folder_.Write("Configs.ini", kConfig)) {}

  GeneratedLoad Generate(const std::string& typed, std::uint64_t seed = 1) {
    Mt64RandomSource random([seed] { return seed; });
    return session_.Generate(typed, maximum_, aircraft_, random, SeatDrawSeed(seed));
  }

  void Choose(const std::string& aircraft) {
    aircraft_ = aircraft;
    const AircraftChoice choice = session_.ChooseAircraft(aircraft);
    maximum_ = choice.maximum;
  }

  testsupport::TempFolder folder_;
  Session session_;
  std::string aircraft_;
  std::string maximum_;
};

TEST_F(SessionTest, ChoosingAnAircraftReadsItsPlanAndItsFile) {
  EXPECT_THAT(session_.ListAircraft().names, ElementsAre("Tiny Twin", "Plain Jet", "Broken Plan"));
  const AircraftChoice choice = session_.ChooseAircraft("Tiny");
  ASSERT_EQ(choice.outcome, ChooseOutcome::Matched);
  EXPECT_EQ(choice.maximum, "6");
  EXPECT_TRUE(choice.messages.empty()) << choice.messages.at(0);
  // A relative AircraftFile= is taken from the folder of Configs.ini.
  EXPECT_EQ(session_.SheetFileContext().aircraftFile, folder_.Path() / "twin/flight_model.cfg");
  EXPECT_EQ(session_.SheetFileContext().seats.coach, 6);
  // Before any load the sheet is an empty one on the chosen aircraft's plan.
  const LoadSheet sheet = session_.CurrentSheet();
  EXPECT_EQ(sheet.aircraft, "Tiny Twin");
  EXPECT_EQ(sheet.profile, "");
  EXPECT_TRUE(sheet.planned);
  ASSERT_EQ(sheet.stations.size(), 2u);
  EXPECT_EQ(sheet.totalPayload, 0);
}

TEST_F(SessionTest, APlanThatCannotBeUsedIsOneMoreMessageOfTheChoice) {
  const AircraftChoice choice = session_.ChooseAircraft("Broken Plan");
  ASSERT_EQ(choice.outcome, ChooseOutcome::Matched);
  ASSERT_EQ(choice.messages.size(), 1u);
  EXPECT_THAT(choice.messages[0], HasSubstr("Station1"));
  EXPECT_TRUE(session_.CurrentSheet().stations.empty());
}

TEST_F(SessionTest, TheSheetNamesTheChosenProfileOrSaysTheCountWasTyped) {
  Choose("Tiny Twin");
  ASSERT_EQ(Generate("3").run.outcome, RunOutcome::Placed);
  EXPECT_EQ(session_.CurrentSheet().profile, "Specific # of PAX (Random weights)");
  EXPECT_EQ(SheetPassengers(session_.CurrentSheet()), 3);

  for (const LoadProfile profile : kLoadProfiles) {
    session_.ChooseProfile(profile);
    ASSERT_EQ(Generate("").run.outcome, RunOutcome::Placed);
    EXPECT_EQ(session_.CurrentSheet().profile, ProfileName(profile));
  }
  // A count typed with a profile chosen: the profile's weights, its name.
  session_.ChooseProfile(LoadProfile::Vacation);
  Generate("2");
  EXPECT_EQ(session_.CurrentSheet().profile, "Vacation");
  EXPECT_EQ(SheetPassengers(session_.CurrentSheet()), 2);
}

TEST_F(SessionTest, ARunGivesTheCaptionsOfItsValues) {
  Choose("Plain Jet");
  const GeneratedLoad placed = Generate("3");
  ASSERT_EQ(placed.run.outcome, RunOutcome::Placed);
  EXPECT_EQ(placed.captions.passengers, "3");
  EXPECT_THAT(placed.captions.distribution, HasSubstr("Plain Jet\r\n\r\nAvailable Seats:"));
  EXPECT_EQ(placed.captions.totals.totalPayload, TotalCaption(placed.run.totals.totalPayload));
  ASSERT_TRUE(session_.Totals());
  EXPECT_EQ(session_.Totals()->totalPayload, placed.run.totals.totalPayload);
}

TEST_F(SessionTest, OnlyARunThatPlacesEveryoneReplacesTheSheetsLoad) {
  Choose("Tiny Twin");
  session_.ChooseProfile(LoadProfile::Business);
  Generate("4");
  const LoadSheet kept = session_.CurrentSheet();
  const double totals = session_.Totals()->totalPayload;

  EXPECT_EQ(Generate("7").run.outcome, RunOutcome::TooMany);
  EXPECT_EQ(Generate("four").run.outcome, RunOutcome::Refused);
  EXPECT_EQ(session_.CurrentSheet().totalPayload, kept.totalPayload);
  EXPECT_EQ(SheetPassengers(session_.CurrentSheet()), 4);
  EXPECT_EQ(session_.Totals()->totalPayload, totals);
}

TEST_F(SessionTest, TheKeptLoadStaysOnItsOwnAircraftAfterAnotherChoice) {
  Choose("Tiny Twin");
  Generate("3");
  Choose("Plain Jet");
  const LoadSheet sheet = session_.CurrentSheet();
  EXPECT_EQ(sheet.aircraft, "Tiny Twin");
  EXPECT_EQ(sheet.stations.size(), 2u);
  EXPECT_EQ(session_.SheetFileContext().aircraftFile, folder_.Path() / "twin/flight_model.cfg");
  // The next load is the new aircraft's.
  Generate("3");
  EXPECT_EQ(session_.CurrentSheet().aircraft, "Plain Jet");
  EXPECT_FALSE(session_.CurrentSheet().planned);
  EXPECT_EQ(session_.SheetFileContext().aircraftFile, "");
}

TEST_F(SessionTest, FuelAndCargoGoIntoTheKeptLoadsSheetWithTheSameSeats) {
  Choose("Tiny Twin");
  Generate("5", 42);
  const LoadSheet before = session_.CurrentSheet();
  EXPECT_FALSE(before.tow);
  session_.SetCargo(300);
  session_.SetFuel(1000, 400);
  const LoadSheet after = session_.CurrentSheet();
  EXPECT_EQ(after.totalPayload, before.totalPayload + 300);
  ASSERT_EQ(after.stations.size(), before.stations.size());
  // The seat draws are seeded once per load: the cabin is the same.
  EXPECT_EQ(after.stations[0].weight, before.stations[0].weight);
  EXPECT_EQ(after.stations[1].weight, before.stations[1].weight + 300);
  EXPECT_EQ(session_.Fuel(), 1000);
  EXPECT_EQ(session_.TripFuel(), 400);
}

TEST_F(SessionTest, AFlightPlanIsCheckedAgainstTheAircraftBeforeItBoards) {
  Choose("Plain Jet");
  FlightPlan plan;
  plan.passengers = 17;
  plan.aircraftType = "B738";
  plan.takeoffFuel = 9000;
  plan.landingFuel = 3000;
  plan.cargo = 1200;
  const Result<FlightPlanBoarding> refused = session_.BoardFlightPlan(plan, "Plain Jet");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.message(), "The flight plan is for 17 passengers, but Plain Jet has 16 seats.");
  EXPECT_EQ(session_.Fuel(), std::nullopt);
  EXPECT_EQ(session_.Cargo(), 0);

  plan.passengers = 12;
  const Result<FlightPlanBoarding> boarding = session_.BoardFlightPlan(plan, "Plain Jet");
  ASSERT_TRUE(boarding) << boarding.message();
  EXPECT_EQ(boarding->warning,
            "The flight plan is for B738, which does not look like Plain Jet. The load is made "
            "all the same.");
  EXPECT_EQ(boarding->typedCount, "12");
  EXPECT_EQ(session_.Fuel(), 9000);
  EXPECT_EQ(session_.TripFuel(), 6000);
  EXPECT_EQ(session_.Cargo(), 1200);

  plan.aircraftType = "";
  const Result<FlightPlanBoarding> matching = session_.BoardFlightPlan(plan, "Plain Jet");
  ASSERT_TRUE(matching) << matching.message();
  EXPECT_EQ(matching->warning, "");
}

// A choice of passenger weights weighs the last load anew from the weights
// it was drawn with: the seats stay, Random brings the drawn weights back,
// and an aircraft without its own weights keeps them, with the reason.
TEST_F(SessionTest, AChoiceOfWeightsWeighsTheLastLoadAnew) {
  EXPECT_FALSE(session_.Reweigh(PassengerWeights::Easa));  // no load yet
  session_.SetPassengerWeights(PassengerWeights::Random);
  Choose("Tiny Twin");
  const GeneratedLoad drawn = Generate("4");
  ASSERT_EQ(drawn.run.outcome, RunOutcome::Placed);
  const double drawnPayload = session_.CurrentSheet().totalPayload;

  const std::optional<GeneratedLoad> easa = session_.Reweigh(PassengerWeights::Easa);
  ASSERT_TRUE(easa);
  EXPECT_EQ(easa->weightsMessage, "");
  EXPECT_EQ(session_.CurrentSheet().totalPayload, 4 * (185 + 29));
  EXPECT_EQ(easa->run.manifest.size(), 4u);
  const std::optional<GeneratedLoad> custom = session_.Reweigh(PassengerWeights::Custom);
  ASSERT_TRUE(custom);
  EXPECT_EQ(session_.CurrentSheet().totalPayload, 4 * (200 + 40));
  EXPECT_THAT(custom->run.manifest.at(0), HasSubstr("Weight: 200 -- Carry-On: 00 -- Baggage: 40"));
  ASSERT_TRUE(session_.Reweigh(PassengerWeights::Random));
  EXPECT_EQ(session_.CurrentSheet().totalPayload, drawnPayload);

  // The next loads get the choice too; one without its own weights says so.
  session_.SetPassengerWeights(PassengerWeights::Custom);
  Choose("Plain Jet");
  const GeneratedLoad plain = Generate("3");
  ASSERT_EQ(plain.run.outcome, RunOutcome::Placed);
  EXPECT_EQ(plain.weightsMessage,
            "Passenger weights \"Custom\": Plain Jet has no PaxWeightAdult= in its section of "
            "Configs.ini (an adult's weight with carry-on in lbs). The passengers keep their "
            "random weights.");
  EXPECT_NE(session_.CurrentSheet().totalPayload, 3 * (200 + 40));
}

// The flight of a boarded plan goes with the load it made, and with no other.
TEST_F(SessionTest, TheBoardedPlansFlightGoesWithItsLoadOnly) {
  Choose("Tiny Twin");
  FlightPlan plan;
  plan.passengers = 3;
  plan.flightNumber = "TST42";
  plan.origin = "EDDM";
  plan.destination = "EDDH";
  ASSERT_TRUE(session_.BoardFlightPlan(plan, aircraft_).ok());
  EXPECT_FALSE(session_.Flight());
  ASSERT_EQ(Generate("3").run.outcome, RunOutcome::Placed);
  ASSERT_TRUE(session_.Flight());
  EXPECT_EQ(session_.Flight()->flightNumber, "TST42");
  ASSERT_EQ(Generate("2").run.outcome, RunOutcome::Placed);
  EXPECT_FALSE(session_.Flight());

  plan.passengers = 99;  // refused: the next load is no plan's
  EXPECT_FALSE(session_.BoardFlightPlan(plan, aircraft_).ok());
  ASSERT_EQ(Generate("3").run.outcome, RunOutcome::Placed);
  EXPECT_FALSE(session_.Flight());
}

}  // namespace
}  // namespace balvestra
