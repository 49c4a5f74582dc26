#include "config/ProfileFile.h"

#include "config/ProfileText.h"

namespace balvestra {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Names compare without regard to ASCII case; other characters compare as they are.
std::string Fold(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// Calls `onLine` for every line; LF or CR LF ends a line, a lone CR does not.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    onLine(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string_view bytes) {
  const std::string text = DecodeProfileText(bytes);
  ProfileFile file;
  // Where key lines go: the section opened by the last header, or nowhere
  // before the first header and after a header that repeats an earlier one.
  constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
  std::size_t current = kNowhere;

  ForEachLine(text, [&](std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';') return;
    if (line.front() == '[') {
      const std::size_t close = line.rfind(']');
      if (close == std::string_view::npos) return;
      const std::string name = Fold(TrimBlanks(line.substr(1, close - 1)));
      const auto [entry, added] = file.sectionIndex_.try_emplace(name, file.sections_.size());
      if (added) file.sections_.emplace_back();
      current = added ? entry->second : kNowhere;
      return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || current == kNowhere) return;
    const std::string key = Fold(TrimBlanks(line.substr(0, equals)));
    const std::string_view value = Unquote(TrimBlanks(line.substr(equals + 1)));
    file.sections_[current].values.try_emplace(key, value);
  });
  return file;
}

std::optional<std::string_view> ProfileFile::Find(std::string_view section,
                                                  std::string_view key) const {
  const auto sectionAt = sectionIndex_.find(Fold(section));
  if (sectionAt == sectionIndex_.end()) return std::nullopt;
  const auto& values = sections_[sectionAt->second].values;
  const auto valueAt = values.find(Fold(key));
  if (valueAt == values.end()) return std::nullopt;
  return valueAt->second;
}

}  // namespace balvestra
