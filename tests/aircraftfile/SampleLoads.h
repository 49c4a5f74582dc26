#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AircraftSamples.h"
#include "aircraftfile/StationsPatch.h"

namespace balvestra::samples {

// A plan line and the load sheet's line to paste for it.
inline StationWrite Planned(const std::string& planLine, double pounds) {
  return {planLine, WithWeight(*ParseStationLine(planLine), pounds)};
}

// A load for the stations of kMsfs, and that file as it is to be after it.
inline const std::vector<StationWrite> kMsfsWrites = {
    Planned("station_load.0 = \"170, 31.5, -1.6, 2.1, TT:MENU.PAYLOAD.PILOT, 1\"", 190),
    Planned("Station_Load.2 = 0, 20.5, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0 ; rows 1-3", 2040),
    Planned("station_load.3   =   0.000 ,  5.0, 0.0, 3.0, Forward economy, 0", 5712),
    Planned("station_load.4 = 0, -12.0, 0.0, 3.0, Aft economy, 0 // rows 14-26", 5541),
    Planned("station_load.7 = 0, -20.0, 0.0, -3.0, Aft hold, 0", 931),
};

inline std::string MsfsAfter(std::string_view original) {
  std::string text = Replaced(original, "station_load.0 = \"170,", "station_load.0 = \"190,");
  text = Replaced(text, "Station_Load.2 = 0,", "Station_Load.2 = 2040,");
  text = Replaced(text, "station_load.3   =   0.000 ,", "station_load.3   =   5712.000 ,");
  text = Replaced(text, "station_load.4 = 0,", "station_load.4 = 5541,");
  return Replaced(text, "station_load.7 = 0,", "station_load.7 = 931,");
}

// layout.json of a package holding a flight_model.cfg of kMsfs's size.
inline std::string PackageLayout(std::string_view path) {
  return "{\n  \"content\": [\n    {\n      \"path\": \"" + std::string(path) +
         "\",\n      \"size\": " + std::to_string(kMsfs.size()) +
         ",\n      \"date\": 133500000000000000\n    },\n    {\n      \"path\": "
         "\"manifest.json\",\n"
         "      \"size\": 512,\n      \"date\": 133500000000000000\n    }\n  ]\n}\n";
}

}  // namespace balvestra::samples
