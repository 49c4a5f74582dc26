#include "config/IniText.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace balvestra {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Windows-1252 for 0x80..0x9F. The five bytes Windows leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number,
// as Windows itself converts them.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the well-formed UTF-8 sequence starting at `at`, 0 when there is
// none (stray continuation byte, overlong form, surrogate, beyond U+10FFFF,
// cut off at the end).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondMin = 0xA0;  // overlong
    if (lead == 0xED) secondMax = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondMin = 0x90;  // overlong
    if (lead == 0xF4) secondMax = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  if (byte(at + 1) < secondMin || byte(at + 1) > secondMax) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsUtf8Continuation(byte(at + i))) return 0;
  }
  return length;
}

// Files are mostly ASCII: eight bytes at a time are checked for a set high bit.
std::size_t AsciiRunLength(std::string_view text, std::size_t at) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  const std::size_t start = at;
  for (std::uint64_t word = 0; text.size() - at >= sizeof word; at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at - start;
}

// Where the first byte that is not part of well-formed UTF-8 is; npos when
// there is none.
std::size_t FirstInvalidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    at += AsciiRunLength(text, at);
    if (at == text.size()) break;
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

// Writes the UTF-8 form of `code` at `out`; returns the end of it.
char* PutUtf8(char* out, char32_t code) {
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code >> 6));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code >> 12));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code >> 18));
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t code) {
  char bytes[4];
  out.append(bytes, PutUtf8(bytes, code));
}

void AppendWindows1252(std::string& text, std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else if (byte < 0xA0) {
      AppendUtf8(text, kCp1252High[byte - 0x80]);
    } else {
      AppendUtf8(text, byte);
    }
  }
}

// Decodes line by line, from the line holding the first byte that is not
// UTF-8 (`firstInvalid`); the lines before it are UTF-8 and copied whole.
std::string DecodeLineByLine(std::string_view bytes, std::size_t firstInvalid) {
  const std::size_t lineFeed = bytes.rfind('\n', firstInvalid);
  std::size_t at = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
  std::string text;
  // Most bytes of a foreign line are ASCII still; the rest grows as needed.
  text.reserve(bytes.size() + (bytes.size() - at) / 2);
  text.append(bytes.substr(0, at));
  while (at < bytes.size()) {
    const auto* found =
        static_cast<const char*>(std::memchr(bytes.data() + at, '\n', bytes.size() - at));
    const std::size_t end = found == nullptr ? bytes.size() : found - bytes.data() + 1;
    const std::string_view line = bytes.substr(at, end - at);
    if (FirstInvalidUtf8(line) == std::string_view::npos) {
      text.append(line);
    } else {
      AppendWindows1252(text, line);
    }
    at = end;
  }
  return text;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto unitAt = [&](std::size_t index) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[2 * index]);
    const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  // A unit takes at most three bytes of UTF-8, a pair of them four, a byte
  // left over three.
  std::string text(bytes.size() / 2 * 3 + 3, '\0');
  char* out = text.data();
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = unitAt(i);
    if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
      out = PutUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      out = PutUtf8(out, kReplacement);
    } else {
      out = PutUtf8(out, unit);
    }
  }
  if (bytes.size() % 2 != 0) out = PutUtf8(out, kReplacement);
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

// The text when the bytes need decoding; nothing when they are UTF-8
// throughout, left in `bytes` without their byte-order mark.
std::optional<std::string> DecodeUnlessUtf8(std::string_view& bytes) {
  if (bytes.starts_with(kUtf16LeBom)) return FromUtf16(bytes.substr(kUtf16LeBom.size()), false);
  if (bytes.starts_with(kUtf16BeBom)) return FromUtf16(bytes.substr(kUtf16BeBom.size()), true);
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  const std::size_t firstInvalid = FirstInvalidUtf8(bytes);
  if (firstInvalid == std::string_view::npos) return std::nullopt;
  return DecodeLineByLine(bytes, firstInvalid);
}

}  // namespace

std::string DecodeIniText(std::string_view bytes) {
  std::optional<std::string> decoded = DecodeUnlessUtf8(bytes);
  return decoded ? std::move(*decoded) : std::string(bytes);
}

bool IsUtf8Text(std::string_view bytes) {
  return FirstInvalidUtf8(bytes) == std::string_view::npos;
}

std::string DecodeWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 2);
  AppendWindows1252(text, bytes);
  return text;
}

std::string DecodeIniText(std::string&& bytes) {
  std::string_view view = bytes;
  if (std::optional<std::string> decoded = DecodeUnlessUtf8(view)) return std::move(*decoded);
  bytes.erase(0, bytes.size() - view.size());
  return std::move(bytes);
}

}  // namespace balvestra
