#include "core/LoadState.h"

namespace balvestra {
namespace {

// The one place that maps a class to its two fields.
struct ClassFields {
  LooseValue LoadState::*seats;
  std::int16_t LoadState::*occupied;
};

ClassFields FieldsOf(ClassCode code) {
  switch (code) {
    case ClassCode::First:
      return {&LoadState::FirstSeats, &LoadState::FirstOccupied};
    case ClassCode::Business:
      return {&LoadState::BusinessSeats, &LoadState::BusinessOccupied};
    case ClassCode::Coach:
      return {&LoadState::CoachSeats, &LoadState::CoachOccupied};
    case ClassCode::None:
      break;
  }
  throw std::invalid_argument("no seat class");
}

}  // namespace

LooseValue& LoadState::SeatText(ClassCode code) { return this->*FieldsOf(code).seats; }
const LooseValue& LoadState::SeatText(ClassCode code) const { return this->*FieldsOf(code).seats; }
std::int16_t& LoadState::Occupied(ClassCode code) { return this->*FieldsOf(code).occupied; }
std::int16_t LoadState::Occupied(ClassCode code) const { return this->*FieldsOf(code).occupied; }

}  // namespace balvestra
