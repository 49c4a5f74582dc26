#include "cli/AircraftFileCommands.h"

#include <optional>
#include <string>

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/FileSteps.h"
#include "aircraftfile/LoadWrite.h"
#include "aircraftfile/SheetWrites.h"
#include "aircraftfile/StationsGuess.h"
#include "cli/ExitCodes.h"
#include "cli/TextLines.h"
#include "config/IniReader.h"

namespace balvestra::cli {

int PrintStationsBlock(const CliOptions& options, std::ostream& out, std::ostream& err) {
  IniReader reader(options.configFile);
  int exitCode = kExitDone;
  const std::optional<ChosenAircraft> chosen = ChooseListed(reader, options, err, exitCode);
  if (!chosen) return exitCode;
  std::string message;
  const std::optional<AircraftFile> file = ReadAircraftFile(options.stationsFrom, message);
  if (!file) {
    err << WithLineFeeds(message) << '\n';
    return kExitLoadFailed;
  }
  const SeatCounts seats = WholeSeatCounts(chosen->state);
  const std::string block = StationsBlock(*file, seats, message);
  if (block.empty()) {
    err << WithLineFeeds(message) << '\n';
    return kExitLoadFailed;
  }
  out << block;
  return kExitDone;
}

int ApplyToFile(const BuiltLoad& load, const std::filesystem::path& file, std::ostream& err,
                std::optional<WrittenFiles>& written) {
  written.reset();
  if (const std::string reason = NothingToWriteReason(load.sheet); !reason.empty()) {
    err << reason << '\n';
    return kExitLoadFailed;
  }
  const LoadWriteResult result = ApplyLoad(file, SheetWrites(load.sheet));
  err << WithLineFeeds(result.message) << '\n';
  if (!result.written) return kExitLoadFailed;
  // A path with a line break in it is quoted and escaped: it stays on its line.
  err << "backup " << PathLineText(result.backup) << '\n';
  written = WrittenFiles{result.file, result.backup, result.layoutBackups};
  for (const std::filesystem::path& backup : result.layoutBackups) {
    err << "layout backup " << PathLineText(backup) << '\n';
  }
  return kExitDone;
}

}  // namespace balvestra::cli
