#pragma once

#include <optional>
#include <ostream>

#include "cli/CliOptions.h"
#include "cli/LoadBuilder.h"
#include "http/HttpClient.h"
#include "platform/FileSystem.h"
#include "sim/SimLoad.h"
#include "sim/SimTarget.h"

namespace balvestra::cli {

// --send: the load's station weights sent into the running simulator and read
// back through `transport`. Nothing, with the reason on `err`, when the load
// has no stations to send. The report's refusals and its error, if any, go to
// `err` as well; the caller prints the rest beside the load.
// With `boardMinutes` or `deboard` the load goes in steps (sim/Boarding.h),
// each step told on `err`; the report is the last step's, or the one that
// failed.
std::optional<sim::SimReport> SendToSimulator(const BuiltLoad& load, const sim::SimTarget& target,
                                              http::HttpTransport& transport, std::ostream& err,
                                              std::optional<double> boardMinutes = std::nullopt,
                                              bool deboard = false);

// --stations-from flightgear[:HOST:PORT] --aircraft NAME: a StationK= block
// made from the running aircraft's payload stations, for the aircraft's
// section of Configs.ini. The exit status.
int PrintSimStationsBlock(const CliOptions& options, FileSystem& files,
                          http::HttpTransport& transport, std::ostream& out, std::ostream& err);

}  // namespace balvestra::cli
