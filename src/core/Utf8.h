#pragma once

#include <cstddef>
#include <string_view>

namespace balvestra {

// A byte that continues a multi-byte UTF-8 character.
constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The first `maxCharacters` characters of a UTF-8 text, never cut inside a
// multi-byte character.
std::string_view FirstCharacters(std::string_view utf8, std::size_t maxCharacters);

// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

}  // namespace balvestra
