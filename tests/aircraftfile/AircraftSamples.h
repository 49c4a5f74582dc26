#pragma once

#include <string>
#include <string_view>

namespace balvestra::samples {

// Files shaped like the ones aircraft ship with, made up for the tests.

// aircraft.cfg of FSX / Prepar3D: four fields per station, names given as
// station_name.N.
inline constexpr std::string_view kFsx =
    "[fltsim.0]\n"
    "title=Balvestra Test Twin 700\n"
    "sim=Test_Twin\n"
    "model=\n"
    "texture=\n"
    "\n"
    "[VERSION]\n"
    "major=1\n"
    "minor=0\n"
    "\n"
    "[WEIGHT_AND_BALANCE]\n"
    "max_gross_weight = 174200\n"
    "empty_weight = 91300\n"
    "reference_datum_position = 0.0, 0.0, 0.0\n"
    "empty_weight_CG_position = -5.0, 0.0, 0.0\n"
    "max_number_of_stations = 50\n"
    "\n"
    "station_load.0 = 170.0, 48.0, -1.5, 2.0\n"
    "station_load.1 = 170.0, 48.0, 1.5, 2.0\n"
    "station_load.2 = 0.0, 30.0, 0.0, 0.0\n"
    "station_load.3 = 0.0, 5.0, 0.0, 0.0\n"
    "station_load.4 = 0.0, -25.0, 0.0, 0.0\n"
    "station_load.5 = 0.0, 18.0, 0.0, -4.0\n"
    "station_load.6 = 0.0, -30.0, 0.0, -4.0\n"
    "\n"
    "station_name.0 = \"Pilot\"\n"
    "station_name.1 = \"First Officer\"\n"
    "station_name.2 = \"Business Class\"\n"
    "station_name.3 = \"Economy Forward\"\n"
    "station_name.4 = \"Economy Aft\"\n"
    "station_name.5 = \"Forward Cargo (max: 4650lb/2110kg)\"\n"
    "station_name.6 = \"Aft Cargo (max: 6300lb/2857kg)\"\n"
    "\n"
    "[FUEL]\n"
    "Center1 = -4.0, 0.0, 0.0, 4300.0, 0.0\n"
    "LeftMain = -6.0, -10.0, 0.0, 1500.0, 0.0\n"
    "RightMain = -6.0, 10.0, 0.0, 1500.0, 0.0\n"
    "fuel_type = 2\n"
    "\n"
    "[flight_tuning]\n"
    "cruise_lift_scalar = 1.0\n"
    "parasite_drag_scalar = 1.0\n";

// flight_model.cfg of Microsoft Flight Simulator: name and type code on each
// station line, comments of both kinds, quoted and bare forms.
inline constexpr std::string_view kMsfs =
    "[VERSION]\n"
    "major = 1\n"
    "minor = 0\n"
    "\n"
    "[weight_and_balance]\n"
    "max_gross_weight = 79000 ; (pounds)\n"
    "empty_weight = 42000 ; (pounds)\n"
    "reference_datum_position = 0, 0, 0 ; (feet) distance from the reference position\n"
    "empty_weight_CG_position = -2.1, 0, 0.4 ; (feet)\n"
    "max_number_of_stations = 50\n"
    "; crew\n"
    "station_load.0 = \"170, 31.5, -1.6, 2.1, TT:MENU.PAYLOAD.PILOT, 1\"\n"
    "station_load.1 = \"170, 31.5, 1.6, 2.1, TT:MENU.PAYLOAD.COPILOT, 2\"\n"
    "// cabin, front to back\n"
    "Station_Load.2 = 0, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0 ; rows 1-3\n"
    "station_load.3   =   0.000 ,  5.0, 0.0, 3.0, Forward economy, 0\n"
    "station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0 // rows 14-26\n"
    "station_load.5 = 0, -26.0, 0.0, 3.0, TT:MENU.PAYLOAD.ATTENDANT, 0\n"
    "station_load.6 = 0, 18.0, 0.0, -3.0, Forward hold (max 2000 lbs), 0\n"
    "station_load.7 = 0, -20.0, 0.0, -3.0, Aft hold, 0\n"
    ";station_load.8 = 0, -30.0, 0.0, 0.0, Galley, 0\n"
    "\n"
    "[CONTACT_POINTS]\n"
    "static_pitch = 0.5\n"
    "\n"
    "[FUEL]\n"
    "fuel_type = 2\n"
    "\n"
    "[FLIGHT_TUNING]\n"
    "cruise_lift_scalar = 1.0\n";

inline std::string WithCrLf(std::string_view text) {
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

inline std::string WithBom(std::string_view text) { return "\xEF\xBB\xBF" + std::string(text); }

// `text` with every `from` replaced by `to`.
inline std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  for (std::size_t at = result.find(from); at != std::string::npos;
       at = result.find(from, at + to.size())) {
    result.replace(at, from.size(), to);
  }
  return result;
}

}  // namespace balvestra::samples
