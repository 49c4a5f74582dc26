#pragma once

#include <filesystem>

#include "config/IniReader.h"
#include "core/LoadState.h"
#include "core/Toolkit.h"

namespace balvestra {

// The configuration file sits in the program's own directory.
std::filesystem::path ConfigFilePath(const std::filesystem::path& programDirectory);

// A value keeps at most 50 characters: the lookup gets a buffer of 51.
inline constexpr std::size_t kConfigBufferSize = 51;

// A NumOfAircraft beyond what any real file holds must not hang the program:
// at most this many entries are listed, and a message says so.
inline constexpr int kMaxListedAircraft = 10000;

struct ConfigContext {
  IniReader& reader;
  IMessageBox& messages;
  IProgram& program;
};

// Looks up ConfigSection / ConfigKey of the state and leaves the value in
// ConfigValue. A key present with an empty value shows "Error loading data
// from Configs.ini" and ends the program; then it returns false and the caller
// must stop at once.
bool ReadConfig(LoadState& state, ConfigContext& context);

// Fills the combo box with the Name of sections 1..NumOfAircraft, in section
// order. A count that is not a number (most often: the file is missing) shows
// one message naming the file and lists nothing.
void ListAircraft(LoadState& state, ConfigContext& context, IComboBox& cboAircraft);

enum class ChooseOutcome {
  Matched,      // seat texts replaced, txtPasNum shows their sum
  NoMatch,      // no section has that name; seats and txtPasNum unchanged
  ConfigError,  // the file or its count is broken; a message was shown
  Ended,        // a lookup yielded nothing and the program was ended
};

// Takes the combo box text as AircraftName and looks its seat counts up. A
// section whose name equals the text wins; otherwise the first section, in
// order, whose name begins with it.
ChooseOutcome ChooseAircraft(LoadState& state, ConfigContext& context, const IComboBox& cboAircraft,
                             ITextBox& txtPasNum);

}  // namespace balvestra
