#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/IniReader.h"
#include "core/LoadState.h"

namespace balvestra {

// A NumOfAircraft beyond what any real file holds must not hang the program:
// at most this many entries are listed, and a message says so.
inline constexpr int kMaxListedAircraft = 10000;

// A key present with an empty value: nothing can be read from it, and the
// program shows kConfigLoadErrorText and ends.
struct EmptyValue {
  std::string section;
  std::string key;
};

// The aircraft names of Configs.ini, for the aircraft box.
struct AircraftListing {
  std::vector<std::string> names;  // Name of sections 1..NumOfAircraft, in order
  // To show after the names are listed, in order (title "Balvestra", OK).
  std::vector<std::string> messages;
  // Set when a value could not be read; the names read before it are listed.
  std::optional<EmptyValue> emptyValue;
};

// Lists the Name of sections 1..NumOfAircraft in section order. A count that
// is not a number (most often: the file is missing) gives one message naming
// the file and no names.
AircraftListing ListAircraft(IniReader& reader);

enum class ChooseOutcome {
  Matched,      // seat texts replaced; `maximum` is their sum
  NoMatch,      // no section has that name (any more): the seats are cleared
  ConfigError,  // the file or its count is broken; a message says what
  Ended,        // a lookup yielded nothing: `emptyValue` says where
};

struct AircraftChoice {
  ChooseOutcome outcome = ChooseOutcome::NoMatch;
  // To show, in order: what is wrong with the file, or with the aircraft's
  // seat counts (which are used all the same), or that it is no longer there.
  std::vector<std::string> messages;
  std::string maximum;  // "Max # of passengers:": their sum when Matched, else ""
  // When Matched: the aircraft's section ("3") and its Name as listed, where
  // the rest of its keys (a station plan) are read.
  std::string section;
  std::string name;
  std::optional<EmptyValue> emptyValue;
};

// Takes `chosen` (the aircraft box's text) as AircraftName and looks its seat
// counts up into the state. A section whose name equals the text wins;
// otherwise the first section, in order, whose name begins with it. When no
// section has that name the seat texts are cleared, so that no load is built
// on the seats of another type.
AircraftChoice ChooseAircraft(LoadState& state, IniReader& reader, const std::string& chosen);

// An aircraft name as listed: control characters (a tab, a lone CR, ...) read
// as blanks, so that a name always stays on its line and in its column.
std::string ListedName(std::string name);

}  // namespace balvestra
