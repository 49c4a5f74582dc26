#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace balvestra {

// What a station most likely carries, told by its name.
enum class StationUse { kLeftOut, kFirst, kBusiness, kCoach, kBaggage, kUnknown };

struct NamedUse {
  StationUse use = StationUse::kUnknown;
  // For kLeftOut, what the station is: "pilot", "co-pilot", "crew",
  // "attendant", "ballast" or "fuel".
  std::string kind;
};

// Reads a station's name (free text such as "Forward Cargo (max: 4650lb/2110kg)"
// or a code such as "TT:MENU.PAYLOAD.BUSINESS") word by word: words are runs of
// letters, compared without regard to case; a word counts for a keyword when it
// is the keyword, its plural (+s, +es) or the keyword followed by "class"
// ("FirstClass"). When words of several kinds appear, the first of these wins:
//   left out   pilot, co-pilot (copilot, co pilot), captain (pilot),
//              crew, officer, engineer, observer, jumpseat (crew),
//              attendant, purser, steward, stewardess (attendant),
//              ballast, fuel
//   baggage    cargo, baggage, luggage, hold, bulk, compartment, freight
//   First      first
//   Business   business, premium
//   Coach      economy, eco, coach, tourist, passenger, pax, cabin, zone, row, seat
// "First officer" is therefore crew, "Premium economy" Business and
// "Cabin baggage" baggage. A name with none of these words is kUnknown.
NamedUse UseFromName(std::string_view name);

// The structural limit a name states, in whole pounds: "max 4650",
// "(max: 4650lb/2110kg)", "MAX=2110 kg" (kilograms turned into pounds, rounded
// down so the limit is never exceeded), "max 4,650 lbs". A pound figure wins
// over a kilogram figure next to it. Nothing when the name states none.
std::optional<int> StatedMaxPounds(std::string_view name);

}  // namespace balvestra
