#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace balvestra {

// What a station most likely carries, told by its name.
enum class StationUse { kLeftOut, kFirst, kBusiness, kPremium, kCoach, kBaggage, kUnknown };

struct NamedUse {
  StationUse use = StationUse::kUnknown;
  // For kLeftOut, what the station is: "pilot", "co-pilot", "crew",
  // "attendant", "ballast", "equipment" or "fuel". Such a station keeps the
  // weight the file gives it.
  std::string kind;
  // For kBaggage: the name speaks of passengers too ("Passengers and bags").
  bool withPassengers = false;
  // For kCoach: a word of the name is one for passengers or seats
  // ("Passenger", "PAX", "Sitz"), not only for a part of the cabin ("Zone").
  bool passenger = false;
};

// Reads a station's name (free text such as "Forward Cargo (max: 4650lb/2110kg)"
// or a code such as "TT:MENU.PAYLOAD.BUSINESS") word by word: words are runs of
// letters, compared without regard to case (accented Latin letters too); a
// word counts for a keyword when it is the keyword, its plural (+s, +es) or
// the keyword followed by "class" ("FirstClass"). The words are English,
// French, German, Spanish, Italian and Portuguese, with the usual
// abbreviations (PAX, PSGR, Pass, CPT, CGO, ULD, bag, FO, ...). When words of
// several kinds appear, the first of these wins:
//   left out   pilot, co-pilot, captain, crew, officer, gunner, loadmaster,
//              attendant, purser, ballast, equipment, fuel (and their
//              translations)
//   baggage    cargo, baggage, luggage, hold, bulk, freight, container, pod,
//              bag, CPT (compartment), ...
//   First      first, première, erste, primera, prima, primeira
//   Business   business, affaires, ejecutiva, executiva
//   Premium    premium, prem (premium economy)
//   Coach      economy, eco, coach, tourist, passenger, pax, cabin, zone,
//              row, seat, couch, ...
// "First officer" is therefore crew, "Premium economy" premium and
// "Cabin baggage" baggage. A name with none of these words is kUnknown.
NamedUse UseFromName(std::string_view name);

// What the station type code of the MSFS form says (1 pilot and 2 co-pilot:
// left out; 3 passenger, 4 front and 5 rear passenger: kCoach; 6 baggage or
// cargo: kBaggage); kUnknown for
// any other code.
NamedUse UseFromTypeCode(int code);

// The structural limit a text states, in whole pounds: "max 4650",
// "(max: 4650lb/2110kg)", "MAX=2110 kg" (kilograms turned into pounds, rounded
// down so the limit is never exceeded), "max 4,650 lbs", "(MAX 37613LBS/22861KG)".
// A pound figure wins over a kilogram figure next to it. A figure whose unit
// cannot be read ("3527bs/1600kg") is taken from its kilogram partner, and
// `note` then says so; without such a partner the figure is not used and
// `note` says that too. Neither when the text states no limit.
struct StatedMax {
  std::optional<int> pounds;
  std::string note;  // "" when the figure read as written
};
StatedMax StatedMaxOf(std::string_view text);
std::optional<int> StatedMaxPounds(std::string_view text);

// The first weight a text states with its unit, in pounds: "64300 kg/141757
// lbs" gives 141757, "373,000 kg" 822,325 (rounded down). Figures without a
// unit are not weights. Nothing when there is none, or when its first pound
// and kilogram figures disagree by more than 1% ("40000 kg/141757 lbs").
std::optional<double> StatedPounds(std::string_view text);

// The first length a text states in inches or feet, in feet: "278.5in" gives
// 23.208..., "13.9 ft" 13.9. Nothing when there is none.
std::optional<double> StatedFeet(std::string_view text);

// The number of seats a text states: "seats: 36", "36 seats", "28 PAX",
// "PAX 28", "12 places", "(8 Sitze)". Nothing when it states none.
std::optional<int> StatedSeats(std::string_view text);

}  // namespace balvestra
