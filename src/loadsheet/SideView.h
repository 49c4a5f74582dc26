#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"

namespace balvestra {

// Where the parts of the load sheet's side view go in a drawing of a given
// size: the aircraft seen from its left, forward to the left, each station at
// its longitudinal and vertical arm as a disc whose area grows with its
// weight, the MAC as a band under the fuselage with the CG limits and the ZFW
// CG on it, every label in a box of its own that no other label's box
// overlaps, and a legend. Lengths are in the drawing's units (pixels), y
// grows downwards.

struct SideViewRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool Overlaps(const SideViewRect& other) const {
    return left < other.Right() && other.left < Right() && top < other.Bottom() &&
           other.top < Bottom();
  }
};

struct SideViewStation {
  std::size_t position = 0;  // in LoadSheet::stations
  double x = 0;
  double y = 0;
  double radius = 0;
  // Its labels go above the fuselage (a station in its upper half, or at its
  // middle), else below it.
  bool labelsAbove = true;
};

enum class SideLabelKind { kStation, kForwardLimit, kAftLimit, kCg };

// A label: its lines of text (UTF-8) centred in its box. A station's label
// sits in the row above or below the fuselage, as near its disc as the others
// allow, with a leader line from (anchorX, anchorY), the disc's edge; a
// label that cannot be placed without overlapping another is left out (the
// table beside the view has every figure), the lightest station's first.
struct SideViewLabel {
  SideLabelKind kind = SideLabelKind::kStation;
  std::size_t station = 0;  // in LoadSheet::stations, for kStation
  std::vector<std::string> lines;
  SideViewRect box;
  double anchorX = 0;
  double anchorY = 0;
  bool warned = false;  // drawn in the warning's colour
};

enum class SideLegendKind { kCabin, kHold, kScale, kCg, kLimits };

// One entry of the legend row at the bottom: a swatch (a disc of the cabin's
// or the holds' colour, a disc on the stations' scale of a round weight small
// enough for the row, the CG's dashed line, the allowed range's colour) and
// its text.
struct SideViewLegendItem {
  SideLegendKind kind = SideLegendKind::kCabin;
  SideViewRect swatch;
  SideViewRect textBox;
  std::string text;
  double radius = 0;  // of the disc, for kCabin, kHold and kScale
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
  // The weight of the largest disc, lbs: the plan's heaviest full station
  // (SheetStation::fullWeight), so that a disc keeps its size for the same
  // weight whatever the load; a station heavier still gets the largest disc.
  double scalePounds = 0;
  double maxRadius = 0;
  std::vector<SideViewLabel> labels;
  std::vector<SideViewLegendItem> legend;
};

// How the labels are written and measured.
struct SideViewText {
  double lineHeight = 14;
  // The width of a UTF-8 text in the drawing's units.
  std::function<double(std::string_view)> widthOf;
  WeightUnit unit = WeightUnit::Pounds;
};

// `width` and `height` are the drawing's. A heading line and two lines are
// kept free above the fuselage, two lines below it (for the stations'
// labels) and below the MAC band (for the limits' and the CG's), and a line
// at the bottom for the legend where the height leaves room for it. Stations, MAC, limits and CG all fit the
// width whatever their arms; a drawing too small for anything gets an empty
// view.
SideView LayOutSideView(const LoadSheet& sheet, double width, double height,
                        const SideViewText& text);
// The same with every character 0.6 lines wide.
SideView LayOutSideView(const LoadSheet& sheet, double width, double height, double textHeight);

// The weight the legend's scale disc stands for: the largest 1, 2 or 5 times
// a power of ten, in `unit`, that is not more than `pounds`; in lbs.
double LegendPounds(double pounds, WeightUnit unit);

}  // namespace balvestra
