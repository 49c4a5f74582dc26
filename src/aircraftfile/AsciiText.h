#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace balvestra::ascii {

// Small text helpers for the aircraft's files, whose keys and names compare
// by ASCII letters only. Their trims are core/Text.h's TrimBlanks.

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

inline std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = Lower(c);
  return lowered;
}

}  // namespace balvestra::ascii
