#pragma once

#include <optional>
#include <vector>

#include "loadsheet/LoadSheet.h"

namespace balvestra {

// Where the parts of the load sheet's side view go in a drawing of a given
// size: the aircraft seen from its left, forward to the left, each station at
// its longitudinal and vertical arm as a disc whose area grows with its
// weight, the MAC as a band under the fuselage with the CG limits and the ZFW
// CG on it. Lengths are in the drawing's units (pixels), y grows downwards.

struct SideViewRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

struct SideViewStation {
  std::size_t position = 0;  // in LoadSheet::stations
  double x = 0;
  double y = 0;
  double radius = 0;
  // Its labels go above the disc (a station in the upper half of the
  // fuselage, or at its middle), else below it.
  bool labelsAbove = true;
};

struct SideView {
  SideViewRect fuselage;
  std::vector<SideViewStation> stations;
  std::optional<SideViewRect> mac;  // leading edge at its left
  std::optional<double> forwardLimitX;
  std::optional<double> aftLimitX;
  std::optional<double> cgX;
  double forwardArm = 0;  // the arm at the fuselage's left end
  double aftArm = 0;      // the arm at its right end
};

// `width` and `height` are the drawing's; `textHeight` the height of one line
// of its labels. A heading line and two lines are kept free above the
// fuselage, two lines below it (for
// the stations' labels) and below the MAC band (for the limits' and the
// CG's). Stations, MAC, limits and CG all fit the width whatever their arms;
// a drawing too small for anything gets an empty view.
SideView LayOutSideView(const LoadSheet& sheet, double width, double height, double textHeight);

}  // namespace balvestra
