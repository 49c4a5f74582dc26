#include <gtest/gtest.h>

#include <map>
#include <string>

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
  EXPECT_EQ(PassengerWeightsFromName("custom"), PassengerWeights::Custom);
  EXPECT_FALSE(StandardPassengerOf(PassengerWeights::Custom));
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

using Keys = std::map<std::string, std::string, std::less<>>;

Result<CustomPassengers> Custom(const Keys& keys) {
  return ReadCustomPassengers("Test Jet", [&keys](std::string_view key) {
    const auto found = keys.find(key);
    return found == keys.end() ? std::nullopt : std::optional<std::string>(found->second);
  });
}

TEST(CustomWeightsTest, ReadsTheSectionsKeysOrNamesTheOneMissing) {
  const Result<CustomPassengers> adults = Custom({{"PaxWeightAdult", "200"}, {"BagWeight", "35.4"}});
  ASSERT_TRUE(adults) << adults.message();
  EXPECT_EQ(adults->adult, 200);
  EXPECT_EQ(adults->bag, 35);
  EXPECT_EQ(adults->childShare, 0);
  EXPECT_FALSE(adults->IsChild(1));

  const Result<CustomPassengers> family = Custom({{"PaxWeightAdult", " 198.5 "},
                                                  {"BagWeight", "40"},
                                                  {"ChildShare", "25"},
                                                  {"PaxWeightChild", "77"}});
  ASSERT_TRUE(family) << family.message();
  EXPECT_EQ(family->adult, 198.5);
  EXPECT_EQ(family->child, 77);
  EXPECT_EQ(family->childShare, 25);

  const struct {
    Keys keys;
    std::string message;
  } faults[] = {
      {{},
       "--pax-weights custom: Test Jet has no PaxWeightAdult= in its section of Configs.ini (an "
       "adult's weight with carry-on in lbs)."},
      {{{"PaxWeightAdult", "200"}},
       "--pax-weights custom: Test Jet has no BagWeight= in its section of Configs.ini (the "
       "weight of a checked bag in lbs)."},
      {{{"PaxWeightAdult", "200"}, {"BagWeight", "30"}, {"ChildShare", "10"}},
       "--pax-weights custom: Test Jet has no PaxWeightChild= in its section of Configs.ini (a "
       "child's weight with carry-on in lbs)."},
      {{{"PaxWeightAdult", "heavy"}, {"BagWeight", "30"}},
       "--pax-weights custom: PaxWeightAdult=heavy of Test Jet is not an adult's weight with "
       "carry-on in lbs from 0 to 32767."},
      {{{"PaxWeightAdult", "-5"}, {"BagWeight", "30"}},
       "--pax-weights custom: PaxWeightAdult=-5 of Test Jet is not an adult's weight with "
       "carry-on in lbs from 0 to 32767."},
      {{{"PaxWeightAdult", "200"}, {"BagWeight", "1e9"}},
       "--pax-weights custom: BagWeight=1e9 of Test Jet is not the weight of a checked bag in lbs "
       "from 0 to 32767."},
      {{{"PaxWeightAdult", "200"}, {"BagWeight", "30"}, {"ChildShare", "120"}},
       "--pax-weights custom: ChildShare=120 of Test Jet is not the children's share of the "
       "passengers in % from 0 to 100."},
  };
  for (const auto& fault : faults) {
    const Result<CustomPassengers> read = Custom(fault.keys);
    ASSERT_FALSE(read) << fault.message;
    EXPECT_EQ(read.message(), fault.message);
  }
  // A share of 0 needs no child's weight.
  EXPECT_TRUE(Custom({{"PaxWeightAdult", "200"}, {"BagWeight", "30"}, {"ChildShare", "0"}}));
}

TEST(CustomWeightsTest, ChildrenAreSpreadEvenlyAtTheirShare) {
  CustomPassengers custom;
  custom.childShare = 25;
  std::string pattern;
  for (std::size_t n = 1; n <= 12; ++n) pattern += custom.IsChild(n) ? 'c' : 'a';
  EXPECT_EQ(pattern, "aaacaaacaaac");
  for (const double share : {0.0, 10.0, 33.0, 50.0, 100.0}) {
    custom.childShare = share;
    int children = 0;
    for (std::size_t n = 1; n <= 1000; ++n) children += custom.IsChild(n) ? 1 : 0;
    EXPECT_EQ(children, static_cast<int>(share * 10)) << share;
  }
}

TEST_F(StandardLoadTest, CustomWeightsGiveAdultsAndChildrenTheirOwn) {
  RunPreviousLoad("6");
  const LoadState drawn = state;
  CustomPassengers custom;
  custom.adult = 200;
  custom.child = 80;
  custom.childShare = 50;
  custom.bag = 35;
  ApplyCustomWeights(state, custom, result);
  ASSERT_EQ(result.manifest.size(), 6u);
  EXPECT_EQ(result.manifest[0], "Passenger # 001 -- Weight: 200 -- Carry-On: 00 -- Baggage: 35 -- "
                                "Class: " + std::to_string(drawn.PaxClasses[1]));
  EXPECT_EQ(result.manifest[1], "Passenger # 002 -- Weight: 080 -- Carry-On: 00 -- Baggage: 35 -- "
                                "Class: " + std::to_string(drawn.PaxClasses[2]));
  // Three adults and three children: 3 * 200 + 3 * 80 = 840, bags 6 * 35.
  EXPECT_EQ(Totals(), (std::vector<double>{840, 0, 210, 840, 1050}));
}

}  // namespace
}  // namespace balvestra
