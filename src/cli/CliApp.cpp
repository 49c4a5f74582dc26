#include "cli/CliApp.h"

#include <optional>
#include <system_error>

#include "cli/AircraftFileCommands.h"
#include "cli/CliOptions.h"
#include "cli/ExitCodes.h"
#include "cli/LoadBuilder.h"
#include "cli/LoadFormat.h"
#include "cli/SheetPdf.h"
#include "cli/SimCommands.h"
#include "config/ConfigLookup.h"
#include "config/FirstStart.h"
#include "http/HttpClient.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

namespace balvestra::cli {

std::filesystem::path DefaultConfigFile(const char* argv0) {
  return ConfigFilePath(platform::ProgramFolder(argv0));
}

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv, out, err);
  if (!parsed.options) return parsed.exitCode;
  CliOptions options = *parsed.options;
  // The one place the command line reaches the real disk; everything below
  // takes it as a parameter.
  FileSystem& files = SystemFileSystem();
  if (options.configFile.empty()) {
    options.configFile = DefaultConfigFile(argc > 0 ? argv[0] : "");
    // A fresh portable folder gets its Configs.ini from the shipped list.
    const std::filesystem::path folder = options.configFile.parent_path();
    const Result<FirstStartOutcome> provided = ProvideConfigFile(folder, files);
    if (!provided) err << provided.message() << '\n';
  }
  // A missing key reads as the file's path: a relative one could read as a
  // number ("--config 250").
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(options.configFile, error);
  if (!error) options.configFile = std::move(absolute);

  if (options.list) {
    const ListingResult listing = ListCatalogue(options, files, err);
    if (listing.exitCode != kExitDone) return listing.exitCode;
    out << FormatListing(listing.aircraft, options.format);
    return kExitDone;
  }
  if (options.stationsFromSim) {
    http::SocketHttpTransport transport(options.stationsFromSim->host,
                                        options.stationsFromSim->port);
    return PrintSimStationsBlock(options, files, transport, out, err);
  }
  if (!options.stationsFrom.empty()) return PrintStationsBlock(options, files, out, err);
  const LoadResult result = BuildLoad(options, files, err);
  if (!result.load) return result.exitCode;
  const BuiltLoad& load = *result.load;
  const bool refused = options.strict && load.warned;
  // The send and the file come first: what they did is part of the text and
  // the json.
  std::optional<sim::SimReport> simulator;
  bool sendFailed = false;
  if (options.send) {
    if (refused) {
      err << "Nothing was sent: the load has warnings (--strict).\n";
    } else {
      http::SocketHttpTransport transport(options.send->host, options.send->port);
      simulator = SendToSimulator(load, *options.send, transport, err, options.boardMinutes,
                                  options.deboard);
      sendFailed = !simulator || simulator->Failed();
    }
  }
  int applied = kExitDone;
  std::optional<std::optional<WrittenFiles>> written;
  if (!options.applyTo.empty()) {
    written.emplace();
    if (refused) {
      err << "Nothing was written: the load has warnings (--strict).\n";
    } else {
      applied = ApplyToFile(load, options.applyTo, files, err, *written);
    }
  }
  out << FormatLoad(load, options.format, options.units, written,
                    simulator ? &*simulator : nullptr);
  out.flush();
  if (simulator && (options.format == OutputFormat::Csv || options.format == OutputFormat::Cfg)) {
    err << SimulatorText(*simulator, result.load->sheet, options.units);
  }
  // csv rows have no place for the seed; a clock seed is still worth knowing
  // to repeat the load.
  if (options.format == OutputFormat::Csv && !options.seed) err << "seed " << load.seed << '\n';
  if (!options.pdf.empty()) {
    const int pdfWritten = WriteSheetPdf(load, options.units, options.pdf, files, err);
    if (pdfWritten != kExitDone) return pdfWritten;
  }
  if (refused) return kExitWarned;
  if (applied != kExitDone) return applied;
  return sendFailed ? kExitLoadFailed : kExitDone;
}

}  // namespace balvestra::cli
