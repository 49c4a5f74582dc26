#pragma once

#include <optional>
#include <string_view>

namespace balvestra {

// Where How To Use.txt explains each window: the title of a heading, as
// written after its number.
inline constexpr std::string_view kHelpQuickStart = "Quick start";
inline constexpr std::string_view kHelpLoadProfiles = "Load profiles";
inline constexpr std::string_view kHelpEntryLine = "Putting the payload into aircraft.cfg";
inline constexpr std::string_view kHelpLoadSheet =
    "The load sheet: the payload over the aircraft's own stations";
inline constexpr std::string_view kHelpStationsFromFile = "Stations from the aircraft's file";

// The line (from 0) of the heading `title` in the text: a line reading the
// title, after a number such as "8. " or none, underlined by a line of "-" or
// "=". Nothing when the text has no such heading (the table of contents,
// which is not underlined, never counts).
std::optional<int> HeadingLine(std::string_view text, std::string_view title);

}  // namespace balvestra
