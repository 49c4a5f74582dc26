// Fuzzes the INI file reading. Input layout: byte 0 is the length of the
// section name, byte 1 the length of the key name; the key is taken from the
// very end of the input, the section from just before it, and everything in
// between is the file content. Lengths beyond what is there are cut.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FuzzCheck.h"
#include "IniModel.h"
#include "config/IniFile.h"
#include "config/IniReader.h"
#include "config/IniText.h"

namespace {

namespace fs = std::filesystem;
using balvestra::fuzz::CodePointCount;
using balvestra::fuzz::FirstCodePoints;
using balvestra::fuzz::IsBlank;
using balvestra::fuzz::IsWellFormedUtf8;
using balvestra::fuzz::Require;

// What the program asks for: a 51-character buffer keeps 50 characters.
constexpr std::size_t kBufferSize = 51;

struct Input {
  std::string_view file;
  std::string_view section;
  std::string_view key;
  std::size_t otherBufferSize = 1;
};

Input Split(std::string_view data) {
  Input input;
  if (data.size() < 2) {
    input.file = data;
    return input;
  }
  const auto sectionLength = static_cast<std::uint8_t>(data[0]);
  const auto keyLength = static_cast<std::uint8_t>(data[1]);
  input.otherBufferSize = 1 + (sectionLength * 31u + keyLength) % 80;
  data.remove_prefix(2);
  const std::size_t key = std::min<std::size_t>(keyLength, data.size());
  input.key = data.substr(data.size() - key);
  data.remove_suffix(key);
  const std::size_t section = std::min<std::size_t>(sectionLength, data.size());
  input.section = data.substr(data.size() - section);
  data.remove_suffix(section);
  input.file = data;
  return input;
}

// One scratch file per process, removed when the process ends.
class ScratchFile final {
 public:
  ScratchFile()
      : folder_(fs::temp_directory_path() / ("balvestra-fuzz-" + std::to_string(::getpid()))),
        path_(folder_ / "Configs.ini") {
    std::error_code error;
    fs::create_directories(folder_, error);
    Require(!error, "the scratch folder can be made", folder_.string());
  }
  ~ScratchFile() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const fs::path& Write(std::string_view bytes) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(static_cast<bool>(out), "the scratch file can be written", path_.string());
    return path_;
  }

 private:
  fs::path folder_;
  fs::path path_;
};

std::string SwapAsciiCase(std::string_view text) {
  std::string swapped(text);
  for (char& c : swapped) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return swapped;
}

// A name that reads back unchanged when written into a header or a key line.
bool IsPlainName(std::string_view name) {
  if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return c >= 0x20 && c < 0x7F && c != '[' && c != ']' && c != '=' && c != ';';
  });
}

std::optional<std::string> Owned(std::optional<std::string_view> value) {
  if (!value) return std::nullopt;
  return std::string(*value);
}

std::vector<std::string_view> SplitAtLineFeeds(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0;;) {
    const std::size_t lineFeed = text.find('\n', at);
    lines.push_back(text.substr(at, lineFeed - at));
    if (lineFeed == std::string_view::npos) return lines;
    at = lineFeed + 1;
  }
}

// UTF-16 of a well-formed UTF-8 text, in the byte order given.
std::string EncodeUtf16(std::string_view utf8, bool bigEndian) {
  std::string bytes;
  const auto put = [&](char32_t unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  };
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t code = *balvestra::fuzz::NextCodePoint(utf8, at);
    if (code < 0x10000) {
      put(code);
    } else {
      put(0xD800 + ((code - 0x10000) >> 10));
      put(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return bytes;
}

// A file with a UTF-16 byte-order mark: what it holds read back exactly,
// unless it is broken (an odd byte, an unpaired surrogate), which shows.
void CheckUtf16Decoding(std::string_view body, bool bigEndian, const std::string& text) {
  if (EncodeUtf16(text, bigEndian) == body) return;
  Require(text.find("\xEF\xBF\xBD") != std::string::npos,
          "UTF-16 that does not read back exactly holds a replacement character", text);
}

// Any other file: each line by itself is kept when it is UTF-8, and is read
// as Windows-1252 (one character per byte, ASCII kept) when it is not.
void CheckLineDecoding(std::string_view body, const std::string& text) {
  const std::vector<std::string_view> before = SplitAtLineFeeds(body);
  const std::vector<std::string_view> after = SplitAtLineFeeds(text);
  Require(before.size() == after.size(), "decoding keeps every line feed", body);
  const auto ascii = [](std::string_view s) {
    std::string kept;
    for (const char c : s) {
      if (static_cast<unsigned char>(c) < 0x80) kept += c;
    }
    return kept;
  };
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (IsWellFormedUtf8(before[i])) {
      Require(after[i] == before[i], "a UTF-8 line is kept as it is", before[i]);
    } else {
      Require(CodePointCount(after[i]) == before[i].size(),
              "a Windows-1252 line has one character per byte", before[i]);
      Require(ascii(after[i]) == ascii(before[i]), "a Windows-1252 line keeps its ASCII",
              before[i]);
    }
  }
}

void CheckDecoding(std::string_view bytes, const std::string& text, std::size_t cut) {
  Require(IsWellFormedUtf8(text), "the decoded text is well-formed UTF-8", bytes);
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    CheckUtf16Decoding(bytes.substr(2), bytes[0] == '\xFE', text);
  } else {
    std::string_view body = bytes;
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    CheckLineDecoding(body, text);
  }

  const std::string_view first = balvestra::FirstCharacters(text, cut);
  Require(first == FirstCodePoints(text, cut), "FirstCharacters takes whole characters", text);
  Require(balvestra::CharacterCount(text) == CodePointCount(text),
          "CharacterCount counts code points", text);
  // Undecoded bytes must at least be cut safely.
  const std::string_view rawFirst = balvestra::FirstCharacters(bytes, cut);
  Require(bytes.starts_with(rawFirst), "FirstCharacters returns a prefix", bytes);
}

