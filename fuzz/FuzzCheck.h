#pragma once

// Helpers shared by the fuzz targets: a broken invariant aborts (so libFuzzer
// stores the input as a crash), and a UTF-8 reading of our own that does not
// lean on the code under test.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace balvestra::fuzz {

// Prints `text` with every byte outside printable ASCII escaped.
inline void PrintEscaped(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      std::fputc(byte, stderr);
    } else {
      std::fprintf(stderr, "\\x%02X", byte);
    }
  }
}

[[noreturn]] inline void Fail(const char* invariant, std::string_view detail) {
  std::fprintf(stderr, "\nBroken invariant: %s\n  detail: \"", invariant);
  PrintEscaped(detail);
  std::fprintf(stderr, "\"\n");
  std::abort();
}

inline void Require(bool holds, const char* invariant, std::string_view detail = {}) {
  if (!holds) Fail(invariant, detail);
}

// Decodes the code point starting at `at` and moves `at` past it; nothing when
// the bytes there are not well-formed UTF-8 (stray or missing continuation
// bytes, overlong forms, surrogates, code points beyond U+10FFFF).
inline std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  at += length;
  return code;
}

inline bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!NextCodePoint(text, at)) return false;
  }
  return true;
}

// Code points of a well-formed UTF-8 text.
inline std::size_t CodePointCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8.size(); ++count) {
    if (!NextCodePoint(utf8, at)) Fail("text expected to be well-formed UTF-8", utf8);
  }
  return count;
}

// The first `count` code points of a well-formed UTF-8 text.
inline std::string_view FirstCodePoints(std::string_view utf8, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t taken = 0; taken < count && at < utf8.size(); ++taken) {
    if (!NextCodePoint(utf8, at)) Fail("text expected to be well-formed UTF-8", utf8);
  }
  return utf8.substr(0, at);
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

using balvestra::TrimBlanks;

}  // namespace balvestra::fuzz
