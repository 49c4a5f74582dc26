#include "generation/SeatAssignment.h"

#include <cmath>
#include <limits>

#include "core/Conversions.h"

namespace balvestra {
namespace {

constexpr ClassCode kClasses[] = {ClassCode::First, ClassCode::Business, ClassCode::Coach};

// The occupied count of a class, for a const or a changing state; nothing for
// ClassCode::None, which is no class.
template <typename State>
auto* OccupiedField(State& state, ClassCode code) {
  switch (code) {
    case ClassCode::First:
      return &state.FirstOccupied;
    case ClassCode::Business:
      return &state.BusinessOccupied;
    case ClassCode::Coach:
      return &state.CoachOccupied;
    case ClassCode::None:
      break;
  }
  return static_cast<decltype(&state.CoachOccupied)>(nullptr);
}

const LooseValue* SeatText(const LoadState& state, ClassCode code) {
  switch (code) {
    case ClassCode::First:
      return &state.FirstSeats;
    case ClassCode::Business:
      return &state.BusinessSeats;
    case ClassCode::Coach:
      return &state.CoachSeats;
    case ClassCode::None:
      break;
  }
  return nullptr;
}

bool AllFull(const LoadState& state) {
  for (const ClassCode code : kClasses) {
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
  const LooseValue* text = SeatText(state, code);
  return text ? LeadingValue(text->AsText()) : 0;
}

std::int16_t OccupiedOf(const LoadState& state, ClassCode code) {
  const std::int16_t* occupied = OccupiedField(state, code);
  return occupied ? *occupied : 0;
}

bool ClassIsFull(const LoadState& state, ClassCode code) {
  const std::int16_t occupied = OccupiedOf(state, code);
  // A count that cannot go up any more takes nobody else.
  if (occupied == std::numeric_limits<std::int16_t>::max()) return true;
  return static_cast<double>(occupied) == SeatsOf(state, code);
}

std::optional<ClassCode> SeatPassenger(LoadState& state, IRandomSource& random) {
  while (!AllFull(state)) {
    state.ClassDraw = DrawClass(random);
    const ClassCode code = ClassOfDraw(state.ClassDraw);
    if (ClassIsFull(state, code)) continue;
    ++*OccupiedField(state, code);
    return code;
  }
  return std::nullopt;
}

}  // namespace balvestra
