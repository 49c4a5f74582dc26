#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/LooseValue.h"

namespace balvestra {

inline constexpr int kMaxPassengers = 1000;

// ClassCode as stored per slot: 0 means the slot was never written.
enum class ClassCode : std::uint8_t { None = 0, First = 1, Business = 2, Coach = 3 };

inline constexpr ClassCode kSeatClasses[] = {ClassCode::First, ClassCode::Business,
                                             ClassCode::Coach};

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
  PassengerSlots<std::uint8_t> PaxClasses;
  std::string AircraftName;

  // The seat text and the occupied count of a class; ClassCode::None has
  // neither and throws std::invalid_argument.
  LooseValue& SeatText(ClassCode code);
  const LooseValue& SeatText(ClassCode code) const;
  std::int16_t& Occupied(ClassCode code);
  std::int16_t Occupied(ClassCode code) const;
};

}  // namespace balvestra
