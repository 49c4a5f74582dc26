#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "core/Conversions.h"
#include "core/LoadState.h"
#include "generation/GenerationRun.h"
#include "generation/RandomSource.h"

namespace balvestra {

using testsupport::kAlmostOne;
using testsupport::ScriptedRandom;

// A load state, the texts a run starts from as the main window holds them,
// and what the last run gave.
class GenerationTest : public ::testing::Test {
 protected:
  // What choosing an aircraft leaves behind: the seat texts and their sum as
  // the maximum.
  void ChooseAircraft(const char* first, const char* business, const char* coach,
                      const std::string& name = "B737-800") {
    state.FirstSeats = first;
    state.BusinessSeats = business;
    state.CoachSeats = coach;
    state.AircraftName = name;
    request.maximum = PlainText(LeadingValue(first) + LeadingValue(business) + LeadingValue(coach));
  }

  void Run(IRandomSource& source) { result = Generate(state, request, source); }
  void Run() { Run(random); }

  // A full run with real draws, so that later runs have a load to leave alone.
  void RunPreviousLoad(const char* count = "6") {
    ChooseAircraft("2", "4", "10");
    request.profile = LoadProfile::Vacation;
    request.typedCount = count;
    Mt64RandomSource seeded([] { return std::uint64_t{1234}; });
    Run(seeded);
    ASSERT_EQ(result.outcome, RunOutcome::Placed);
  }

  // The five totals of the run, lbs, in the order the window shows them.
  std::vector<double> Totals() const {
    return {result.totals.passengerWeight, result.totals.carryOn, result.totals.baggage,
            result.totals.cabinPayload, result.totals.totalPayload};
  }

  int Placed() const { return state.FirstOccupied + state.BusinessOccupied + state.CoachOccupied; }

  void ExpectTooManyStop() const {
    EXPECT_EQ(result.outcome, RunOutcome::TooMany);
    EXPECT_EQ(result.refusal, RunRefusal::None);
  }

  LoadState state;
  GenerationRequest request{"", "", std::nullopt};
  GenerationResult result;
  ScriptedRandom random;
};

}  // namespace balvestra
