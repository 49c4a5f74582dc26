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

void CheckDecoding(std::string_view bytes, const std::string& text, std::size_t cut) {
  Require(IsWellFormedUtf8(text), "the decoded text is well-formed UTF-8", bytes);
  std::string_view body = bytes;
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  if (IsWellFormedUtf8(body)) Require(text == body, "UTF-8 content is kept as it is", bytes);
  const auto ascii = [](std::string_view s) {
    std::string kept;
    for (const char c : s) {
      if (static_cast<unsigned char>(c) < 0x80) kept += c;
    }
    return kept;
  };
  Require(ascii(text) == ascii(body), "decoding keeps every ASCII byte", bytes);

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
  // CR LF leaves the last line as it was even when it ends in a lone CR.
  if (IsPlainName(input.section) && IsPlainName(input.key)) {
    const std::string later = std::string(input.file) + "\r\n[" + std::string(input.section) +
                              "]\r\n" + std::string(input.key) + "=later\r\n";
    const auto again = balvestra::IniFile::Parse(later);
    Require(Owned(again.Find(input.section, input.key)) == value,
            "a later section or key of the same name changes nothing", later);
  }
  return value;
}

void CheckReader(const fs::path& path, const Input& input,
                 const std::optional<std::string>& value) {
  balvestra::IniReader reader(path);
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
