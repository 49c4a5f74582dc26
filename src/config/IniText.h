#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Utf8.h"

namespace balvestra {

// Turns the bytes of a INI file into UTF-8 text:
//  - a file that begins with a UTF-16 byte-order mark (FF FE little-endian,
//    FE FF big-endian), as editors save "Unicode", is read as UTF-16; an
//    unpaired surrogate, and an odd byte at the end, become U+FFFD;
//  - otherwise a UTF-8 byte-order mark is skipped, and each line is decoded
//    by itself: a line that is valid UTF-8 is kept, any other line is read as
//    Windows-1252 (what older editors on Windows save), so that one foreign
//    byte, in a comment say, changes nothing but its own line. A line ends
//    after its LF.
std::string DecodeIniText(std::string_view bytes);
// The same, reusing the buffer when the bytes are already UTF-8 throughout.
std::string DecodeIniText(std::string&& bytes);
// Whether the bytes are well-formed UTF-8 throughout.
bool IsUtf8Text(std::string_view bytes);
// Windows-1252 bytes as UTF-8, whatever they are (for parts of a file whose
// encoding was decided for the whole file).
std::string DecodeWindows1252(std::string_view bytes);

}  // namespace balvestra
