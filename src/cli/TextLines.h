#pragma once

#include <string>
#include <string_view>

namespace balvestra::cli {

// The program's multi-line texts break lines with CR LF; a terminal wants LF.
std::string WithLineFeeds(std::string_view text);

}  // namespace balvestra::cli
