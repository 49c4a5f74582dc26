#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {

// The most seats one station may give a class.
inline constexpr std::int64_t kMaxStationSeats = 1000000;

// Reads what a station carries, the text after the "|" of a StationK key:
//   Coach 66                 Business 4 + Coach 60         Baggage 40
//   Coach 72 max 14000       Baggage 60% max 4650 lbs      Coach 4 + Baggage 100
//   Cargo                    Baggage 40 + Cargo max 9000   Fixed (or Crew)
// "Fixed" and "Crew" stand alone: the station keeps the weight of its line.
// Words compare without regard to case and blanks do not matter; seats are
// whole numbers from 0 to kMaxStationSeats, a percent is more than 0 and at
// most 100, a maximum is pounds more than 0. When the text is not of that
// form the error says what is wrong, as the end of a sentence that names the
// aircraft and the key.
Result<StationCarries> ParseStationCarries(std::string_view text);

// What the station carries as the sheet shows it: "Business 4 + Coach 60",
// "Baggage 40%", "Coach 4 + Baggage 100%", "Cargo", "Fixed", with
// ", max 4,650 lbs" when it has a maximum.
std::string CarriesText(const StationCarries& carries);

}  // namespace balvestra
