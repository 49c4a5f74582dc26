#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "aircraftfile/StationNames.h"

namespace balvestra {
namespace {

struct NameCase {
  std::string name;
  StationUse use;
  std::string kind = "";
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class UseFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(UseFromNameTest, TellsWhatTheStationCarries) {
  const NamedUse named = UseFromName(GetParam().name);
  EXPECT_EQ(named.use, GetParam().use);
  EXPECT_EQ(named.kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UseFromNameTest,
    ::testing::Values(
        NameCase{"Pilot", StationUse::kLeftOut, "pilot"},
        NameCase{"TT:MENU.PAYLOAD.PILOT", StationUse::kLeftOut, "pilot"},
        NameCase{"Co-pilot", StationUse::kLeftOut, "co-pilot"},
        NameCase{"TT:MENU.PAYLOAD.COPILOT", StationUse::kLeftOut, "co-pilot"},
        NameCase{"co pilot", StationUse::kLeftOut, "co-pilot"},
        NameCase{"First Officer", StationUse::kLeftOut, "crew"},  // not First class
        NameCase{"Flight crew", StationUse::kLeftOut, "crew"},
        NameCase{"Crew rest cabin", StationUse::kLeftOut, "crew"},
        NameCase{"Jump seat", StationUse::kLeftOut, "crew"},
        NameCase{"Flight attendants", StationUse::kLeftOut, "attendant"},
        NameCase{"TT:MENU.PAYLOAD.ATTENDANT", StationUse::kLeftOut, "attendant"},
        NameCase{"Nose ballast", StationUse::kLeftOut, "ballast"},
        NameCase{"Fuel", StationUse::kLeftOut, "fuel"}, NameCase{"First Class", StationUse::kFirst},
        NameCase{"TT:MENU.PAYLOAD.FIRSTCLASS", StationUse::kFirst},
        NameCase{"TT:MENU.PAYLOAD.BUSINESS_CLASS", StationUse::kBusiness},
        NameCase{"Premium economy", StationUse::kPremium},
        NameCase{"TT:MENU.PAYLOAD.PREMIUM_ECONOMY", StationUse::kPremium},
        NameCase{"Economy Forward", StationUse::kCoach},
        NameCase{"Coach rows 10-20", StationUse::kCoach},
        NameCase{"Passengers", StationUse::kCoach},
        NameCase{"TT:MENU.PAYLOAD.REAR_PASSENGER", StationUse::kCoach},
        NameCase{"Cabin zone B", StationUse::kCoach}, NameCase{"Row1", StationUse::kCoach},
        NameCase{"Passenger compartment", StationUse::kCoach},
        NameCase{"Compartment 3", StationUse::kBaggage},
        NameCase{"Forward Cargo (max: 4650lb/2110kg)", StationUse::kBaggage},
        NameCase{"Cabin baggage", StationUse::kBaggage}, NameCase{"BULK", StationUse::kBaggage},
        NameCase{"Aft holds", StationUse::kBaggage},
        NameCase{"Galley", StationUse::kLeftOut, "equipment"},
        NameCase{"Sandbox", StationUse::kUnknown},
        // Other languages and the usual abbreviations, as words in any case.
        NameCase{"Pilote", StationUse::kLeftOut, "pilot"},
        NameCase{"Co-pilote", StationUse::kLeftOut, "co-pilot"},
        NameCase{"F/O", StationUse::kLeftOut, "co-pilot"},
        NameCase{"Hôtesse", StationUse::kLeftOut, "attendant"},
        NameCase{"Tripulación", StationUse::kLeftOut, "crew"},
        NameCase{"Passager AR", StationUse::kCoach}, NameCase{"Passagiere", StationUse::kCoach},
        NameCase{"Pasajeros", StationUse::kCoach}, NameCase{"Passeggeri", StationUse::kCoach},
        NameCase{"Passageiros", StationUse::kCoach}, NameCase{"Pass Port Aft", StationUse::kCoach},
        NameCase{"PAX 3", StationUse::kCoach}, NameCase{"Couch", StationUse::kCoach},
        NameCase{"Gepäck", StationUse::kBaggage}, NameCase{"GEPÄCK", StationUse::kBaggage},
        NameCase{"Carga", StationUse::kBaggage}, NameCase{"Soute avant", StationUse::kBaggage},
        NameCase{"Stiva", StationUse::kBaggage}, NameCase{"Porão", StationUse::kBaggage},
        NameCase{"CONTAINER", StationUse::kBaggage}, NameCase{"CPT 1", StationUse::kBaggage},
        NameCase{"POD", StationUse::kBaggage}, NameCase{"bag", StationUse::kBaggage},
        NameCase{"Première", StationUse::kFirst}, NameCase{"Erste Klasse", StationUse::kFirst},
        NameCase{"Affaires", StationUse::kBusiness}, NameCase{"Turista", StationUse::kCoach},
        NameCase{"Passport", StationUse::kUnknown},  // "pass" inside a word is no word
        NameCase{"Gunner Left", StationUse::kLeftOut, "crew"},
        NameCase{"OBSERVER SEAT (loadmaster)", StationUse::kLeftOut, "crew"},
        NameCase{"Holding tank", StationUse::kUnknown},  // "holding" is no hold
        NameCase{"Arrow", StationUse::kUnknown},         // nor "row" inside a word
        NameCase{"", StationUse::kUnknown}));

struct MaxCase {
  std::string name;
  std::optional<int> pounds;
};

void PrintTo(const MaxCase& row, std::ostream* out) { *out << row.name; }

class StatedMaxTest : public ::testing::TestWithParam<MaxCase> {};

TEST_P(StatedMaxTest, ReadsTheLimitInPounds) {
  EXPECT_EQ(StatedMaxPounds(GetParam().name), GetParam().pounds);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StatedMaxTest,
    ::testing::Values(MaxCase{"Forward Cargo (max: 4650lb/2110kg)", 4650},
                      MaxCase{"Aft hold (max 2000 lbs)", 2000}, MaxCase{"Hold MAX=1500", 1500},
                      MaxCase{"Bulk (maximum 4,650 lb)", 4650},
                      MaxCase{"Hold (max 1000kg)", 2204},  // 2204.6, rounded down
                      MaxCase{"Hold (max: 2110kg/4650lb)", 4650}, MaxCase{"Hold max 12.5", 12},
                      MaxCase{"Forward Cargo", std::nullopt},
                      MaxCase{"Hold (max 3 containers)", std::nullopt},
                      MaxCase{"Maxwell's hold 200", std::nullopt},
                      MaxCase{"Hold max", std::nullopt}, MaxCase{"(MAX 37613LBS/22861KG)", 37613},
                      MaxCase{"(Max = 63000 LBS)", 63000}, MaxCase{"max: 4650lb/2110kg", 4650},
                      MaxCase{"max 3527bs/1600kg", 3527}, MaxCase{"max 3527bs", std::nullopt}));

TEST(StatedMaxTest, AUnitThatDoesNotReadIsNeverDroppedSilently) {
  const StatedMax partner = StatedMaxOf("AFT HOLD max 3527bs/1600kg");
  EXPECT_EQ(partner.pounds, 3527);
  EXPECT_EQ(partner.note,
            "the max \"3527bs\" is in a unit that is not read, so it is 1600kg in pounds");
  const StatedMax alone = StatedMaxOf("AFT HOLD max 3527bs");
  EXPECT_EQ(alone.pounds, std::nullopt);
  EXPECT_EQ(alone.note,
            "the max \"3527bs\" is in a unit that is not read (lb or kg): add \"max W\" in "
            "pounds by hand");
  EXPECT_EQ(StatedMaxOf("max 4650lb").note, "");
}

struct SeatsCase {
  std::string text;
  std::optional<int> seats;
};

void PrintTo(const SeatsCase& row, std::ostream* out) { *out << row.text; }

class StatedSeatsTest : public ::testing::TestWithParam<SeatsCase> {};

TEST_P(StatedSeatsTest, ReadsTheSeatCount) {
  EXPECT_EQ(StatedSeats(GetParam().text), GetParam().seats);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StatedSeatsTest,
    ::testing::Values(SeatsCase{"ECONOMY ROWS 1-6 (seats: 36 max: 6670lbs/3024kg)", 36},
                      SeatsCase{"28 PAX", 28}, SeatsCase{"28PAX", 28}, SeatsCase{"PAX=4", 4},
                      SeatsCase{"Cabin (12 seats)", 12}, SeatsCase{"seats 8", 8},
                      SeatsCase{"8 Sitze", 8}, SeatsCase{"12 places", 12},
                      SeatsCase{"PAX 3", std::nullopt},  // the third seat, not three seats
                      SeatsCase{"Rows 1-6", std::nullopt}, SeatsCase{"1511 BA-IN", std::nullopt},
                      SeatsCase{"2.5 seats", std::nullopt},
                      SeatsCase{"TT:MENU.PAYLOAD.PASSENGER_03", std::nullopt},
                      SeatsCase{"", std::nullopt}));

TEST(StatedFiguresTest, ReadsWeightsAndLengthsWithTheirUnits) {
  EXPECT_EQ(StatedPounds("MZFW = 64300 kg/141757 lbs"), 141757);
  EXPECT_EQ(StatedPounds("(MZFW) 373,000 kg, 822,324 lb (360,000 kg/793,663 lb at fwd CG)"),
            822324);
  EXPECT_EQ(StatedPounds("MZFW 1000 kg"), 2204);
  EXPECT_EQ(StatedPounds("MZFW 4 of 5"), std::nullopt);
  // Figures that disagree state nothing.
  EXPECT_EQ(StatedPounds("MZFW = 40000 kg/141757 lbs"), std::nullopt);
  EXPECT_NEAR(*StatedFeet("278.5in MAC"), 23.2083, 1e-4);
  EXPECT_EQ(StatedFeet("MAC 13.9 ft"), 13.9);
  EXPECT_EQ(StatedFeet("14%MAC"), std::nullopt);
}

TEST(StationTypeCodeTest, TellsCrewPassengersAndHolds) {
  EXPECT_EQ(UseFromTypeCode(1).kind, "pilot");
  EXPECT_EQ(UseFromTypeCode(2).kind, "co-pilot");
  for (const int passenger : {3, 4, 5})
    EXPECT_EQ(UseFromTypeCode(passenger).use, StationUse::kCoach);
  EXPECT_EQ(UseFromTypeCode(6).use, StationUse::kBaggage);
  EXPECT_EQ(UseFromTypeCode(0).use, StationUse::kUnknown);
}

TEST(UseFromNameTest, TellsAStationForPassengersAndTheirBags) {
  EXPECT_TRUE(UseFromName("Passengers and baggage").withPassengers);
  EXPECT_TRUE(UseFromName("PAX/BAG").withPassengers);
  EXPECT_FALSE(UseFromName("Cabin baggage").withPassengers);
  EXPECT_FALSE(UseFromName("Passengers").withPassengers);
}

}  // namespace
}  // namespace balvestra
