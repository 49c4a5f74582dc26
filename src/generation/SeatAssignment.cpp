#include "generation/SeatAssignment.h"

#include <cmath>
#include <limits>

#include "core/Conversions.h"

namespace balvestra {
namespace {

bool AllFull(const LoadState& state) {
  for (const ClassCode code : kSeatClasses) {
    if (!ClassIsFull(state, code)) return false;
  }
  return true;
}

// d = Int(R * 20), kept within 0..19 even if a source strays outside [0, 1).
std::uint8_t DrawClass(IRandomSource& random) {
  const double d = std::floor(random.Next() * 20);
  if (!(d > 0)) return 0;
  if (d > 19) return 19;
  return static_cast<std::uint8_t>(d);
}

// 1 in 20 First, 3 in 20 Business, 16 in 20 Coach.
ClassCode ClassOfDraw(std::uint8_t d) {
  if (d == 0) return ClassCode::First;
  if (d <= 3) return ClassCode::Business;
  return ClassCode::Coach;
}

}  // namespace

double SeatsOf(const LoadState& state, ClassCode code) {
  return LeadingValue(state.SeatText(code).AsText());
}

bool ClassIsFull(const LoadState& state, ClassCode code) {
  const std::int16_t occupied = state.Occupied(code);
  // A count that cannot go up any more takes nobody else.
  if (occupied == std::numeric_limits<std::int16_t>::max()) return true;
  return static_cast<double>(occupied) == SeatsOf(state, code);
}

std::optional<ClassCode> SeatPassenger(LoadState& state, IRandomSource& random) {
  while (!AllFull(state)) {
    const ClassCode code = ClassOfDraw(DrawClass(random));
    if (ClassIsFull(state, code)) continue;
    ++state.Occupied(code);
    return code;
  }
  return std::nullopt;
}

}  // namespace balvestra
