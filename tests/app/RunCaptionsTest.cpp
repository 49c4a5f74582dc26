// The captions the main window and balvestra-cli make from a run's values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunCaptions.h"
#include "generation/GenerationRun.h"
#include "generation/RandomSource.h"

namespace balvestra {
namespace {

std::vector<std::string> Listed(const TotalCaptions& captions) {
  return {captions.passengerWeight, captions.carryOn, captions.baggage, captions.cabinPayload,
          captions.totalPayload};
}

TEST(RunCaptionsTest, TotalsAreGroupedPoundsAndNoneReadsZero) {
  EXPECT_EQ(
      Listed(TotalCaptionsOf({2290, 100, 200, 2390, 1234567})),
      (std::vector<std::string>{"2,290 lbs", "100 lbs", "200 lbs", "2,390 lbs", "1,234,567 lbs"}));
  EXPECT_EQ(Listed(TotalCaptionsOf({})), std::vector<std::string>(5, "0 lbs"));
  // The converter's caption has no digit for nothing; the totals' have one.
  EXPECT_EQ(PoundsCaption(0), " lbs");
  EXPECT_EQ(PoundsCaption(12345), "12,345 lbs");
  EXPECT_EQ(Listed(KilogramCaptions({1000, 0, 100, 1000, 1100})),
            (std::vector<std::string>{"454 kg", " kg", "45 kg", "454 kg", "499 kg"}));
}

TEST(DistributionTextTest, ShowsLeadingValuesOfTheSeatTexts) {
  LoadState state;
  state.FirstSeats = "2.5 seats";
  state.CoachSeats = "-1";
  state.BusinessOccupied = 3;
  EXPECT_EQ(DistributionText(state, ""),
            "\r\n\r\nAvailable Seats:\r\nFirst: 2.5\r\nBusiness: 0\r\nCoach: -1\r\n\r\n"
            "Seats Occupied:\r\nFirst: 0\r\nBusiness: 3\r\nCoach: 0");
}

class RunCaptionsOfTest : public ::testing::Test {
 protected:
  RunCaptionsOfTest() {
    state.FirstSeats = LooseValue("12");
    state.BusinessSeats = LooseValue("30");
    state.CoachSeats = LooseValue("108");
  }

  GenerationResult Run(const char* typed, const char* maximum) {
    Mt64RandomSource random([] { return std::uint64_t{7}; });
    return Generate(state, {typed, maximum, LoadProfile::Business}, random);
  }

  LoadState state;
};

TEST_F(RunCaptionsOfTest, APlacedRunShowsItsCountDistributionAndTotals) {
  const GenerationResult run = Run("3", "150");
  ASSERT_EQ(run.outcome, RunOutcome::Placed);
  const RunCaptions captions = CaptionsOf(run, state, "B737-800");
  EXPECT_EQ(captions.passengers, "3");
  EXPECT_EQ(captions.distribution,
            "B737-800\r\n\r\nAvailable Seats:\r\nFirst: 12\r\nBusiness: 30\r\nCoach: 108\r\n\r\n"
            "Seats Occupied:\r\nFirst: " +
                std::to_string(state.FirstOccupied) +
                "\r\nBusiness: " + std::to_string(state.BusinessOccupied) +
                "\r\nCoach: " + std::to_string(state.CoachOccupied));
  EXPECT_EQ(state.FirstOccupied + state.BusinessOccupied + state.CoachOccupied, 3);
  EXPECT_EQ(Listed(captions.totals), Listed(TotalCaptionsOf(run.totals)));
  EXPECT_NE(captions.totals.totalPayload, "0 lbs");
}

TEST_F(RunCaptionsOfTest, OnlyAPlacedRunHasADistributionAndTotals) {
  // A count as typed, even one that places nobody whole.
  const GenerationResult typed = Run("0.5", "150");
  EXPECT_EQ(CaptionsOf(typed, state, "x").passengers, "0.5");

  const GenerationResult tooMany = Run("200", "150");
  ASSERT_EQ(tooMany.outcome, RunOutcome::TooMany);
  const RunCaptions stopped = CaptionsOf(tooMany, state, "x");
  EXPECT_EQ(stopped.passengers, "200");
  EXPECT_EQ(stopped.distribution, "");
  EXPECT_EQ(stopped.totals.totalPayload, "");

  const GenerationResult refused = Run("many", "150");
  ASSERT_EQ(refused.outcome, RunOutcome::Refused);
  const RunCaptions none = CaptionsOf(refused, state, "x");
  EXPECT_EQ(none.passengers, "");
  EXPECT_EQ(none.distribution, "");
}

}  // namespace
}  // namespace balvestra
