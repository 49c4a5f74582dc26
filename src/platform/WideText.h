#pragma once

#include <string>
#include <string_view>

// Windows' wide (UTF-16) texts as UTF-8: system messages, the command line.
// Only the Windows implementation files use it; WideTextWindows.cpp holds it.
namespace balvestra::platform {

// Unpaired surrogates become U+FFFD; empty when the system cannot convert.
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace balvestra::platform
