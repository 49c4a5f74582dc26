#pragma once

// A plain, slow reading of a decoded profile text, written straight from the
// lookup rules, for the fuzzer to hold the real parser against. It reads the
// text from the top for every lookup and declines texts whose meaning the
// rules leave open: a header line that does not end in its only ']', and a
// lone CR at the very end.

#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"

namespace balvestra::fuzz {

struct ModelAnswer {
  bool decided = false;              // false: the rules leave this text open
  std::optional<std::string> value;  // the value, when decided and found
};

inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

inline ModelAnswer ModelLookup(std::string_view text, std::string_view section,
                               std::string_view key) {
  if (text.ends_with('\r')) return {};
  bool inSection = false;
  bool sectionSeen = false;
  std::optional<std::string> found;
  while (!text.empty()) {
    const std::size_t lineFeed = text.find('\n');
    std::string_view line = text.substr(0, lineFeed);
    text = lineFeed == std::string_view::npos ? std::string_view{} : text.substr(lineFeed + 1);
    if (lineFeed != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);

    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || line.find(']') != line.size() - 1) return {};
      const bool matches =
          SameNameIgnoringCase(TrimBlanks(line.substr(1, line.size() - 2)), section);
      inSection = matches && !sectionSeen;
      sectionSeen = sectionSeen || matches;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || found || equals == std::string_view::npos) continue;
    if (!SameNameIgnoringCase(TrimBlanks(line.substr(0, equals)), key)) continue;
    std::string_view value = TrimBlanks(line.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    found = std::string(value);
  }
  return {.decided = true, .value = found};
}

}  // namespace balvestra::fuzz