// Checks one lookup and returns its value.
std::optional<std::string> CheckFind(const balvestra::IniFile& profile, const Input& input,
                                     const std::string& text) {
  const std::optional<std::string> value = Owned(profile.Find(input.section, input.key));
  Require(Owned(profile.Find(SwapAsciiCase(input.section), SwapAsciiCase(input.key))) == value,
          "names compare without regard to ASCII case", text);
  const balvestra::fuzz::ModelAnswer model =
      balvestra::fuzz::ModelLookup(text, input.section, input.key);
  if (model.decided) {
    Require(value == model.value, "the parse agrees with a plain reading of the rules", text);
  }
  if (!value) return value;
  Require(IsWellFormedUtf8(*value), "a value is well-formed UTF-8", *value);
  Require(value->find('\n') == std::string::npos, "a value holds no line feed", *value);
  const bool mayBeQuoted = text.find_first_of("\"'") != std::string::npos;
  if (!mayBeQuoted) {
    Require(value->empty() || (!IsBlank(value->front()) && !IsBlank(value->back())),
            "a value loses the blanks around it", *value);
  }

  // The first matching section and key win: a later copy changes nothing.
  // CR LF leaves the last line as it was even when it ends in a lone CR. The
  // copy is written in the file's own encoding; a UTF-16 file of an odd size
  // ends in a broken unit, and gets none.
  const bool utf16 = input.file.starts_with("\xFF\xFE") || input.file.starts_with("\xFE\xFF");
  if (IsPlainName(input.section) && IsPlainName(input.key) &&
      !(utf16 && input.file.size() % 2 != 0)) {
    const std::string copy =
        "\r\n[" + std::string(input.section) + "]\r\n" + std::string(input.key) + "=later\r\n";
    const std::string later =
        std::string(input.file) + (utf16 ? EncodeUtf16(copy, input.file[0] == '\xFE') : copy);
    const auto again = balvestra::IniFile::Parse(later);
    Require(Owned(again.Find(input.section, input.key)) == value,
            "a later section or key of the same name changes nothing", later);
  }
  return value;
}

void CheckReader(const fs::path& path, const Input& input,
                 const std::optional<std::string>& value) {
  balvestra::IniReader reader(balvestra::SystemFileSystem(), path);
  const std::string fallback = path.string();
  const std::string expected = value.value_or(fallback);

  const std::string result =
      reader.ValueOrFallback(input.section, input.key, fallback, kBufferSize);
  Require(reader.State() == balvestra::IniFileState::Readable, "the file is readable",
          path.string());
  Require(IsWellFormedUtf8(result), "a looked-up value is well-formed UTF-8", result);
  Require(CodePointCount(result) <= kBufferSize - 1, "a looked-up value fits its buffer", result);
  Require(result == FirstCodePoints(expected, kBufferSize - 1),
          "a lookup gives the value (or the fallback) cut to the buffer", result);

  const std::string other =
      reader.ValueOrFallback(input.section, input.key, fallback, input.otherBufferSize);
  Require(other == FirstCodePoints(expected, input.otherBufferSize - 1),
          "any buffer size keeps size - 1 characters", other);
  Require(reader.Find(input.section, input.key) == value, "the reader finds what the parse finds",
          expected);
  Require(reader.ParseCount() == 1, "an unchanged file is parsed once", path.string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile scratch;
  const Input input = Split(std::string_view(reinterpret_cast<const char*>(data), size));

  const std::string text = balvestra::DecodeIniText(input.file);
  CheckDecoding(input.file, text, input.section.size() + input.key.size());

  const auto profile = balvestra::IniFile::Parse(input.file);
  Require(
      profile.SectionCount() <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '[')),
      "every section comes from a header", text);
  const std::optional<std::string> value = CheckFind(profile, input, text);

  CheckReader(scratch.Write(input.file), input, value);
  return 0;
}
