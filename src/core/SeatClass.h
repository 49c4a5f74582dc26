#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace balvestra {

// The three seat classes, in the one order used everywhere: lists, tables,
// json arrays and the seat keys of an aircraft's section. The values are the
// codes a passenger slot stores (0 there means the slot was never written).
enum class SeatClass : std::uint8_t { First = 1, Business = 2, Coach = 3 };

inline constexpr std::array<SeatClass, 3> kSeatClasses{SeatClass::First, SeatClass::Business,
                                                       SeatClass::Coach};

// 0, 1, 2 in the order above.
constexpr std::size_t IndexOf(SeatClass seatClass) {
  return static_cast<std::size_t>(seatClass) - 1;
}

// The class a stored slot code names; nothing for 0 or any other value.
constexpr std::optional<SeatClass> SeatClassOfCode(std::uint8_t code) {
  if (code < 1 || code > 3) return std::nullopt;
  return static_cast<SeatClass>(code);
}

constexpr std::uint8_t CodeOf(SeatClass seatClass) { return static_cast<std::uint8_t>(seatClass); }

// The code a slot stores for a class, 0 for none.
constexpr std::uint8_t CodeOf(std::optional<SeatClass> seatClass) {
  return seatClass ? CodeOf(*seatClass) : std::uint8_t{0};
}

// "First", "Business", "Coach": as captions and the seat keys spell them.
constexpr std::string_view SeatClassName(SeatClass seatClass) {
  switch (seatClass) {
    case SeatClass::First:
      return "First";
    case SeatClass::Business:
      return "Business";
    case SeatClass::Coach:
      return "Coach";
  }
  return {};
}

// "first", "business", "coach": the one word scripts read.
constexpr std::string_view SeatClassWord(SeatClass seatClass) {
  switch (seatClass) {
    case SeatClass::First:
      return "first";
    case SeatClass::Business:
      return "business";
    case SeatClass::Coach:
      return "coach";
  }
  return {};
}

// One value per seat class: seats, counts, weights. Indexed by SeatClass;
// iterate kSeatClasses for the one order.
template <typename T>
struct PerClass {
  T first{};
  T business{};
  T coach{};

  constexpr T& operator[](SeatClass seatClass) {
    return seatClass == SeatClass::First      ? first
           : seatClass == SeatClass::Business ? business
                                              : coach;
  }
  constexpr const T& operator[](SeatClass seatClass) const {
    return seatClass == SeatClass::First      ? first
           : seatClass == SeatClass::Business ? business
                                              : coach;
  }

  constexpr T Sum() const { return first + business + coach; }

  // The same classes, each value passed through `f`.
  template <typename F>
  constexpr auto Map(F&& f) const -> PerClass<decltype(f(first))> {
    return {f(first), f(business), f(coach)};
  }

  friend constexpr bool operator==(const PerClass&, const PerClass&) = default;
};

}  // namespace balvestra
