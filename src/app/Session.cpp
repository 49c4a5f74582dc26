#include "app/Session.h"

#include <utility>

#include "app/LoadOfState.h"
#include "core/Conversions.h"
#include "flightplan/PlanAircraft.h"
#include "generation/SeatAssignment.h"
#include "tools/EntryLine.h"

namespace balvestra {

std::string SheetProfileName(const std::optional<LoadProfile>& profile) {
  return profile ? std::string(ProfileName(*profile)) : std::string(kTypedCountProfile);
}

AircraftListing Session::ListAircraft() { return balvestra::ListAircraft(reader_); }

AircraftChoice Session::ChooseAircraft(const std::string& boxText) {
  AircraftChoice choice = balvestra::ChooseAircraft(state_, reader_, boxText);
  const bool matched = choice.outcome == ChooseOutcome::Matched;
  plan_ = matched ? ReadAircraftPlan(reader_, choice.section, choice.name, state_) : PlanReading{};
  fileContext_ = matched ? FileContextOf(reader_, choice.section, state_) : AircraftFileContext{};
  // One message for the whole plan, however many faults it has.
  if (const std::string problems = PlanProblemsText(plan_); !problems.empty()) {
    choice.messages.push_back(problems);
  }
  return choice;
}

GeneratedLoad Session::Generate(const std::string& typedCount, const std::string& maximum,
                                const std::string& aircraftText, IRandomSource& random,
                                std::uint64_t seatSeed) {
  GeneratedLoad generated;
  const GenerationRequest request{typedCount, maximum, profile_};
  generated.run = balvestra::Generate(state_, request, random);
  generated.captions = CaptionsOf(generated.run, request, state_, aircraftText);
  if (generated.run.outcome != RunOutcome::Placed) return generated;
  totals_ = generated.run.totals;
  sheetLoad_ = SheetLoadOf(state_, generated.run.manifest.size(), SheetProfileName(profile_),
                           EntryLine(state_));
  sheetPlan_ = plan_;
  sheetFileContext_ = fileContext_;
  seatSeed_ = seatSeed;
  return generated;
}

LoadSheet Session::CurrentSheet() const {
  if (sheetLoad_) {
    SheetLoad load = *sheetLoad_;
    load.fuel = fuel_;
    load.tripFuel = tripFuel_;
    load.cargo = cargo_;
    return SheetOf(sheetPlan_, std::move(load), seatSeed_);
  }
  PlanReading plan = plan_;
  if (plan.aircraft.empty()) plan.aircraft = state_.AircraftName;
  return SheetOf(plan, SheetLoad{"", {}, EntryLine(state_), cargo_}, seatSeed_);
}

const AircraftFileContext& Session::SheetFileContext() const {
  return sheetLoad_ ? sheetFileContext_ : fileContext_;
}

void Session::SetFuel(std::optional<double> fuel, std::optional<double> trip) {
  fuel_ = fuel;
  tripFuel_ = trip;
}

FlightPlanBoarding Session::BoardFlightPlan(const FlightPlan& plan,
                                            const std::string& aircraftText) {
  FlightPlanBoarding boarding;
  const double seats = SeatsOf(state_).Sum();
  if (plan.passengers > seats) {
    boarding.refusal = "The flight plan is for " + std::to_string(plan.passengers) +
                       " passengers, but " + aircraftText + " has " + PlainText(seats) + " seats.";
    return boarding;
  }
  if (!PlanAircraftMayMatch(plan, aircraftText)) {
    boarding.warning = "The flight plan is for " + plan.aircraftType +
                       (plan.aircraftName.empty() ? "" : " (" + plan.aircraftName + ")") +
                       ", which does not look like " + aircraftText +
                       ". The load is made all the same.";
  }
  fuel_ = plan.takeoffFuel;
  tripFuel_ = plan.TripFuel();
  cargo_ = plan.cargo;
  boarding.typedCount = std::to_string(plan.passengers);
  return boarding;
}

}  // namespace balvestra
