#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace balvestra {

// One corner of a CG envelope: a CG in % MAC at a weight in lbs.
struct EnvelopeCorner {
  double mac = 0;
  double weight = 0;

  friend bool operator==(const EnvelopeCorner&, const EnvelopeCorner&) = default;
};

inline constexpr std::size_t kMaxEnvelopeCorners = 200;

// Reads the corners of Envelope= in the aircraft's section: "%MAC/lbs" pairs
// separated by commas, in order around the outline, the last joined back to
// the first: "15/90000, 12/120000, 30/170000, 40/170000, 40/90000". An error
// naming the fault for fewer than three corners, a pair that is not
// two numbers, a weight not more than 0, more than kMaxEnvelopeCorners, two
// corners in a row at the same place, or edges that meet.
Result<std::vector<EnvelopeCorner>> ParseEnvelope(std::string_view text);

// Whether a point lies inside the outline or on its edge. Any simple polygon,
// concave ones too.
bool InsideOutline(const std::vector<EnvelopeCorner>& outline, double mac, double weight);

}  // namespace balvestra
