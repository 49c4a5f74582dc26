#pragma once

#include <string_view>

namespace balvestra {

// `text` without the given characters at either end.
constexpr std::string_view Trim(std::string_view text, std::string_view characters) {
  const auto first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Blanks are spaces and tabs.
constexpr std::string_view TrimBlanks(std::string_view text) { return Trim(text, " \t"); }

}  // namespace balvestra
