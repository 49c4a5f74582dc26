#include "config/IniFile.h"

#include <algorithm>
#include <cstring>

#include "config/IniText.h"
#include "core/Text.h"

namespace balvestra {
namespace {

// Files can hold millions of lines, so the parse walks the text with plain
// pointers and makes no allocation per line: names are folded into one
// buffer, values are views into the decoded text, a section's key lines lie
// side by side, and sections are found through one hash map.

// A piece of the text: [begin, end).
struct Span {
  const char* begin;
  const char* end;

  bool empty() const { return begin == end; }
  std::size_t size() const { return static_cast<std::size_t>(end - begin); }
  std::string_view view() const { return {begin, size()}; }
};

// The span without blanks at either end.
Span WithoutBlanks(Span span) {
  const std::string_view kept = TrimBlanks(span.view());
  return {kept.data(), kept.data() + kept.size()};
}

Span Unquote(Span value) {
  if (value.size() >= 2 && (*value.begin == '"' || *value.begin == '\'') &&
      value.end[-1] == *value.begin) {
    return {value.begin + 1, value.end - 1};
  }
  return value;
}

// Names compare without regard to ASCII case; other characters compare as
// they are. Writes the folded `name` at `out` and returns a view of it.
std::string_view FoldInto(std::string_view name, char* out) {
  const char* const in = name.data();
  for (std::size_t i = 0, size = name.size(); i < size; ++i) {
    const char c = in[i];
    out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return {out, name.size()};
}

std::string Fold(std::string_view name) {
  std::string folded(name.size(), '\0');
  FoldInto(name, folded.data());
  return folded;
}

constexpr std::size_t kSectionsReserved = std::size_t{1} << 20;

// Calls `onLine` for every line; LF or CR LF ends a line, a lone CR does not.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const auto* lineFeed = static_cast<const char*>(std::memchr(at, '\n', end - at));
    if (lineFeed == nullptr) {
      onLine(Span{at, end});
      return;
    }
    const char* lineEnd = lineFeed > at && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
    onLine(Span{at, lineEnd});
    at = lineFeed + 1;
  }
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) { return FromText(DecodeIniText(bytes)); }

IniFile IniFile::ParseOwned(std::string bytes) { return FromText(DecodeIniText(std::move(bytes))); }

IniFile IniFile::FromText(std::string decoded) {
  IniFile file;
  file.text_ = std::make_unique<const std::string>(std::move(decoded));
  const std::string_view text = *file.text_;
  // Names are never longer than the text they come from.
  file.names_ = std::make_unique_for_overwrite<char[]>(text.size());
  char* namesEnd = file.names_.get();
  // Room for as many key lines and headers as the text can hold (a key line
  // has a '=', a header a '['), so that neither grows while parsing;
  // blank lines and comments cost nothing. The list's room costs address
  // space until it is used, the map's costs memory at once: it gets room for
  // at most kSectionsReserved, and grows beyond that as headers come.
  std::size_t lines = 1;
  std::size_t equalSigns = 0;
  std::size_t brackets = 0;
  for (const char c : text) {
    lines += c == '\n';
    equalSigns += c == '=';
    brackets += c == '[';
  }
  file.entries_.reserve(std::min(lines, equalSigns));
  file.sections_.reserve(std::min({lines, brackets, kSectionsReserved}));

  // Where key lines go: the section opened by the last header, or nowhere
  // before the first header and after a header that repeats an earlier one.
  Section* current = nullptr;

  ForEachLine(text, [&](Span line) {
    line = WithoutBlanks(line);
    if (line.empty() || *line.begin == ';') return;
    if (*line.begin == '[') {
      const char* close = line.end;
      while (close > line.begin && close[-1] != ']') --close;
      if (close == line.begin) return;  // no ']'
      const std::string_view name =
          FoldInto(WithoutBlanks({line.begin + 1, close - 1}).view(), namesEnd);
      const auto [section, added] =
          file.sections_.try_emplace(name, Section{.firstEntry = file.entries_.size()});
      current = added ? &section->second : nullptr;
      if (added) namesEnd += name.size();
      return;
    }
    const auto* equals = static_cast<const char*>(std::memchr(line.begin, '=', line.size()));
    if (equals == nullptr || current == nullptr) return;
    const std::string_view key = FoldInto(WithoutBlanks({line.begin, equals}).view(), namesEnd);
    namesEnd += key.size();
    const Span value = Unquote(WithoutBlanks({equals + 1, line.end}));
    file.entries_.push_back({.key = key, .value = value.view()});
    ++current->entryCount;
  });
  return file;
}

std::optional<std::string_view> IniFile::Find(std::string_view section,
                                              std::string_view key) const {
  const auto found = sections_.find(Fold(section));
  if (found == sections_.end()) return std::nullopt;
  const std::string foldedKey = Fold(key);
  // The first line of that key wins.
  const Section& lines = found->second;
  for (std::size_t i = lines.firstEntry; i < lines.firstEntry + lines.entryCount; ++i) {
    if (entries_[i].key == foldedKey) return entries_[i].value;
  }
  return std::nullopt;
}

}  // namespace balvestra
