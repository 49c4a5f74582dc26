#pragma once

#include <ostream>
#include <string_view>

namespace balvestra::cli {

inline constexpr std::string_view kProgramName = "balvestra-cli";

// "balvestra-cli: <reason>" and a pointer to --help, on a command line that
// cannot be carried out as given.
void WriteUsageError(std::ostream& err, std::string_view reason);

}  // namespace balvestra::cli
