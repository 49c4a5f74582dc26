#include "tools/HelpSections.h"

#include <string>
#include <vector>

namespace balvestra {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// "8. Title" -> "Title"; a line without a leading number stays as it is.
std::string_view WithoutNumber(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
  if (at == 0 || at + 1 >= line.size() || line[at] != '.' || line[at + 1] != ' ') return line;
  return line.substr(at + 2);
}

bool IsUnderline(std::string_view line) {
  if (line.size() < 3) return false;
  const char mark = line.front();
  if (mark != '-' && mark != '=') return false;
  return line.find_first_not_of(mark) == std::string_view::npos;
}

}  // namespace

std::optional<int> HeadingLine(std::string_view text, std::string_view title) {
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (WithoutNumber(lines[i]) == title && IsUnderline(lines[i + 1])) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

}  // namespace balvestra
