#include "core/LoadState.h"

namespace balvestra {
namespace {

// The one place that maps a class to its two fields.
template <typename State>
auto& SeatField(State& state, ClassCode code) {
  switch (code) {
    case ClassCode::First:
      return state.FirstSeats;
    case ClassCode::Business:
      return state.BusinessSeats;
    case ClassCode::Coach:
      return state.CoachSeats;
    case ClassCode::None:
      break;
  }
  throw std::invalid_argument("no seat class");
}

template <typename State>
auto& OccupiedField(State& state, ClassCode code) {
  switch (code) {
    case ClassCode::First:
      return state.FirstOccupied;
    case ClassCode::Business:
      return state.BusinessOccupied;
    case ClassCode::Coach:
      return state.CoachOccupied;
    case ClassCode::None:
      break;
  }
  throw std::invalid_argument("no seat class");
}

}  // namespace

LooseValue& LoadState::SeatText(ClassCode code) { return SeatField(*this, code); }
const LooseValue& LoadState::SeatText(ClassCode code) const { return SeatField(*this, code); }
std::int16_t& LoadState::Occupied(ClassCode code) { return OccupiedField(*this, code); }
std::int16_t LoadState::Occupied(ClassCode code) const { return OccupiedField(*this, code); }

}  // namespace balvestra
