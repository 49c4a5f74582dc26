#include <gtest/gtest.h>

#include "GenerationFixture.h"
#include "generation/StandardWeights.h"

namespace balvestra {
namespace {

TEST(StandardWeightsTest, ThePublishedMassesInWholePounds) {
  const struct {
    const char* name;
    PassengerWeights weights;
    double weight;
    double carryOn;
    int baggage;
  } cases[] = {
      // 84 kg = 185.19 lbs with the hand baggage; a 13 kg bag = 28.66 lbs.
      {"easa", PassengerWeights::Easa, 185, 0, 29},
      // 190 lbs of which 16 lbs carry-on; a 30 lbs bag.
      {"faa", PassengerWeights::Faa, 174, 16, 30},
      {"faa-winter", PassengerWeights::FaaWinter, 179, 16, 30},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(PassengerWeightsFromName(c.name), c.weights) << c.name;
    const std::optional<StandardPassenger> standard = StandardPassengerOf(c.weights);
    ASSERT_TRUE(standard) << c.name;
    EXPECT_EQ(standard->weight, c.weight) << c.name;
    EXPECT_EQ(standard->carryOn, c.carryOn) << c.name;
    EXPECT_EQ(standard->baggage, c.baggage) << c.name;
  }
  EXPECT_EQ(PassengerWeightsFromName("random"), PassengerWeights::Random);
  EXPECT_FALSE(StandardPassengerOf(PassengerWeights::Random));
  for (const char* unknown : {"EASA", "faa-summer", "", "icao"}) {
    EXPECT_FALSE(PassengerWeightsFromName(unknown)) << unknown;
  }
}

class StandardLoadTest : public GenerationTest {};

TEST_F(StandardLoadTest, EveryPassengerWeighsTheStandardAndTheSeatsStayAsDrawn) {
  RunPreviousLoad("6");
  const LoadState drawn = state;
  ApplyStandardWeights(state, *StandardPassengerOf(PassengerWeights::Faa), result);
  ASSERT_EQ(result.manifest.size(), 6u);
  EXPECT_EQ(result.manifest[5],
            "Passenger # 006 -- Weight: 174 -- Carry-On: 16 -- Baggage: 30 -- "
            "Class: " +
                std::to_string(drawn.PaxClasses[6]));
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(state.PaxClasses[slot], drawn.PaxClasses[slot]);
    EXPECT_EQ(state.PaxWeights[slot].NumberOrZero(), 174);
    EXPECT_EQ(state.PaxBaggages[slot], 30);
  }
  EXPECT_EQ(state.CoachOccupied, drawn.CoachOccupied);
  EXPECT_EQ(Totals(), (std::vector<double>{1044, 96, 180, 1140, 1320}));
}

}  // namespace
}  // namespace balvestra
