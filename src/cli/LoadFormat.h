#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/LoadBuilder.h"

namespace balvestra::cli {

// "first", "business", "coach"; "none" for a slot without a class.
std::string_view ClassName(ClassCode code);

// The seed line, the manifest, the seat distribution, the six totals of the
// window and the station_load line, in blocks separated by empty lines.
std::string FormatText(const BuiltLoad& load);

// A header and one row per placed passenger.
std::string FormatCsv(const BuiltLoad& load);

// One JSON object with the load, its passengers and its totals.
std::string FormatJson(const BuiltLoad& load);

std::string FormatLoad(const BuiltLoad& load, OutputFormat format);

// One line per aircraft: name, First, Business, Coach and maximum seats, tab-separated.
std::string FormatListing(const std::vector<ListedAircraft>& aircraft);

}  // namespace balvestra::cli
