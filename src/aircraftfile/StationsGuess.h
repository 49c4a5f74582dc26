#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraftfile/AircraftFile.h"
#include "core/Result.h"
#include "core/SeatClass.h"

namespace balvestra {

// A section for Configs.ini guessed from what an aircraft's own file states:
// the seats per class its stations give (First=, Business=, Coach=), one
// "StationK=<the file's line> | <what it carries>" line for every station,
// and the aircraft's figures (EmptyWeight=, EmptyArm=, MAC=, CGLimits=,
// MaxZFW=), with comment lines where something is a guess or missing. The
// user reviews the block and pastes it into the aircraft's section; nothing
// here writes Configs.ini.

// One StationK line of the plan.
struct PlannedStation {
  int index = 0;     // N of station_load.N
  std::string line;  // the station's line as it stands in the file (UTF-8, trimmed)
  std::string name;  // as AircraftFile gives it
  std::optional<int> typeCode;
  double weight = 0;               // lbs, as the file gives it
  double longitudinal = 0;         // ft
  PerClass<int> seats;             // seats of each class at this station
  bool premium = false;            // a premium economy cabin, counted in Business or Coach
  std::optional<int> statedSeats;  // as its name or comment states them
  bool baggage = false;
  int baggageTenths = 0;  // its share of the checked baggage, in tenths of a percent
  bool cargo = false;     // a hold of a plan without passengers: it takes the freight
  bool fixed = false;     // it keeps the weight of its line
  std::string kind;       // for a Fixed station: "pilot", "crew", ..., or "unknown"
  std::optional<int> maxPounds;

  int Seats() const { return seats.Sum(); }
  // "Business 12", "First 4+Coach 50", "Baggage 33.4 max 4650", "Fixed",
  // "Coach 4+Baggage 100", "Cargo max 20000".
  std::string Carries() const;
  // One word for scripts: "fixed", "first", "business", "premium", "coach",
  // "baggage", "cargo", "passengers+baggage", "passengers" (seats of
  // several classes).
  std::string CarriesKind() const;
};

// The aircraft's figures as the plan gives them.
struct GuessedFigures {
  std::optional<double> emptyWeight;     // lbs
  std::optional<double> emptyArm;        // ft
  std::optional<double> macChord;        // ft
  std::optional<double> macLeadingEdge;  // ft
  std::optional<double> cgForwardLimit;  // % MAC
  std::optional<double> cgAftLimit;      // % MAC
  std::optional<double> maxGrossWeight;  // lbs
  std::optional<double> maxZfw;          // lbs
  std::optional<double> maxPayload;      // lbs
};

struct StationsGuess {
  std::vector<PlannedStation> stations;  // Station1, Station2, ... in this order
  // The seats per class the stations give; unset when no station takes
  // passengers (the block then has no seat lines).
  std::optional<PerClass<int>> seats;
  GuessedFigures figures;
  std::vector<std::string> notes;  // the block's comments, without "; "
  std::vector<std::string> lines;  // the block's lines, without line endings
};

// How the guess is made:
// - Stations go by index. What each carries comes from its MSFS type code
//   where it is decisive (1, 2: crew; 6: a hold), else from its name
//   (UseFromName): the fifth field of the line, else station_name.N, else
//   a comment after the fields, and from that comment when the name tells
//   nothing. A station whose index the file lists more than once, whose line
//   cannot be read, or whose line holds a "|" is left out with a comment;
//   every other station is in the plan, "Fixed" unless it takes passengers,
//   baggage or freight, so that the zero-fuel weight counts everything the
//   simulator counts.
// - Seats a station's name or comment states (StatedSeats) are its own. The
//   stations of a class that state none share the rest of the section's seats
//   of that class, by their stated max when each states one, else as evenly
//   as whole seats allow; a station left with no seat is Fixed. A cabin named
//   for a class the aircraft has no seats in takes the nearest class that has
//   seats (First -> Business -> Coach, Business -> First -> Coach, Coach ->
//   Business -> First); a class with seats but no station of its own sits at
//   the stations of the first class in that same order that has stations
//   without stated seats (none: the class gets no seats, and says so).
// - Premium economy counts as Business when the file has no Business cabin,
//   else as Coach; a note says which.
// - The seat lines give each class the seats its stations have; a comment
//   line says where that differs from the section's.
// - Baggage percents follow each hold's stated limit when every hold states
//   one, else they are even; they have at most one decimal, the last tenths
//   going to the largest remainders (the first hold on a tie), and add up to
//   exactly 100. Without passenger stations the holds carry Cargo instead.
// - Limits in the name or the comment after the line are written as
//   "max W"; a limit whose unit cannot be read comes from its kilogram
//   partner, with a note.
// - The figures come from empty_weight, empty_weight_CG_position,
//   CG_forward_limit and CG_aft_limit (fractions of the MAC turned into
//   percent), max_zero_fuel_weight and max_gross_weight (or comments that
//   state them), and the MAC from a comment or the wing of
//   [AIRPLANE_GEOMETRY]; the MAC is an estimate and stays a commented-out
//   line to check. A figure that cannot be read gets a comment saying what
//   to add.
// An error when the file has no [WEIGHT_AND_BALANCE] section or the section
// has no station_load lines.
Result<StationsGuess> GuessStations(const AircraftFile& file, const PerClass<int>& seats);

// The block's lines joined by `newline` ("\n" or "\r\n"), one after the last
// line too.
std::string BlockText(const StationsGuess& guess, std::string_view newline = "\n");

// The two in one: the block for the file, or why there is none.
Result<std::string> StationsBlock(const AircraftFile& file, const PerClass<int>& seats,
                                  std::string_view newline = "\n");

// The mean aerodynamic chord of a straight-tapered wing and the longitudinal
// arm of its leading edge, from the wing's area, span, root chord, the arm of
// the root chord's leading edge and the leading-edge sweep in degrees; the tip
// chord is what the area leaves (2 area / span - root chord). Nothing when the
// figures do not describe a wing.
struct MeanChord {
  double chord = 0;
  double leadingEdge = 0;
};
std::optional<MeanChord> MeanAerodynamicChord(double area, double span, double rootChord,
                                              double apexArm, double sweepDegrees);

}  // namespace balvestra
