#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace balvestra::cli {

// The aircraft --aircraft names, among the listed ones: the listed name equal
// to it (case as listed), or failing that the one name it is the beginning
// of. Nothing is picked for a name that begins several or none; `refusal`
// then says so, with the names closest to what was given.
struct AircraftPick {
  std::optional<std::string> name;
  std::string refusal;
};

AircraftPick PickAircraft(const std::vector<std::string>& listed, const std::string& asked,
                          const std::filesystem::path& configFile);

}  // namespace balvestra::cli
