#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/LargestRemainder.h"
#include "core/SplitMix64.h"

namespace balvestra {
namespace {

// The published splitmix64 sequence from state 0: each output is the
// finaliser of the state after one more golden-ratio step.
TEST(SplitMix64Test, GivesThePublishedSequence) {
  static_assert(SplitMix64(0) == 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(SplitMix64(0x9E3779B97F4A7C15ULL), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(SplitMix64(2 * 0x9E3779B97F4A7C15ULL), 0x06C45D188009454FULL);
}

TEST(LargestRemainderTest, OrdersTheLargestFirstAndTiesByPosition) {
  EXPECT_EQ(LargestRemainderOrder(std::vector<double>{0.25, 0.75, 0.25, 0.75}),
            (std::vector<std::size_t>{1, 3, 0, 2}));
  EXPECT_EQ(LargestRemainderOrder(std::vector<std::int64_t>{3, 0, 3, 5}),
            (std::vector<std::size_t>{3, 0, 2, 1}));
  EXPECT_TRUE(LargestRemainderOrder(std::vector<double>{}).empty());
}

}  // namespace
}  // namespace balvestra
