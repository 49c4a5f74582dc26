#pragma once

#include <optional>
#include <string>
#include <vector>

#include "loadsheet/EnvelopeShape.h"
#include "loadsheet/LoadSheet.h"

namespace balvestra {

// The CG envelope of a sheet as values, for drawing it on the screen and on
// paper: weight against % MAC.

// A weight limit drawn across the envelope.
struct EnvelopeLimit {
  std::string label;  // "MZFW", "MTOW", "MLW"
  double weight = 0;  // lbs
};

// One of the sheet's weights with its CG.
struct EnvelopePoint {
  std::string label;                        // "ZFW", "TOW", "LW"
  SheetFigure figure = SheetFigure::CgMac;  // CgMac (of the ZFW), TowCg, LwCg
  double mac = 0;
  double weight = 0;  // lbs
  bool inside = false;
};

struct Envelope {
  // The outline, the last corner joined back to the first: the Envelope=
  // polygon, or the rectangle of CGLimits= from the DOW (0 without one) up
  // to the MTOW, else the MaxZFW.
  std::vector<EnvelopeCorner> outline;
  bool polygon = false;               // true: from Envelope=
  std::vector<EnvelopeLimit> limits;  // those the aircraft has, MZFW, MTOW, MLW
  // ZFW, TOW and LW, those the sheet has a CG in % MAC for, in that order:
  // the fuel line joins them.
  std::vector<EnvelopePoint> points;
};

// The sheet's envelope; nothing when the aircraft has no Envelope=, and no
// CGLimits= with an MTOW or MaxZFW above the DOW.
std::optional<Envelope> SheetEnvelope(const LoadSheet& sheet);

// The weights and % MAC figures a picture of the envelope must show: the
// outline, the limits and the points.
struct EnvelopeRange {
  double macLow = 0;
  double macHigh = 0;
  double weightLow = 0;
  double weightHigh = 0;
};
EnvelopeRange RangeOf(const Envelope& envelope);

// The range of a picture's axis: from `low` to `high` widened to whole steps
// of 1, 2 or 5 times a power of ten, with at most `most` steps (at least 1).
// Both pictures, on the screen and on paper, mark their axes with these.
struct AxisScale {
  double low = 0;
  double high = 1;
  double step = 1;
};
AxisScale NiceAxis(double low, double high, int most);

// Adds a warning for each of the ZFW, TOW and LW outside the Envelope=
// polygon (not for the CGLimits= rectangle, whose limits warn by
// themselves). Called by ComputeLoadSheet.
void AddEnvelopeWarnings(LoadSheet& sheet);

}  // namespace balvestra
