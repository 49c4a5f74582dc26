#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraftfile/AircraftFile.h"

namespace balvestra {

// A station plan for Configs.ini guessed from the stations an aircraft's own
// file lists: one "StationK=<the file's line> | <what it carries>" line per
// station that takes passengers or baggage, and a "; station_load.N: left out
// (<why>)" comment line for each other one. The user reviews the block and
// pastes it into the aircraft's section; nothing here writes Configs.ini.

// An aircraft's seats per class, as its Configs.ini section gives them.
struct SeatCounts {
  int first = 0;
  int business = 0;
  int coach = 0;
};

// One StationK line of the plan.
struct PlannedStation {
  int index = 0;     // N of station_load.N
  std::string line;  // the station's line as it stands in the file (UTF-8, trimmed)
  int first = 0;     // seats of each class at this station
  int business = 0;
  int coach = 0;
  bool baggage = false;
  int baggageTenths = 0;  // its share of the checked baggage, in tenths of a percent
  std::optional<int> maxPounds;

  // "Business 12", "First 4+Coach 50", "Baggage 33.4 max 4650".
  std::string Carries() const;
};

struct StationsGuess {
  bool ok = false;
  std::string message;                   // when !ok: why there is no block
  std::vector<PlannedStation> stations;  // Station1, Station2, ... in this order
  std::vector<std::string> lines;        // the block's lines, without line endings
};

// How the guess is made:
// - Stations go by index. What each carries comes from its name
//   (UseFromName): the fifth field of the line, else station_name.N, else
//   a comment after the fields.
//   A station whose index the file lists more than once, whose line cannot be
//   read, whose name says nothing known, or whose line holds a "|" is left
//   out with a comment saying so.
// - A cabin station named for a class the aircraft has no seats in takes the
//   nearest class that has seats: First -> Business -> Coach, Business ->
//   First -> Coach, Coach -> Business -> First. A class with seats but no
//   station of its own sits at the stations of the first class in that same
//   order that has stations ("First 4+Coach 50").
// - The seats of a class are split over its stations as evenly as whole seats
//   allow, the remainder going one each to the first stations; a station left
//   with no seat is left out. Seats always add up to the aircraft's.
// - Baggage percents follow each hold's stated limit ("max 4650" in the name)
//   when every hold states one, else they are even; they have at most one
//   decimal, the last tenths going to the largest remainders (the first hold
//   on a tie), and add up to exactly 100. A stated limit is written as
//   "max W" on the hold's line.
// - When no station takes passengers (or baggage) although the aircraft has
//   seats, a closing comment line says so.
// Not ok, with a message, when the file has no [WEIGHT_AND_BALANCE] section or
// the section has no station_load lines.
StationsGuess GuessStations(const AircraftFile& file, const SeatCounts& seats);

// The block's lines joined by `newline` ("\n" or "\r\n"), one after the last
// line too; "" when the guess is not ok.
std::string BlockText(const StationsGuess& guess, std::string_view newline = "\n");

// The two in one: the block for the file, or "" with `message` set.
std::string StationsBlock(const AircraftFile& file, const SeatCounts& seats, std::string& message,
                          std::string_view newline = "\n");

}  // namespace balvestra
