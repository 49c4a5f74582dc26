#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace balvestra {

// A double held in single precision, as the counters and weights of a load
// are. Values beyond the single range saturate instead of overflowing the
// conversion; NaN stays NaN.
inline float ToSingle(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kMax, kMax));
}

}  // namespace balvestra
