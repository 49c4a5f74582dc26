#include "loadsheet/SideView.h"

#include <algorithm>
#include <cmath>

namespace balvestra {
namespace {

// The arms the view must show, forward and aft.
struct ArmRange {
  double forward = -INFINITY;
  double aft = INFINITY;

  void Add(double arm) {
    if (!std::isfinite(arm)) return;
    forward = std::max(forward, arm);
    aft = std::min(aft, arm);
  }
  bool Empty() const { return forward < aft; }
};

std::optional<double> TrailingEdge(const AircraftFigures& figures) {
  if (!figures.macChord || !figures.macLeadingEdge || !(*figures.macChord > 0)) return std::nullopt;
  return *figures.macLeadingEdge - *figures.macChord;
}

}  // namespace

SideView LayOutSideView(const LoadSheet& sheet, double width, double height, double textHeight) {
  SideView view;
  const double margin = textHeight * 0.75;
  const double labels = textHeight * 2.4;
  const double macBand = textHeight * 1.2;
  const double heading = textHeight * 1.2;  // "Forward", "Aft"
  double top = heading + labels;
  const std::optional<double> trailingEdge = TrailingEdge(sheet.figures);
  double bottom = height - labels - (trailingEdge ? macBand + labels : 0);
  const double innerWidth = width - 2 * margin;
  if (!(innerWidth > 4 * textHeight) || !(bottom - top > 2 * textHeight)) return view;
  // No slimmer than an airliner: a tall drawing keeps the rest as space
  // around the picture.
  const double excess = (bottom - top) - std::max(innerWidth * 0.22, 4 * textHeight);
  if (excess > 0) {
    top += excess / 2;
    bottom -= excess / 2;
  }

  ArmRange range;
  for (const SheetStation& station : sheet.stations) range.Add(station.longitudinal);
  const AircraftFigures& figures = sheet.figures;
  if (trailingEdge) {
    range.Add(*figures.macLeadingEdge);
    range.Add(*trailingEdge);
    for (const std::optional<double>& limit : {figures.cgForwardLimit, figures.cgAftLimit}) {
      if (limit) range.Add(*figures.macLeadingEdge - *limit / 100.0 * *figures.macChord);
    }
  }
  if (sheet.cgArm) range.Add(*sheet.cgArm);
  if (range.Empty()) range = {10, -10};
  double span = range.forward - range.aft;
  if (!std::isfinite(span)) return view;
  if (span < 1e-6) {
    range = {range.forward + 10, range.aft - 10};
    span = 20;
  }
  // Room beyond the outermost arms for the discs drawn there.
  view.forwardArm = range.forward + span * 0.1;
  view.aftArm = range.aft - span * 0.1;
  const double armsPerUnit = (view.forwardArm - view.aftArm) / innerWidth;
  if (!std::isfinite(armsPerUnit) || !(armsPerUnit > 0)) return view;
  const auto x = [&](double arm) { return margin + (view.forwardArm - arm) / armsPerUnit; };

  view.fuselage = {margin, top, innerWidth, bottom - top};

  const double maxRadius = std::min(view.fuselage.height * 0.4, innerWidth * 0.06);
  const double minRadius = std::max(2.0, textHeight * 0.2);
  double heaviest = 0;
  double highest = -INFINITY;
  double lowest = INFINITY;
  for (const SheetStation& station : sheet.stations) {
    if (std::isfinite(station.weight)) heaviest = std::max(heaviest, station.weight);
    if (std::isfinite(station.vertical)) {
      highest = std::max(highest, station.vertical);
      lowest = std::min(lowest, station.vertical);
    }
  }
  // Cabin above hold: the vertical arms fill the fuselage's height, less
  // the largest disc's radius at either side.
  const double centre = view.fuselage.top + view.fuselage.height / 2;
  const double band = std::max(0.0, view.fuselage.height - 2 * maxRadius - 2 * minRadius);
  for (std::size_t i = 0; i < sheet.stations.size(); ++i) {
    const SheetStation& station = sheet.stations[i];
    SideViewStation drawn;
    drawn.position = i;
    drawn.x = x(station.longitudinal);
    drawn.y = centre;
    if (highest - lowest > 1e-6 && std::isfinite(station.vertical)) {
      drawn.y = centre + band / 2 - (station.vertical - lowest) / (highest - lowest) * band;
    }
    const double share = heaviest > 0 && station.weight > 0 ? station.weight / heaviest : 0;
    drawn.radius = std::max(minRadius, maxRadius * std::sqrt(share));
    drawn.labelsAbove = drawn.y <= centre;
    view.stations.push_back(drawn);
  }

  if (trailingEdge) {
    const double leading = x(*figures.macLeadingEdge);
    view.mac = SideViewRect{leading, bottom + labels, x(*trailingEdge) - leading, macBand};
    const auto limitX = [&](double percent) {
      return x(*figures.macLeadingEdge - percent / 100.0 * *figures.macChord);
    };
    if (figures.cgForwardLimit) view.forwardLimitX = limitX(*figures.cgForwardLimit);
    if (figures.cgAftLimit) view.aftLimitX = limitX(*figures.cgAftLimit);
  }
  if (sheet.cgArm) view.cgX = x(*sheet.cgArm);
  return view;
}

}  // namespace balvestra
