#pragma once

#include <string>
#include <vector>

namespace balvestra {

// The captions "Add List Up" shows under the sublists.
struct SublistSums {
  std::string added;   // "Passenger wt: ... lbs" CR LF "Carry-On wt: ... lbs"
  std::string added2;  // "Cabin Payload wt: ... lbs" CR LF "Baggage wt: ... lbs"
};

// Sums the weight column from its first row up to the first empty or
// unreadable entry, then the carry-on and baggage columns over as many rows
// (each stopping early at an empty or unreadable entry). Sums are whole
// numbers within 32 bits: an entry that would leave that range ends its column.
SublistSums SumSublists(const std::vector<std::string>& weights,
                        const std::vector<std::string>& carryOns,
                        const std::vector<std::string>& baggages);

}  // namespace balvestra
