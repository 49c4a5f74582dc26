#pragma once

#include <string>
#include <string_view>

namespace balvestra {

// UTF-8 text in the Windows-1252 bytes of the PDF's WinAnsiEncoding, which
// the standard fonts show: ASCII and Latin-1 as they are, the typographic
// characters of 0x80-0x9F (€ ‚ „ … – — ‘ ’ “ ” • ™ Š Œ Ž ...) at their
// places, and '?' for a control character, a character it has no place for
// or a byte that is not UTF-8.
std::string WinAnsiText(std::string_view utf8);

}  // namespace balvestra
