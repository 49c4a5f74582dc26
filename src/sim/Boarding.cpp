#include "sim/Boarding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "loadsheet/StationLine.h"

namespace balvestra::sim {
namespace {

constexpr double kSecondsPerStep = 10;
constexpr int kMaxSteps = 720;  // 120 minutes

double FixedWeight(const SheetStation& station) {
  const Result<StationLine> line = ParseStationLine(station.planLine);
  return line && std::isfinite(line->weight) ? line->weight : 0.0;
}

}  // namespace

SimLoad BoardingStep(const LoadSheet& sheet, int step, int steps, bool deboard) {
  SimLoad load = SimLoadOf(sheet);
  const double share =
      steps <= 0 ? 1.0 : static_cast<double>(deboard ? steps - step : step) / steps;
  // Cabin stations in boarding order: aft first.
  std::vector<std::size_t> cabin;
  double cabinPounds = 0;
  for (std::size_t at = 0; at < sheet.stations.size(); ++at) {
    if (sheet.stations[at].hold) continue;
    cabin.push_back(at);
    cabinPounds += std::max(0.0, sheet.stations[at].weight - FixedWeight(sheet.stations[at]));
  }
  std::stable_sort(cabin.begin(), cabin.end(), [&sheet](std::size_t a, std::size_t b) {
    return sheet.stations[a].longitudinal < sheet.stations[b].longitudinal;
  });
  double aboard = std::round(cabinPounds * share);
  for (const std::size_t at : cabin) {
    const double fixed = FixedWeight(sheet.stations[at]);
    const double extra = std::max(0.0, sheet.stations[at].weight - fixed);
    const double here = std::min(extra, aboard);
    load.stations[at].weight = fixed + here;
    aboard -= here;
  }
  for (std::size_t at = 0; at < sheet.stations.size(); ++at) {
    if (!sheet.stations[at].hold) continue;
    const double fixed = FixedWeight(sheet.stations[at]);
    load.stations[at].weight =
        fixed + std::round(std::max(0.0, sheet.stations[at].weight - fixed) * share);
  }
  return load;
}

BoardingPlan PlanBoarding(const LoadSheet& sheet, double minutes, bool deboard) {
  const double seconds = std::clamp(std::isfinite(minutes) ? minutes : 0.0, 0.0, 120.0) * 60;
  const int steps =
      std::clamp(static_cast<int>(std::lround(seconds / kSecondsPerStep)), 2, kMaxSteps);
  BoardingPlan plan;
  for (int step = 1; step <= steps; ++step) {
    plan.steps.push_back(BoardingStep(sheet, step, steps, deboard));
  }
  plan.interval = std::chrono::milliseconds(std::lround(seconds * 1000 / steps));
  return plan;
}

}  // namespace balvestra::sim
