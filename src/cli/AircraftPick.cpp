#include "cli/AircraftPick.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>

#include "config/ConfigLookup.h"
#include "core/Utf8.h"
#include "platform/FileSystem.h"

namespace balvestra::cli {
namespace {

constexpr std::size_t kNamesShown = 5;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Edits (insert, delete, replace one byte) from one to the other, ignoring
// ASCII case: small for a name with a slip of the keyboard.
std::size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  for (std::size_t j = 0; j <= to.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= from.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t replace = diagonal + (Lower(from[i - 1]) == Lower(to[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return row[to.size()];
}

std::string QuotedList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    text += (i > 0 ? ", \"" : "\"") + names[i] + "\"";
  }
  if (names.size() > kNamesShown) text += ", ...";
  return text;
}

// The distinct listed names nearest to `asked`, nearest first.
std::vector<std::string> Closest(const std::vector<std::string>& listed, const std::string& asked) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (const std::string& name : std::set<std::string>(listed.begin(), listed.end())) {
    ranked.emplace_back(EditDistance(asked, name), name);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < ranked.size() && i < 3; ++i) names.push_back(ranked[i].second);
  return names;
}

}  // namespace

Result<std::string> PickAircraft(const std::vector<std::string>& listed, const std::string& asked,
                                 const std::filesystem::path& configFile) {
  // A name longer than a value keeps is listed cut: the cut name stands for it.
  const std::string wanted(FirstCharacters(asked, kConfigBufferSize - 1));
  if (std::find(listed.begin(), listed.end(), wanted) != listed.end()) return wanted;

  std::vector<std::string> beginning;
  for (const std::string& name : std::set<std::string>(listed.begin(), listed.end())) {
    if (name.starts_with(asked)) beginning.push_back(name);
  }
  if (beginning.size() == 1) return beginning.front();

  std::string refusal = "--aircraft: ";
  if (beginning.size() > 1) {
    refusal += "\"" + asked + "\" is the beginning of " + std::to_string(beginning.size()) +
               " aircraft types: " + QuotedList(beginning) + "; give the whole name";
    return Fail(refusal);
  }
  refusal += "no aircraft type \"" + asked + "\" in " + PathText(configFile);
  if (CharacterCount(asked) > kConfigBufferSize - 1) {
    refusal +=
        " (names are read with at most " + std::to_string(kConfigBufferSize - 1) + " characters)";
  }
  const std::vector<std::string> closest = Closest(listed, asked);
  refusal += closest.empty() ? "; it lists no aircraft" : "; the closest: " + QuotedList(closest);
  return Fail(refusal);
}

}  // namespace balvestra::cli
