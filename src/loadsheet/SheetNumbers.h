#pragma once

#include <string>

namespace balvestra {

// How the sheet shows weights. The lines to paste are always in pounds, as
// the simulators read them.
enum class WeightUnit { Pounds, Kilograms };

// Whole pounds with thousands separators: "137,500", "0", "-1,250".
std::string GroupedPounds(double pounds);

// The pounds in kilograms with two decimals and thousands separators:
// "62,368.45", "0.00".
std::string GroupedKilograms(double pounds);

// "137,500 lbs" or "62,368.45 kg".
std::string WeightFigure(double pounds, WeightUnit unit);

// The pounds as a number in that unit: whole pounds, or kilograms rounded to
// two decimals.
double InUnit(double pounds, WeightUnit unit);

// A longitudinal arm in feet with two decimals: "-1.83", "0.00".
std::string ArmText(double feet);

// A CG in % MAC with one decimal: "27.4".
std::string MacText(double percent);

// A figure as written in Configs.ini: at most six decimals, no trailing
// zeros, no separators: "15", "33.3", "-2.5".
std::string FigureText(double value);

// What a figure that is not finite shows in place of a number.
inline constexpr const char* kNoFigure = "n/a";

}  // namespace balvestra
