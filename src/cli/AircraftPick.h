#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Result.h"

namespace balvestra::cli {

// The aircraft --aircraft names, among the listed ones: the listed name equal
// to it (case as listed), or failing that the one name it is the beginning
// of. Nothing is picked for a name that begins several or none; the error
// then says so, with the names closest to what was given.
Result<std::string> PickAircraft(const std::vector<std::string>& listed, const std::string& asked,
                                 const std::filesystem::path& configFile);

}  // namespace balvestra::cli
