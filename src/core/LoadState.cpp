#include "core/LoadState.h"

namespace balvestra {
namespace {

// The one place that maps a class to its two fields.
struct ClassFields {
  LooseValue LoadState::*seats;
  std::int16_t LoadState::*occupied;
};

constexpr PerClass<ClassFields> kClassFields{
    {&LoadState::FirstSeats, &LoadState::FirstOccupied},
    {&LoadState::BusinessSeats, &LoadState::BusinessOccupied},
    {&LoadState::CoachSeats, &LoadState::CoachOccupied}};

ClassFields FieldsOf(SeatClass seatClass) { return kClassFields[seatClass]; }

}  // namespace

LooseValue& LoadState::SeatText(SeatClass seatClass) { return this->*FieldsOf(seatClass).seats; }
const LooseValue& LoadState::SeatText(SeatClass seatClass) const {
  return this->*FieldsOf(seatClass).seats;
}
std::int16_t& LoadState::Occupied(SeatClass seatClass) {
  return this->*FieldsOf(seatClass).occupied;
}
std::int16_t LoadState::Occupied(SeatClass seatClass) const {
  return this->*FieldsOf(seatClass).occupied;
}

}  // namespace balvestra
