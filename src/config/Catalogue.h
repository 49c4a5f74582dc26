#pragma once

#include <string>
#include <vector>

#include "config/IniReader.h"
#include "core/LoadState.h"

namespace balvestra {

// A NumOfAircraft beyond what any real file holds must not hang the program:
// at most this many entries are listed, and a message says so.
inline constexpr int kMaxListedAircraft = 10000;

// The aircraft names of Configs.ini, for the aircraft box.
struct AircraftListing {
  std::vector<std::string> names;  // Name of sections 1..NumOfAircraft, in order
  // To show after the names are listed, in order (title "Balvestra", OK).
  std::vector<std::string> messages;
  // A value could not be read: the last message is kConfigLoadErrorText and
  // the program ends after it.
  bool endProgram = false;
};

// Lists the Name of sections 1..NumOfAircraft in section order. A count that
// is not a number (most often: the file is missing) gives one message naming
// the file and no names.
AircraftListing ListAircraft(IniReader& reader);

enum class ChooseOutcome {
  Matched,      // seat texts replaced; `maximum` is their sum
  NoMatch,      // no section has that name; seats unchanged
  ConfigError,  // the file or its count is broken; a message says what
  Ended,        // a lookup yielded nothing: show the message and end the program
};

struct AircraftChoice {
  ChooseOutcome outcome = ChooseOutcome::NoMatch;
  std::vector<std::string> messages;  // to show, in order
  std::string maximum;                // "Max # of passengers:" when Matched
};

// Takes `chosen` (the aircraft box's text) as AircraftName and looks its seat
// counts up into the state. A section whose name equals the text wins;
// otherwise the first section, in order, whose name begins with it.
AircraftChoice ChooseAircraft(LoadState& state, IniReader& reader, const std::string& chosen);

}  // namespace balvestra
