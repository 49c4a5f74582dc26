#include "generation/ProfilePick.h"

#include <cmath>
#include <iterator>

namespace balvestra {

LoadProfile PickProfile(IRandomSource& random) {
  random.Reseed();
  constexpr double kChoices = static_cast<double>(std::size(kLoadProfiles));
  const double draw = std::floor(random.Next() * kChoices);
  // Next() stays below 1, so the draw is 0..3; the guard keeps it there.
  const std::size_t pick = draw >= 0 && draw < kChoices ? static_cast<std::size_t>(draw) : 0;
  return kLoadProfiles[pick];
}

}  // namespace balvestra
