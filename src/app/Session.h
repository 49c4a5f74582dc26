#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/FileSteps.h"
#include "app/RunCaptions.h"
#include "config/Catalogue.h"
#include "config/IniReader.h"
#include "core/LoadState.h"
#include "core/Result.h"
#include "core/Totals.h"
#include "flightplan/FlightPlan.h"
#include "generation/GenerationRun.h"
#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"
#include "generation/StandardWeights.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {

// The profile the Load Sheet names for a load whose count was typed (or
// came from a flight plan) while no profile had been chosen: the Random
// rules drew its weights.
inline constexpr const char* kTypedCountProfile = "Specific # of PAX (Random weights)";

// The profile a load's sheet names: the chosen one's own name, or
// kTypedCountProfile when none was chosen.
std::string SheetProfileName(const std::optional<LoadProfile>& profile);

// A run and the captions the main window shows of it.
struct GeneratedLoad {
  GenerationResult run;
  RunCaptions captions;
  // Why the passengers keep their random weights although others were
  // chosen (a Custom aircraft without its keys); "" otherwise.
  std::string weightsMessage;
};

// What a flight plan does before its passengers board. BoardFlightPlan's
// error says why it cannot board (more passengers than the aircraft has
// seats); nothing was changed then.
struct FlightPlanBoarding {
  // Told before the load is made: the plan looks meant for another aircraft.
  std::string warning;
  // The count that goes into "Specific # of PAX:".
  std::string typedCount;
};

// What one session of the program holds between the user's actions:
// Configs.ini, the chosen aircraft (its seats in the load state, its station
// plan, its own file), the chosen profile, the last load that placed
// everyone with the plan and file it was made on, and the fuel and cargo
// the Load Sheet was given. The main window keeps one and calls an
// operation for each action; the values it returns go on the widgets.
class Session {
 public:
  // Configs.ini is read through `files`, which must outlive the session.
  Session(FileSystem& files, const std::filesystem::path& configFile) : reader_(files, configFile) {}

  LoadState& State() { return state_; }
  const LoadState& State() const { return state_; }

  // The aircraft box's list, read when the window opens.
  AircraftListing ListAircraft();
  // Chooses the aircraft `boxText` names; its plan is read with its seats
  // (so that an edit of Configs.ini shows at the next choice) and its
  // problems come as one more message.
  AircraftChoice ChooseAircraft(const std::string& boxText);

  void ChooseProfile(LoadProfile profile) { profile_ = profile; }
  const std::optional<LoadProfile>& Profile() const { return profile_; }

  // "Generate New Load" with the count typed ("" for none), the maximum
  // shown and the aircraft box's text atop the distribution. A load that
  // placed everyone is kept for the sheet, its seats drawn from `seatSeed`
  // (a source of its own, which never touches the load's draws).
  GeneratedLoad Generate(const std::string& typedCount, const std::string& maximum,
                         const std::string& aircraftText, IRandomSource& random,
                         std::uint64_t seatSeed);

  // The passenger weights the loads get (the Load Sheet's choice); Random
  // until set.
  void SetPassengerWeights(PassengerWeights weights) { weights_ = weights; }
  // The choice changed: the last load that placed everyone weighed anew from
  // its drawn weights (its seats and seat draws stay), kept for the sheet;
  // nothing before the first load.
  std::optional<GeneratedLoad> Reweigh(PassengerWeights weights);

  // The flight plan the kept load was boarded from (BoardFlightPlan, then
  // Generate), for the printed sheet; nothing for a load drawn by hand.
  const std::optional<FlightPlan>& Flight() const { return flight_; }

  // The totals of the last load that placed everyone; none before it.
  const std::optional<LoadTotals>& Totals() const { return totals_; }

  // The kept load over the stations of its plan, with the fuel and cargo as
  // they are now; before the first, an empty load on the chosen aircraft's
  // plan.
  LoadSheet CurrentSheet() const;
  // What the sheet's two file buttons need: the kept load's aircraft, or the
  // chosen one before the first load.
  const AircraftFileContext& SheetFileContext() const;

  // The fuel and trip fuel in lbs (nothing for an empty field).
  void SetFuel(std::optional<double> fuel, std::optional<double> trip);
  std::optional<double> Fuel() const { return fuel_; }
  std::optional<double> TripFuel() const { return tripFuel_; }
  void SetCargo(double pounds) { cargo_ = pounds; }
  double Cargo() const { return cargo_; }

  // Checks a flight plan against the chosen aircraft; unless refused, its
  // fuel, trip fuel and cargo are taken, its passengers are the count to
  // board, and the next load that places everyone is the plan's.
  Result<FlightPlanBoarding> BoardFlightPlan(const FlightPlan& plan, const std::string& aircraftText);

 private:
  // Gives the run's passengers the chosen weights; why not, or "".
  std::string Weigh(GenerationResult& run);
  // Keeps a run that placed everyone for the sheet.
  void Keep(const GenerationResult& run, std::uint64_t seatSeed);

  IniReader reader_;
  LoadState state_;
  std::optional<LoadProfile> profile_;
  // The chosen aircraft's plan and file.
  PlanReading plan_;
  AircraftFileContext fileContext_;
  // The last load that placed everyone, its plan, file and seat seed.
  std::optional<SheetLoad> sheetLoad_;
  PlanReading sheetPlan_;
  AircraftFileContext sheetFileContext_;
  std::uint64_t seatSeed_ = 0;
  std::optional<LoadTotals> totals_;
  std::optional<double> fuel_;
  std::optional<double> tripFuel_;
  double cargo_ = 0;
  // The chosen aircraft's section of Configs.ini, for its own passenger
  // weights ("" before a match).
  std::string section_;
  PassengerWeights weights_ = PassengerWeights::Random;
  // The last load that placed everyone as drawn, before its weights were
  // given, with what made it: another choice of weights starts from it.
  struct DrawnLoad {
    LoadState state;
    GenerationResult run;
    GenerationRequest request;
    std::string aircraftText;
  };
  std::optional<DrawnLoad> drawn_;
  std::optional<FlightPlan> boarding_;  // the plan whose passengers board next
  std::optional<FlightPlan> flight_;
};

}  // namespace balvestra
