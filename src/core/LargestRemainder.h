#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace balvestra {

// The order in which the shares of a largest-remainder split get the units
// left over after every share was rounded down: the positions of
// `remainders`, the largest first, equal ones in their own order (so a tie
// goes to the earlier share). The callers round down and hand out the units
// themselves, as whole numbers or as doubles.
template <typename Remainder>
std::vector<std::size_t> LargestRemainderOrder(const std::vector<Remainder>& remainders) {
  std::vector<std::size_t> order(remainders.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  return order;
}

}  // namespace balvestra
