#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config/IniReader.h"

namespace balvestra {

// The configuration file sits in the program's own directory.
std::filesystem::path ConfigFilePath(const std::filesystem::path& programDirectory);

// A value keeps at most 50 characters: the lookup gets a buffer of 51.
inline constexpr std::size_t kConfigBufferSize = 51;

// The aircraft sections are named by their number: "1", "2", ...
std::string SectionName(int number);

// The value of `key` in `section`, with the spaces around it removed and at
// most 50 characters long. A missing file, section or key yields the file's
// path (its first 50 characters). Nothing when the key is present with an
// empty value: the caller then shows kConfigLoadErrorText and ends the program.
std::optional<std::string> ReadConfig(IniReader& reader, std::string_view section,
                                      std::string_view key);

}  // namespace balvestra
