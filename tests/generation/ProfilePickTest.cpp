#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "generation/ProfilePick.h"

namespace balvestra {
namespace {

using testsupport::kAlmostOne;
using testsupport::ScriptedRandom;

TEST(ProfilePickTest, ReseedsThenPicksEachProfileByItsQuarter) {
  struct Row {
    double draw;
    LoadProfile profile;
  };
  const Row rows[] = {
      {0.0, LoadProfile::Random},    {0.2499, LoadProfile::Random},
      {0.25, LoadProfile::Weekend},  {0.5, LoadProfile::Vacation},
      {0.75, LoadProfile::Business}, {kAlmostOne, LoadProfile::Business},
  };
  for (const Row& row : rows) {
    ScriptedRandom random{row.draw};
    EXPECT_EQ(PickProfile(random), row.profile) << row.draw;
    EXPECT_EQ(random.Reseeds(), 1);
    EXPECT_EQ(random.Remaining(), 0u);
  }
}

TEST(ProfilePickTest, ASourceStrayingOutsideItsRangeStillGivesAProfile) {
  for (const double draw : {-0.5, 1.0, 7.0}) {
    ScriptedRandom random{draw};
    EXPECT_EQ(PickProfile(random), LoadProfile::Random) << draw;
  }
}

}  // namespace
}  // namespace balvestra
