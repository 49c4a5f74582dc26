#include "loadsheet/EnvelopeShape.h"

#include <algorithm>
#include <cmath>

#include "core/Conversions.h"
#include "core/Text.h"
#include "loadsheet/SheetNumbers.h"

namespace balvestra {
namespace {

// The side of the line a->b that p lies on: > 0 left, < 0 right, 0 on it.
// The weights are scaled to the size of % MAC figures first, so that the
// margin means the same on both axes.
double Side(const EnvelopeCorner& a, const EnvelopeCorner& b, const EnvelopeCorner& p,
            double scale) {
  return (b.mac - a.mac) * (p.weight - a.weight) * scale -
         (b.weight - a.weight) * scale * (p.mac - a.mac);
}

bool OnSegment(const EnvelopeCorner& a, const EnvelopeCorner& b, const EnvelopeCorner& p,
               double scale) {
  const double length = std::hypot(b.mac - a.mac, (b.weight - a.weight) * scale);
  if (std::fabs(Side(a, b, p, scale)) > 1e-9 * std::max(length, 1.0) * 100.0) return false;
  return p.mac >= std::min(a.mac, b.mac) - 1e-9 && p.mac <= std::max(a.mac, b.mac) + 1e-9 &&
         p.weight >= std::min(a.weight, b.weight) - 1e-9 &&
         p.weight <= std::max(a.weight, b.weight) + 1e-9;
}

// Whether the segments a-b and c-d share a point.
bool Cross(const EnvelopeCorner& a, const EnvelopeCorner& b, const EnvelopeCorner& c,
           const EnvelopeCorner& d, double scale) {
  const double d1 = Side(a, b, c, scale);
  const double d2 = Side(a, b, d, scale);
  const double d3 = Side(c, d, a, scale);
  const double d4 = Side(c, d, b, scale);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
    return true;
  }
  return OnSegment(a, b, c, scale) || OnSegment(a, b, d, scale) || OnSegment(c, d, a, scale) ||
         OnSegment(c, d, b, scale);
}

// What turns a weight into a figure of the size of the % MAC figures.
double ScaleOf(const std::vector<EnvelopeCorner>& outline) {
  double largest = 0;
  for (const EnvelopeCorner& corner : outline) largest = std::max(largest, corner.weight);
  return largest > 0 ? 100.0 / largest : 1.0;
}

std::string CornerText(const EnvelopeCorner& corner) {
  return FigureText(corner.mac) + "/" + FigureText(corner.weight);
}

}  // namespace

Result<std::vector<EnvelopeCorner>> ParseEnvelope(std::string_view text) {
  std::vector<EnvelopeCorner> corners;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view pair = TrimBlanks(text.substr(start, comma - start));
    start = comma + 1;
    const std::size_t slash = pair.find('/');
    const std::optional<double> mac =
        slash == std::string_view::npos ? std::nullopt : StrictNumber(pair.substr(0, slash));
    const std::optional<double> weight =
        slash == std::string_view::npos ? std::nullopt : StrictNumber(pair.substr(slash + 1));
    if (!mac || !weight) {
      return Fail(std::string("\"").append(pair) +
                  "\" is not a corner; write each corner as % MAC/weight in lbs, the corners "
                  "separated by commas, e.g. Envelope=15/90000, 12/120000, 30/170000, "
                  "40/170000, 40/90000");
    }
    if (!(*weight > 0)) {
      return Fail("the corner " + std::string(pair) + " has a weight of " + FigureText(*weight) +
                  " lbs, and a weight must be more than 0");
    }
    corners.push_back({*mac, *weight});
  }
  if (corners.size() > kMaxEnvelopeCorners) {
    return Fail("an envelope has at most " + std::to_string(kMaxEnvelopeCorners) +
                " corners, and it has " + std::to_string(corners.size()));
  }
  if (corners.size() < 3) {
    return Fail("an envelope needs at least three corners, and it has " +
                std::to_string(corners.size()));
  }
  const double scale = ScaleOf(corners);
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const EnvelopeCorner& a = corners[i];
    const EnvelopeCorner& b = corners[(i + 1) % count];
    if (a == b) return Fail("the corner " + CornerText(a) + " comes twice in a row");
  }
  // Edges that do not follow each other must not meet; those that do meet
  // only at their corner unless one folds back over the other.
  for (std::size_t i = 0; i < count; ++i) {
    const EnvelopeCorner& a = corners[i];
    const EnvelopeCorner& b = corners[(i + 1) % count];
    for (std::size_t j = i + 1; j < count; ++j) {
      const EnvelopeCorner& c = corners[j];
      const EnvelopeCorner& d = corners[(j + 1) % count];
      const bool next = j == i + 1 || (i == 0 && j == count - 1);
      bool meet = false;
      if (!next) {
        meet = Cross(a, b, c, d, scale);
      } else if (j == i + 1) {
        // b == c: folded back when a lies on c-d or d lies on a-b.
        meet = OnSegment(c, d, a, scale) || OnSegment(a, b, d, scale);
      } else {
        // d == a (the last edge back to the first corner).
        meet = OnSegment(c, d, b, scale) || OnSegment(a, b, c, scale);
      }
      if (meet) {
        return Fail("the edge " + CornerText(a) + " to " + CornerText(b) + " meets the edge " +
                    CornerText(c) + " to " + CornerText(d) +
                    "; list the corners in order around the outline");
      }
    }
  }
  return corners;
}

bool InsideOutline(const std::vector<EnvelopeCorner>& outline, double mac, double weight) {
  if (outline.size() < 3) return false;
  const double scale = ScaleOf(outline);
  const EnvelopeCorner point{mac, weight};
  bool inside = false;
  const std::size_t count = outline.size();
  for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
    const EnvelopeCorner& a = outline[i];
    const EnvelopeCorner& b = outline[j];
    if (OnSegment(a, b, point, scale)) return true;
    // Even-odd: count the edges a ray to the right of the point crosses.
    if ((a.weight > weight) != (b.weight > weight)) {
      const double crossAt = a.mac + (weight - a.weight) / (b.weight - a.weight) * (b.mac - a.mac);
      if (mac < crossAt) inside = !inside;
    }
  }
  return inside;
}

}  // namespace balvestra
