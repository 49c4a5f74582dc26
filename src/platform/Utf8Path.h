#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace balvestra::platform {

// Paths to and from UTF-8 text (a --config argument, a message naming a file).
// A plain std::string would go through the ANSI code page on Windows and lose
// every character outside it.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace balvestra::platform
