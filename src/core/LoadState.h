#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/LooseValue.h"
#include "core/SeatClass.h"

namespace balvestra {

inline constexpr int kMaxPassengers = 1000;

// Passenger slots are addressed 1..1000. Any other number is refused with
// std::out_of_range instead of touching memory that is not there.
template <typename T>
class PassengerSlots {
 public:
  static constexpr bool Contains(long long n) { return n >= 1 && n <= kMaxPassengers; }

  T& operator[](long long n) { return slots_[Index(n)]; }
  const T& operator[](long long n) const { return slots_[Index(n)]; }

 private:
  static std::size_t Index(long long n) {
    if (!Contains(n)) throw std::out_of_range("passenger slot " + std::to_string(n));
    return static_cast<std::size_t>(n - 1);
  }
  std::array<T, kMaxPassengers> slots_{};
};

// The record of the chosen aircraft and the current load. The main window
// owns the one instance; choosing an aircraft fills the seat texts, a
// generation run the counts, totals and slots, and the tools read them.
struct LoadState {
  // The count typed into "Specific # of PAX:" (as typed), or the one a
  // profile drew.
  LooseValue PaxCount;
  std::int16_t FirstOccupied = 0;
  LooseValue FirstSeats;
  std::int16_t BusinessOccupied = 0;
  LooseValue BusinessSeats;
  std::int16_t CoachOccupied = 0;
  LooseValue CoachSeats;
  LooseValue TotalPaxWeight;
  LooseValue TotalCarryOn;
  std::int32_t TotalBaggage = 0;
  PassengerSlots<LooseValue> PaxNumbers;
  PassengerSlots<LooseValue> PaxWeights;
  PassengerSlots<LooseValue> PaxCarryOns;
  PassengerSlots<std::int16_t> PaxBaggages;
  PassengerSlots<std::uint8_t> PaxClasses;  // CodeOf a SeatClass; SeatClassOfCode reads it
  std::string AircraftName;

  // The seat text and the occupied count of a class.
  LooseValue& SeatText(SeatClass seatClass);
  const LooseValue& SeatText(SeatClass seatClass) const;
  std::int16_t& Occupied(SeatClass seatClass);
  std::int16_t Occupied(SeatClass seatClass) const;
};

}  // namespace balvestra
