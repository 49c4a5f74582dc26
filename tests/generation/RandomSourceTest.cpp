#include <gtest/gtest.h>

#include <vector>

#include "ScriptedRandom.h"
#include "generation/RandomSource.h"

namespace balvestra {
namespace {

using testsupport::kAlmostOne;
using testsupport::ScriptedRandom;

TEST(UnitFromBitsTest, UsesTheTop53BitsAndNeverReachesOne) {
  struct Row {
    std::uint64_t bits;
    double unit;
  };
  const Row rows[] = {
      {0, 0.0},
      {(1ULL << 11) - 1, 0.0},  // the low 11 bits are dropped
      {1ULL << 11, 0x1.0p-53},
      {1ULL << 63, 0.5},
      {~0ULL, kAlmostOne},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(UnitFromBits(row.bits), row.unit) << std::hex << row.bits;
  }
  EXPECT_LT(UnitFromBits(~0ULL), 1.0);
}

std::vector<double> Draws(IRandomSource& random, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Next());
  return draws;
}

TEST(Mt64RandomSourceTest, FixedSeedRepeatsAfterEveryReseed) {
  Mt64RandomSource random([] { return std::uint64_t{20240501}; });
  const std::vector<double> first = Draws(random, 5);
  random.Reseed();
  EXPECT_EQ(Draws(random, 5), first);

  Mt64RandomSource twin([] { return std::uint64_t{20240501}; });
  EXPECT_EQ(Draws(twin, 5), first);
  for (const double draw : first) {
    EXPECT_GE(draw, 0.0);
    EXPECT_LT(draw, 1.0);
  }
}

TEST(Mt64RandomSourceTest, EveryReseedAsksTheProviderAndKeepsTheSeed) {
  std::uint64_t nextSeed = 7;
  Mt64RandomSource random([&nextSeed] { return nextSeed++; });
  EXPECT_EQ(random.LastSeed(), 7u);
  const std::vector<double> seven = Draws(random, 3);

  random.Reseed();
  EXPECT_EQ(random.LastSeed(), 8u);
  EXPECT_NE(Draws(random, 3), seven);
  random.Reseed();
  EXPECT_EQ(random.LastSeed(), 9u);
  EXPECT_EQ(nextSeed, 10u);
}

TEST(Mt64RandomSourceTest, ClockSeedsDifferFromCallToCall) {
  EXPECT_NE(ClockSeed(), ClockSeed());
  Mt64RandomSource random;
  const std::uint64_t before = random.LastSeed();
  random.Reseed();
  EXPECT_NE(random.LastSeed(), before);
}

}  // namespace
}  // namespace balvestra
