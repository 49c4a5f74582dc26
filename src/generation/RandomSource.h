#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace balvestra {

// Uniform draws over [0, 1). The generation run reseeds at its start, the
// profile chooser before its random pick.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  virtual void Reseed() = 0;
  // Uniform over [0, 1); never 1.0.
  virtual double Next() = 0;
};

// A seed taken from the system clock.
std::uint64_t ClockSeed();

// The top 53 bits of `bits` as a fraction of 2^53: in [0, 1), never 1.0.
double UnitFromBits(std::uint64_t bits);

// 64-bit Mersenne Twister. Construction and every Reseed() ask the seed
// provider for a new seed: the clock by default, or a fixed seed so that a run
// can be repeated.
class Mt64RandomSource final : public IRandomSource {
 public:
  using SeedProvider = std::function<std::uint64_t()>;

  Mt64RandomSource();
  explicit Mt64RandomSource(SeedProvider provider);

  void Reseed() override;
  double Next() override;

  std::uint64_t LastSeed() const { return lastSeed_; }

 private:
  SeedProvider provider_;
  std::mt19937_64 engine_;
  std::uint64_t lastSeed_ = 0;
};

}  // namespace balvestra
