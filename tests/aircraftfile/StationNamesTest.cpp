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
        NameCase{"Premium economy", StationUse::kBusiness},
        NameCase{"Economy Forward", StationUse::kCoach},
        NameCase{"Coach rows 10-20", StationUse::kCoach},
        NameCase{"Passengers", StationUse::kCoach},
        NameCase{"TT:MENU.PAYLOAD.REAR_PASSENGER", StationUse::kCoach},
        NameCase{"Cabin zone B", StationUse::kCoach}, NameCase{"Row1", StationUse::kCoach},
        NameCase{"Passenger compartment", StationUse::kCoach},
        NameCase{"Compartment 3", StationUse::kBaggage},
        NameCase{"Forward Cargo (max: 4650lb/2110kg)", StationUse::kBaggage},
        NameCase{"Cabin baggage", StationUse::kBaggage}, NameCase{"BULK", StationUse::kBaggage},
        NameCase{"Aft holds", StationUse::kBaggage}, NameCase{"Galley", StationUse::kUnknown},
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
                      MaxCase{"Hold max", std::nullopt}));

}  // namespace
}  // namespace balvestra
