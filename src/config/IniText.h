#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Utf8.h"

namespace balvestra {

// Turns the bytes of a INI file into UTF-8 text: a UTF-8 byte-order mark
// is skipped, bytes that are valid UTF-8 are kept, anything else is read as
// Windows-1252 (what older editors on Windows save).
std::string DecodeIniText(std::string_view bytes);
// The same, reusing the buffer when the bytes are already UTF-8.
std::string DecodeIniText(std::string&& bytes);
// Whether the bytes are well-formed UTF-8 throughout.
bool IsUtf8Text(std::string_view bytes);
// Windows-1252 bytes as UTF-8, whatever they are (for parts of a file whose
// encoding was decided for the whole file).
std::string DecodeWindows1252(std::string_view bytes);

}  // namespace balvestra
