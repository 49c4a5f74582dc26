#pragma once

#include <optional>
#include <ostream>

#include "aircraftfile/StationsGuess.h"
#include "cli/CliOptions.h"
#include "cli/LoadBuilder.h"
#include "platform/FileSystem.h"

namespace balvestra::cli {

// --stations-from FILE --aircraft NAME: prints the StationK= block guessed
// from the file for the aircraft's seats, for the user to review and paste
// into its section of Configs.ini (nothing writes Configs.ini). The exit
// status; the reason for a failure goes to `err`.
int PrintStationsBlock(const CliOptions& options, FileSystem& files, std::ostream& out,
                       std::ostream& err);

// Where a guess came from: the file read, or a running simulator's stations.
struct GuessSource {
  std::optional<std::filesystem::path> file;
  std::string simulator;  // "FlightGear" when it came from one, and its address
  std::string address;
};

// --stations-from's json: the guess as data, what the block says, for
// scripts: "aircraft", "file" (null for a simulator, which then has
// "simulator": name and address), "seats", "stations", "figures", "notes",
// "block".
std::string GuessJson(const StationsGuess& guess, const std::string& aircraft,
                      const GuessSource& source);

// --apply FILE: writes the load's station lines into the file, the safe way.
// What was done goes to `err`, the backup's path on a line of its own
// ("backup PATH"); kExitLoadFailed when nothing was written. `written` gets
// what was written.
int ApplyToFile(const BuiltLoad& load, const std::filesystem::path& file, FileSystem& files,
                std::ostream& err, std::optional<WrittenFiles>& written);

}  // namespace balvestra::cli
