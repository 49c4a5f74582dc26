#include "generation/RandomSource.h"

#include <chrono>
#include <utility>

#include "core/SplitMix64.h"

namespace balvestra {

std::uint64_t ClockSeed() {
  // Two calls within one clock tick must still differ, hence the counter;
  // splitmix64 spreads the few changing bits of a clock reading over the
  // whole seed.
  static std::uint64_t callCount = 0;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto nanoseconds =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  return SplitMix64(nanoseconds ^ SplitMix64(++callCount));
}

double UnitFromBits(std::uint64_t bits) {
  constexpr double kTwoToMinus53 = 0x1.0p-53;
  return static_cast<double>(bits >> 11) * kTwoToMinus53;
}

Mt64RandomSource::Mt64RandomSource() : Mt64RandomSource(ClockSeed) {}

Mt64RandomSource::Mt64RandomSource(SeedProvider provider) : provider_(std::move(provider)) {
  Reseed();
}

void Mt64RandomSource::Reseed() {
  lastSeed_ = provider_();
  engine_.seed(lastSeed_);
}

double Mt64RandomSource::Next() { return UnitFromBits(engine_()); }

}  // namespace balvestra
