#include "aircraftfile/StationsPatch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "aircraftfile/AsciiText.h"

namespace balvestra {
namespace {

std::string Shown(std::string_view line) { return std::string(TrimBlanks(line)); }

std::string Key(int index) { return "station_load." + std::to_string(index); }

// More than the heaviest aircraft weighs: no station's load.
constexpr double kMaxStationPounds = 10'000'000;

// Whether `text` is `pounds` written with `decimals` decimals (-1: without a
// point, 0: with a point and none after it) and nothing else: digits, the
// point, the value within half a last digit.
bool WritesWeight(std::string_view text, double pounds, int decimals) {
  const std::size_t point = text.find('.');
  const std::size_t digitsBefore = point == std::string_view::npos ? text.size() : point;
  if (decimals < 0 ? point != std::string_view::npos
                   : point == std::string_view::npos ||
                         text.size() - point - 1 != static_cast<std::size_t>(decimals)) {
    return false;
  }
  if (digitsBefore == 0 || (digitsBefore > 1 && text[0] == '0')) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != point && !ascii::IsDigit(text[i])) return false;
  }
  double value = 0;
  const std::string_view number = text.substr(0, decimals > 0 ? text.size() : digitsBefore);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{} || end != number.data() + number.size()) return false;
  return std::fabs(value - pounds) <= 0.5 * std::pow(10.0, -std::max(decimals, 0)) * 1.000001;
}

// What differs between two station lines whose weight is not compared.
std::string HowTheyDiffer(const StationLine& file, const StationLine& plan) {
  std::vector<std::string> parts;
  if (file.longitudinal != plan.longitudinal) parts.push_back("the longitudinal arm");
  if (file.lateral != plan.lateral) parts.push_back("the lateral arm");
  if (file.vertical != plan.vertical) parts.push_back("the vertical arm");
  if (file.name != plan.name) parts.push_back("the name");
  if (parts.empty()) return "in how it is written (blanks, figures, type code or comment)";
  std::string how = "in " + parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    how += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  }
  return how;
}

struct Replacement {
  std::size_t at = 0;
  std::size_t length = 0;
  std::string text;
};

class Checker {
 public:
  explicit Checker(const AircraftFile& file) : file_(file) {}

  void Check(const StationWrite& write) {
    const Result<StationLine> plan = ParseStationLine(write.planLine);
    if (!plan) {
      Problem("The plan's line \"" + Shown(write.planLine) +
              "\" is not a station line: " + plan.message() + ".");
      return;
    }
    const std::string key = Key(plan->index);
    const Result<StationLine> updated = ParseStationLine(write.newLine);
    if (!updated || updated->index != plan->index ||
        WithoutWeight(*updated) != WithoutWeight(*plan)) {
      Problem("The new line for " + key + " does not match the plan's line:\n  plan: " +
              Shown(write.planLine) + "\n  new:  " + Shown(write.newLine));
      return;
    }
    if (!planned_.insert(plan->index).second) {
      Problem("The plan lists " + key + " more than once.");
      return;
    }
    std::vector<const FileStation*> lines;
    for (const FileStation& station : file_.stations) {
      if (station.index == plan->index) lines.push_back(&station);
    }
    std::vector<const UnreadableStation*> unreadable;
    for (const UnreadableStation& bad : file_.unreadable) {
      if (bad.index == plan->index) unreadable.push_back(&bad);
    }
    if (lines.size() + unreadable.size() > 1) {
      std::string problem = "The file lists " + key + " " +
                            std::to_string(lines.size() + unreadable.size()) +
                            " times, so it is not clear which line the simulator uses:";
      for (const FileStation* line : lines) problem += "\n  file: " + Shown(line->line.text);
      for (const UnreadableStation* bad : unreadable) problem += "\n  file: " + Shown(bad->text);
      Problem(problem);
      return;
    }
    if (!unreadable.empty()) {
      Problem(key + " cannot be read in the file (" + unreadable.front()->why + "):\n  file: " +
              Shown(unreadable.front()->text) + "\n  plan: " + Shown(write.planLine));
      return;
    }
    if (lines.empty()) {
      Problem("The file has no " + key + ":\n  plan: " + Shown(write.planLine));
      return;
    }
    const FileStation& station = *lines.front();
    if (WithoutWeight(station.line) != WithoutWeight(*plan)) {
      Problem(key + " differs from the plan " + HowTheyDiffer(station.line, *plan) +
              ":\n  file: " + Shown(station.line.text) + "\n  plan: " + Shown(write.planLine));
      return;
    }
    // A Fixed station keeps the weight the file gives it.
    if (write.keepWeight) return;
    // Checked before anything is written: what goes into the file is the
    // weight meant, in the file's own form.
    const double pounds = updated->weight;
    if (!std::isfinite(pounds) || pounds < 0 || pounds > kMaxStationPounds) {
      Problem("The new weight of " + key +
              " is not a weight a station can carry: " + Shown(write.newLine));
      return;
    }
    std::string text = WeightText(pounds, station.weightDecimals);
    if (!WritesWeight(text, pounds, station.weightDecimals)) {
      Problem("The new weight of " + key + " cannot be written with the " +
              std::to_string(station.weightDecimals) +
              " decimals of the file's line:\n  file: " + Shown(station.line.text));
      return;
    }
    replacements_.push_back({station.weightAt, station.weightLength, std::move(text)});
  }

  const std::vector<std::string>& Problems() const { return problems_; }

  std::string Patched() {
    std::sort(replacements_.begin(), replacements_.end(),
              [](const Replacement& a, const Replacement& b) { return a.at > b.at; });
    std::string bytes = file_.bytes;
    for (const Replacement& replacement : replacements_) {
      bytes.replace(replacement.at, replacement.length, replacement.text);
    }
    return bytes;
  }

  std::size_t Count() const { return replacements_.size(); }

 private:
  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  const AircraftFile& file_;
  std::set<int> planned_;
  std::vector<std::string> problems_;
  std::vector<Replacement> replacements_;
};

}  // namespace

Result<StationsPatch> PatchStations(const AircraftFile& file,
                                    const std::vector<StationWrite>& writes) {
  if (writes.empty()) return Fail(kNoPlanMessage);
  if (!file.hasSection) {
    return Fail("Nothing was written: \"" + PathText(file.path) +
                "\" has no [WEIGHT_AND_BALANCE] section, so it is not the aircraft.cfg or "
                "flight_model.cfg that the station plan of this aircraft was made from.");
  }
  Checker checker(file);
  for (const StationWrite& write : writes) checker.Check(write);
  if (!checker.Problems().empty()) {
    std::string message = "Nothing was written into \"" + PathText(file.path) +
                          "\": its stations do not match the station plan of this aircraft in "
                          "Configs.ini. Is it the file of another aircraft, or was it changed "
                          "since the plan was made?";
    for (const std::string& problem : checker.Problems()) message += "\n\n" + problem;
    return Fail(std::move(message));
  }
  StationsPatch patch;
  patch.bytes = checker.Patched();
  patch.stations = checker.Count();
  return patch;
}

}  // namespace balvestra
