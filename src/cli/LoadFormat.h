#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/LoadBuilder.h"
#include "sim/SimLoad.h"

namespace balvestra::cli {

// "first", "business", "coach"; "none" for a slot without a class.
std::string_view ClassName(std::optional<SeatClass> seatClass);

// The seed line, the manifest, the seat distribution, the six totals of the
// window and the lines to paste (the station lines of an aircraft with
// stations, else the one station_load line: never both, so that pasting all
// of them loads the payload once), in blocks separated by empty lines; for an
// aircraft with a station plan then the zero-fuel weight, the CG and the
// warnings, weights in `units`.
std::string FormatText(const BuiltLoad& load, WeightUnit units);

// A header and one row per placed passenger, the weights in `units`: the
// columns end in _lbs or _kg.
std::string FormatCsv(const BuiltLoad& load, WeightUnit units);

// One JSON object: "units" first, then the load, its passengers, its totals,
// "station_load" (the one line; null when the stations take the load) and the
// aircraft's "limits"; for an aircraft with a station plan also its stations
// (each with its name, arm and max), zfw, cg_arm, cg_mac and warnings; after
// --apply, "written" (null when nothing was); after --send, "simulator".
// Weights in `units`.
std::string FormatJson(const BuiltLoad& load, WeightUnit units,
                       const std::optional<std::optional<WrittenFiles>>& written = std::nullopt,
                       const sim::SimReport* simulator = nullptr);

// Only the lines to paste: the station lines, or the single station_load line.
std::string FormatCfg(const BuiltLoad& load);

// `simulator`, when given, is what a --send did: text gets a "Simulator:"
// block at the end, json a "simulator" object; csv and cfg keep their form.
std::string FormatLoad(const BuiltLoad& load, OutputFormat format, WeightUnit units,
                       const std::optional<std::optional<WrittenFiles>>& written = std::nullopt,
                       const sim::SimReport* simulator = nullptr);

// The "Simulator:" block: an empty line, the simulator and its address, each
// station's weight read back beside Balvestra's, the flight model's total
// weight and CG beside the sheet's ZFW and CG, and a "Warning: ..." line each
// ("Nothing was sent." in place of the figures when nothing was: the reason
// is told on the error output).
std::string SimulatorText(const sim::SimReport& report, const LoadSheet& sheet, WeightUnit units);

// text: one line per aircraft: name, First, Business, Coach and maximum
// seats, tab-separated. csv: a header and a row each, with "plan" true or
// false. json: {"aircraft": [...]}, each with its seats and "plan".
std::string FormatListing(const std::vector<ListedAircraft>& aircraft,
                          OutputFormat format = OutputFormat::Text);

}  // namespace balvestra::cli
