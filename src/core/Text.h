#pragma once

#include <string_view>

namespace balvestra {

// The trims of the program's readers. Each reader keeps the set of characters
// it always trimmed: blanks (spaces and tabs) for most, line ends too for the
// station plan, every control character for the flight plan's XML texts.

inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";

// `text` without the given characters at its end.
constexpr std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  const auto last = text.find_last_not_of(characters);
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// `text` without the given characters at either end. What is left of a text
// made of them only is empty and sits at the text's end.
constexpr std::string_view Trim(std::string_view text, std::string_view characters) {
  const auto first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Blanks are spaces and tabs. The same as Trim(text, kBlanks), written out:
// the INI reader trims every key and value of files of millions of lines,
// and a search of the set for each character costs it a third more time.
constexpr std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// `text` without the characters up to the space (bytes 0 to 32) at either end.
constexpr std::string_view TrimControlsAndSpaces(std::string_view text) {
  const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace balvestra
