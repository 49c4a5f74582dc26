#include "config/IniFile.h"

#include <algorithm>
#include <cstring>

#include "config/IniText.h"

namespace balvestra {
namespace {

// Files can hold millions of lines, so the parse walks the text with plain
// pointers and makes no allocation per line: names are folded into one
// buffer, values are views into the decoded text, a section's key lines lie
// side by side, and sections are found through one flat hash table.

// A piece of the text: [begin, end).
struct Span {
  const char* begin;
  const char* end;

  bool empty() const { return begin == end; }
  std::size_t size() const { return static_cast<std::size_t>(end - begin); }
  std::string_view view() const { return {begin, size()}; }
};

Span TrimBlanks(Span span) {
  while (span.begin < span.end && (*span.begin == ' ' || *span.begin == '\t')) ++span.begin;
  while (span.end > span.begin && (span.end[-1] == ' ' || span.end[-1] == '\t')) --span.end;
  return span;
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

// FNV-1a. Left unmixed on purpose: section numbers in file order then land
// near each other in the table, which keeps a long file's parse in the cache.
std::uint64_t HashOf(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  const char* const data = name.data();
  for (std::size_t i = 0, size = name.size(); i < size; ++i) {
    hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
  }
  return hash;
}

// The slot table holds 32-bit indexes: a file would need billions of lines
// to pass them.
constexpr std::uint64_t kIndexBits = 0xFFFFFFFFull;

std::uint64_t HashTag(std::uint64_t hash) { return hash & ~kIndexBits; }

// The slot holding the element for which `matches(index)` holds, among those
// of that hash, or the free slot where it belongs.
template <typename Matches>
std::size_t SlotOf(const std::vector<std::uint64_t>& slots, std::uint64_t hash, Matches matches) {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t held = slots[slot];
    if (held == 0 || (HashTag(held) == HashTag(hash) && matches((held & kIndexBits) - 1))) {
      return slot;
    }
  }
}

// Keeps the table at most half full with one more element in it, rebuilding
// it at twice the size from `hashOf(index)` of the `count` elements.
template <typename HashOfIndex>
void MakeRoom(std::vector<std::uint64_t>& slots, std::size_t count, HashOfIndex hashOf) {
  if (2 * (count + 1) <= slots.size()) return;
  std::vector<std::uint64_t> grown(std::max<std::size_t>(64, 2 * slots.size()), 0);
  for (std::size_t index = 0; index < count; ++index) {
    const std::uint64_t hash = hashOf(index);
    grown[SlotOf(grown, hash, [](std::size_t) { return false; })] = HashTag(hash) | (index + 1);
  }
  slots.swap(grown);
}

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

IniFile IniFile::ParseOwned(std::string bytes) {
  return FromText(DecodeIniText(std::move(bytes)));
}

IniFile IniFile::FromText(std::string decoded) {
  IniFile file;
  file.text_ = std::make_unique<const std::string>(std::move(decoded));
  const std::string_view text = *file.text_;
  // Names are never longer than the text they come from.
  file.names_ = std::make_unique_for_overwrite<char[]>(text.size());
  char* namesEnd = file.names_.get();
  // Room for as many key lines and headers as the text can hold (a key line
  // has a '=', a header a '['), so that the lists never grow while parsing;
  // blank lines and comments cost nothing.
  std::size_t lines = 1;
  std::size_t equalSigns = 0;
  std::size_t brackets = 0;
  for (const char c : text) {
    lines += c == '\n';
    equalSigns += c == '=';
    brackets += c == '[';
  }
  file.entries_.reserve(std::min(lines, equalSigns));
  file.sections_.reserve(std::min(lines, brackets));
  const auto sectionHash = [&file](std::size_t index) { return file.sections_[index].hash; };

  // Where key lines go: the section opened by the last header, or nowhere
  // before the first header and after a header that repeats an earlier one.
  constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
  std::size_t current = kNowhere;

  ForEachLine(text, [&](Span line) {
    line = TrimBlanks(line);
    if (line.empty() || *line.begin == ';') return;
    if (*line.begin == '[') {
      const char* close = line.end;
      while (close > line.begin && close[-1] != ']') --close;
      if (close == line.begin) return;  // no ']'
      const std::string_view name =
          FoldInto(TrimBlanks({line.begin + 1, close - 1}).view(), namesEnd);
      MakeRoom(file.sectionSlots_, file.sections_.size(), sectionHash);
      const std::uint64_t hash = HashOf(name);
      std::uint64_t& slot = file.sectionSlots_[SlotOf(
          file.sectionSlots_, hash, [&](std::size_t i) { return file.sections_[i].name == name; })];
      if (slot != 0) {
        current = kNowhere;
        return;
      }
      namesEnd += name.size();
      current = file.sections_.size();
      file.sections_.push_back({.name = name, .hash = hash, .firstEntry = file.entries_.size()});
      slot = HashTag(hash) | file.sections_.size();
      return;
    }
    const auto* equals = static_cast<const char*>(std::memchr(line.begin, '=', line.size()));
    if (equals == nullptr || current == kNowhere) return;
    const std::string_view key = FoldInto(TrimBlanks({line.begin, equals}).view(), namesEnd);
    namesEnd += key.size();
    const Span value = Unquote(TrimBlanks({equals + 1, line.end}));
    file.entries_.push_back({.key = key, .value = value.view()});
    ++file.sections_[current].entryCount;
  });
  return file;
}

std::optional<std::size_t> IniFile::SectionIndex(std::string_view foldedName) const {
  if (sectionSlots_.empty()) return std::nullopt;
  const std::uint64_t held =
      sectionSlots_[SlotOf(sectionSlots_, HashOf(foldedName),
                           [&](std::size_t i) { return sections_[i].name == foldedName; })];
  if (held == 0) return std::nullopt;
  return (held & kIndexBits) - 1;
}

std::optional<std::string_view> IniFile::Find(std::string_view section,
                                                  std::string_view key) const {
  const std::optional<std::size_t> sectionAt = SectionIndex(Fold(section));
  if (!sectionAt) return std::nullopt;
  const Section& found = sections_[*sectionAt];
  const std::string foldedKey = Fold(key);
  // The first line of that key wins.
  for (std::size_t i = found.firstEntry; i < found.firstEntry + found.entryCount; ++i) {
    if (entries_[i].key == foldedKey) return entries_[i].value;
  }
  return std::nullopt;
}

}  // namespace balvestra
