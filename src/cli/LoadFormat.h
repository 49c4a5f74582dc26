#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/LoadBuilder.h"
#include "sim/SimLoad.h"

namespace balvestra::cli {

// "first", "business", "coach"; "none" for a slot without a class.
std::string_view ClassName(ClassCode code);

// The seed line, the manifest, the seat distribution, the six totals of the
// window and the station_load line, in blocks separated by empty lines; for an
// aircraft with a station plan then the station lines, the zero-fuel weight,
// the CG and the warnings, weights in `units`.
std::string FormatText(const BuiltLoad& load, WeightUnit units);

// A header and one row per placed passenger.
std::string FormatCsv(const BuiltLoad& load);

// One JSON object with the load, its passengers and its totals; for an
// aircraft with a station plan also its stations, zfw, cg_arm, cg_mac and
// warnings, weights of those in `units`.
std::string FormatJson(const BuiltLoad& load, WeightUnit units,
                       const sim::SimReport* simulator = nullptr);

// Only the lines to paste: the station lines, or the single station_load line.
std::string FormatCfg(const BuiltLoad& load);

// `simulator`, when given, is what a --send did: text gets a "Simulator:"
// block at the end, json a "simulator" object; csv and cfg keep their form.
std::string FormatLoad(const BuiltLoad& load, OutputFormat format, WeightUnit units,
                       const sim::SimReport* simulator = nullptr);

// The "Simulator:" block: an empty line, the simulator and its address, each
// station's weight read back beside Balvestra's, the flight model's total
// weight and CG beside the sheet's ZFW and CG, and a "Warning: ..." line each
// ("Nothing was sent." in place of the figures when nothing was: the reason
// is told on the error output).
std::string SimulatorText(const sim::SimReport& report, const LoadSheet& sheet, WeightUnit units);

// One line per aircraft: name, First, Business, Coach and maximum seats, tab-separated.
std::string FormatListing(const std::vector<ListedAircraft>& aircraft);

}  // namespace balvestra::cli
