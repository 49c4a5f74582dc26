#pragma once

#include <cstdint>
#include <optional>

#include "core/LoadState.h"
#include "generation/RandomSource.h"

namespace balvestra {

// Number of seats of a class: the leading value of its seat text.
double SeatsOf(const LoadState& state, SeatClass seatClass);

// The seats of every class, as the seat assignment reads them: a hand-edited
// file may make them fractional or negative.
PerClass<double> SeatsOf(const LoadState& state);

// A class is full when its occupied count equals its seats, as numbers, or
// when the 16-bit count cannot go up any more.
bool ClassIsFull(const LoadState& state, SeatClass seatClass);

// Seats one passenger: draws Int(R * 20) (0 First, 1-3 Business, 4-19 Coach)
// and redraws while the drawn class is full. Returns the class, whose
// occupied count went up by one, or nothing when every class is full.
std::optional<SeatClass> SeatPassenger(LoadState& state, IRandomSource& random);

}  // namespace balvestra
