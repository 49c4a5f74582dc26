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
  section_ = matched ? choice.section : std::string();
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
  const std::optional<FlightPlan> boarding = std::exchange(boarding_, std::nullopt);
  if (generated.run.outcome == RunOutcome::Placed) {
    drawn_ = DrawnLoad{state_, generated.run, request, aircraftText};
    generated.weightsMessage = Weigh(generated.run);
  }
  generated.captions = CaptionsOf(generated.run, request, state_, aircraftText);
  if (generated.run.outcome != RunOutcome::Placed) return generated;
  flight_ = boarding;
  Keep(generated.run, seatSeed);
  return generated;
}

std::optional<GeneratedLoad> Session::Reweigh(PassengerWeights weights) {
  weights_ = weights;
  if (!drawn_) return std::nullopt;
  state_ = drawn_->state;
  GeneratedLoad generated;
  generated.run = drawn_->run;
  generated.weightsMessage = Weigh(generated.run);
  generated.captions =
      CaptionsOf(generated.run, drawn_->request, state_, drawn_->aircraftText);
  Keep(generated.run, seatSeed_);
  return generated;
}

std::string Session::Weigh(GenerationResult& run) {
  const Result<void> weighed = ApplyPassengerWeights(
      weights_, state_.AircraftName,
      [this](std::string_view key) {
        return section_.empty() ? std::nullopt : reader_.Find(section_, key);
      },
      state_, run);
  if (weighed) return {};
  // The message speaks of --pax-weights; the window's list is its own.
  std::string message = weighed.message();
  const std::string option = "--pax-weights custom: ";
  if (message.starts_with(option)) {
    message = "Passenger weights \"Custom\": " + message.substr(option.size());
  }
  return message + " The passengers keep their random weights.";
}

void Session::Keep(const GenerationResult& run, std::uint64_t seatSeed) {
  totals_ = run.totals;
  sheetLoad_ =
      SheetLoadOf(state_, run.manifest.size(), SheetProfileName(profile_), EntryLine(state_));
  sheetPlan_ = plan_;
  sheetFileContext_ = fileContext_;
  seatSeed_ = seatSeed;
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

Result<FlightPlanBoarding> Session::BoardFlightPlan(const FlightPlan& plan,
                                                    const std::string& aircraftText) {
  const double seats = SeatsOf(state_).Sum();
  if (plan.passengers > seats) {
    return Fail("The flight plan is for " + std::to_string(plan.passengers) + " passengers, but " +
                aircraftText + " has " + PlainText(seats) + " seats.");
  }
  FlightPlanBoarding boarding;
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
  boarding_ = plan;
  return boarding;
}

}  // namespace balvestra
