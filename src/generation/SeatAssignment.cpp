#include "generation/SeatAssignment.h"

#include <cmath>
#include <limits>

#include "core/Conversions.h"

namespace balvestra {
namespace {

bool AllFull(const LoadState& state) {
  for (const SeatClass seatClass : kSeatClasses) {
    if (!ClassIsFull(state, seatClass)) return false;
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
SeatClass ClassOfDraw(std::uint8_t d) {
  if (d == 0) return SeatClass::First;
  if (d <= 3) return SeatClass::Business;
  return SeatClass::Coach;
}

}  // namespace

double SeatsOf(const LoadState& state, SeatClass seatClass) {
  return LeadingValue(state.SeatText(seatClass).AsText());
}

PerClass<double> SeatsOf(const LoadState& state) {
  return {SeatsOf(state, SeatClass::First), SeatsOf(state, SeatClass::Business),
          SeatsOf(state, SeatClass::Coach)};
}

bool ClassIsFull(const LoadState& state, SeatClass seatClass) {
  const std::int16_t occupied = state.Occupied(seatClass);
  // A count that cannot go up any more takes nobody else.
  if (occupied == std::numeric_limits<std::int16_t>::max()) return true;
  return static_cast<double>(occupied) == SeatsOf(state, seatClass);
}

std::optional<SeatClass> SeatPassenger(LoadState& state, IRandomSource& random) {
  while (!AllFull(state)) {
    const SeatClass seatClass = ClassOfDraw(DrawClass(random));
    if (ClassIsFull(state, seatClass)) continue;
    ++state.Occupied(seatClass);
    return seatClass;
  }
  return std::nullopt;
}

}  // namespace balvestra
