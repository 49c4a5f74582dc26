#include "core/Utf8.h"

namespace balvestra {

std::string_view FirstCharacters(std::string_view utf8, std::size_t maxCharacters) {
  // A character takes at least one byte.
  if (utf8.size() <= maxCharacters) return utf8;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    if (IsUtf8Continuation(static_cast<unsigned char>(utf8[at]))) continue;
    if (characters == maxCharacters) return utf8.substr(0, at);
    ++characters;
  }
  return utf8;
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t characters = 0;
  for (const char c : utf8) {
    if (!IsUtf8Continuation(static_cast<unsigned char>(c))) ++characters;
  }
  return characters;
}

}  // namespace balvestra
