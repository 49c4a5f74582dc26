#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "core/Conversions.h"
#include "core/LoadState.h"
#include "core/MemoryToolkit.h"
#include "generation/GenerationRun.h"
#include "generation/RandomSource.h"

namespace balvestra {

// The main window in memory with its load state, and the captions a run shows.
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
    window.cboAircraft.SetText(name);
    window.txtPasNum.SetText(
        PlainText(LeadingValue(first) + LeadingValue(business) + LeadingValue(coach)));
  }

  void Run(IRandomSource& source) { Generate(state, window.controls, source); }
  void Run() { Run(random); }

  // A full run with real draws, so that later runs have a load to leave alone.
  void RunPreviousLoad(const char* count = "6") {
    ChooseAircraft("2", "4", "10");
    window.lblLoad.SetCaption("Vacation");
    window.txtPax.SetText(count);
    Mt64RandomSource seeded([] { return std::uint64_t{1234}; });
    Run(seeded);
    ASSERT_TRUE(window.messages.Shown().empty());
  }

  // The captions a run may change, in a fixed order.
  std::vector<std::string> Captions() const {
    return {window.lblPassengers.Caption(), window.lblVerteilung.Caption(),
            window.lblPasWeight.Caption(),  window.lblCOweight.Caption(),
            window.lblBAGweight.Caption(),  window.lblPayloadWeight.Caption(),
            window.lblTotalPL.Caption()};
  }

  std::vector<std::string> TotalCaptions() const {
    return {window.lblPasWeight.Caption(), window.lblCOweight.Caption(),
            window.lblBAGweight.Caption(), window.lblPayloadWeight.Caption(),
            window.lblTotalPL.Caption()};
  }

  int Placed() const { return state.FirstOccupied + state.BusinessOccupied + state.CoachOccupied; }

  void ExpectTooManyMessages() const {
    const std::vector<ShownMessage>& shown = window.messages.Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, kTooManyPassengers);
    EXPECT_EQ(shown[1].text, kCheckSpecificPax);
    for (const ShownMessage& message : shown) {
      EXPECT_EQ(message.title, "Balvestra");
      EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
  }

  LoadState state;
  MemoryForm1 window;
  ScriptedRandom random;
};

}  // namespace balvestra
