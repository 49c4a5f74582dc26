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

  RunCaptions Run(const std::string& typed, const std::string& maximum = "150",
                  const char* aircraft = "x") {
    Mt64RandomSource random([] { return std::uint64_t{7}; });
    request = {typed, maximum, LoadProfile::Business};
    run = Generate(state, request, random);
    return CaptionsOf(run, request, state, aircraft);
  }

  LoadState state;
  GenerationRequest request;
  GenerationResult run;
};

TEST_F(RunCaptionsOfTest, APlacedRunShowsItsCountDistributionAndTotals) {
  const RunCaptions captions = Run("3", "150", "B737-800");
  ASSERT_EQ(run.outcome, RunOutcome::Placed);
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
  EXPECT_TRUE(captions.messages.empty());
}

TEST_F(RunCaptionsOfTest, OnlyAPlacedRunHasADistributionAndTotals) {
  // A count as typed, even one that places nobody whole.
  EXPECT_EQ(Run("0.5").passengers, "0.5");

  const RunCaptions stopped = Run("200");
  ASSERT_EQ(run.outcome, RunOutcome::TooMany);
  EXPECT_EQ(stopped.passengers, "200");
  EXPECT_EQ(stopped.distribution, "");
  EXPECT_EQ(stopped.totals.totalPayload, "");
  EXPECT_EQ(stopped.messages,
            (std::vector<std::string>{
                "Hey! There are too many passengers!",
                "Check the box 'Specific # of PAX' on the left side and make sure that the number "
                "is not larger than the one directly above it!"}));

  const RunCaptions refused = Run("many");
  ASSERT_EQ(run.outcome, RunOutcome::Refused);
  EXPECT_EQ(refused.passengers, "");
  EXPECT_EQ(refused.distribution, "");
}

TEST_F(RunCaptionsOfTest, ARefusedRunSaysWhyQuotingWhatWasTyped) {
  for (const char* typed : {"abc", "1,5x", "&H10", "1,000", "12 3", "1e400"}) {
    EXPECT_EQ(Run(typed).messages,
              std::vector<std::string>{
                  std::string("The passenger count in \"Specific # of PAX:\" must be a number, "
                              "such as 120.\r\nIt now reads: ") +
                  typed});
  }
  // A very long text is cut to its first 40 characters.
  const std::string longText = "x" + std::string(5000, '9');
  ASSERT_EQ(Run(longText).messages.size(), 1u);
  EXPECT_EQ(Run(longText).messages[0],
            "The passenger count in \"Specific # of PAX:\" must be a number, such as 120.\r\n"
            "It now reads: x" +
                std::string(39, '9') + "...");

  EXPECT_EQ(Run("", "Infinity").messages,
            std::vector<std::string>{"The maximum number of passengers must be a number to draw "
                                     "a load.\r\nIt now reads: Infinity"});
  state.CoachSeats = LooseValue("2000");
  EXPECT_EQ(Run("1001", "2042").messages,
            std::vector<std::string>{"A load holds at most 1000 passengers, and this one would "
                                     "need more.\r\nNobody has been placed."});
}

}  // namespace
}  // namespace balvestra
