#include "cli/LoadBuilder.h"

#include "cli/ExitCodes.h"
#include "cli/StreamMessageBox.h"
#include "cli/UsageError.h"
#include "config/Catalogue.h"
#include "config/IniReader.h"
#include "core/Conversions.h"
#include "core/MemoryToolkit.h"
#include "generation/GenerationRun.h"
#include "generation/RandomSource.h"
#include "tools/EntryLine.h"
#include "tools/WeightConverter.h"

namespace balvestra::cli {
namespace {

// The main window held in memory, with its messages going to a stream and the
// configuration read through the same lookups as the window program's.
class Session {
 public:
  Session(const std::filesystem::path& configFile, std::ostream& err)
      : messages_(err),
        controls_{window_.cboAircraft,  window_.txtPasNum,   window_.txtPax,
                  window_.lstPaxs,      window_.lstPAX,      window_.lstWeight,
                  window_.lstCOWeight,  window_.lstBaggage,  window_.lblPassengers,
                  window_.lblPasWeight, window_.lblCOweight, window_.lblPayloadWeight,
                  window_.lblBAGweight, window_.lblTotalPL,  window_.lblVerteilung,
                  window_.lblAdded,     window_.lblAdded2,   window_.lblLoad,
                  window_.timLoad,      messages_,           window_.input,
                  window_.program},
        reader_(configFile),
        config_{reader_, messages_, window_.program} {}

  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // What the window does when it opens. False when the list could not be
  // read: the configuration ended the program, or a message explained why
  // nothing could be listed.
  bool ListAircraft() {
    const int shownBefore = messages_.TimesShown();
    balvestra::ListAircraft(state_, config_, window_.cboAircraft);
    if (window_.program.Ended()) return false;
    return window_.cboAircraft.EntryCount() > 0 || messages_.TimesShown() == shownBefore;
  }

  const std::vector<std::string>& ListedNames() const { return window_.cboAircraft.Entries(); }

  // The seat text of one section, through the configuration lookup.
  std::optional<std::string> SeatText(int section, const char* key) {
    state_.ConfigSection = static_cast<double>(section);
    state_.ConfigKey = key;
    if (!ReadConfig(state_, config_)) return std::nullopt;
    return state_.ConfigValue.AsText();
  }

  ChooseOutcome Choose(const std::string& name) {
    window_.cboAircraft.SetText(name);
    return ChooseAircraft(state_, config_, window_.cboAircraft, window_.txtPasNum);
  }

  // The generation run with the profile written into lblLoad and the count
  // typed into txtPax. False when the run showed a message: then it placed
  // no load that can be shown.
  bool Generate(const std::string& profile, const std::optional<std::string>& pax,
                std::uint64_t seed) {
    window_.lblLoad.SetCaption(profile);
    window_.txtPax.SetText(pax.value_or(""));
    Mt64RandomSource random([seed] { return seed; });
    const int shownBefore = messages_.TimesShown();
    balvestra::Generate(state_, controls_, random);
    return !window_.program.Ended() && messages_.TimesShown() == shownBefore;
  }

  BuiltLoad Load(std::uint64_t seed, int station) const {
    BuiltLoad load;
    load.seed = seed;
    load.aircraft = window_.cboAircraft.Text();
    load.profile = window_.lblLoad.Caption();
    load.seats = {LeadingValue(state_.FirstSeats.AsText()),
                  LeadingValue(state_.BusinessSeats.AsText()),
                  LeadingValue(state_.CoachSeats.AsText())};
    load.occupied = {static_cast<double>(state_.FirstOccupied),
                     static_cast<double>(state_.BusinessOccupied),
                     static_cast<double>(state_.CoachOccupied)};
    load.manifest = window_.lstPaxs.Items();
    // The run writes slot n for the n-th line of the manifest.
    for (std::size_t line = 1; line <= load.manifest.size(); ++line) {
      const auto slot = static_cast<long long>(line);
      if (!PassengerSlots<LooseValue>::Contains(slot)) break;
      load.passengers.push_back(
          {state_.PaxNumbers[slot].NumberOrZero(), static_cast<ClassCode>(state_.PaxClasses[slot]),
           state_.PaxWeights[slot].NumberOrZero(), state_.PaxCarryOns[slot].NumberOrZero(),
           static_cast<double>(state_.PaxBaggages[slot])});
    }
    load.distribution = window_.lblVerteilung.Caption();
    load.passengersCaption = window_.lblPassengers.Caption();
    load.passengerWeightCaption = window_.lblPasWeight.Caption();
    load.carryOnCaption = window_.lblCOweight.Caption();
    load.cabinPayloadCaption = window_.lblPayloadWeight.Caption();
    load.baggageCaption = window_.lblBAGweight.Caption();
    load.totalPayloadCaption = window_.lblTotalPL.Caption();
    load.passengerWeight = TotalPounds(state_, TotalKind::PassengerWeight);
    load.carryOnWeight = TotalPounds(state_, TotalKind::CarryOn);
    load.baggageWeight = TotalPounds(state_, TotalKind::Baggage);
    load.cabinPayload = TotalPounds(state_, TotalKind::CabinPayload);
    load.totalPayload = TotalPounds(state_, TotalKind::TotalPayload);
    load.entryLine = EntryLine(state_, station);
    return load;
  }

 private:
  MemoryForm1 window_;
  StreamMessageBox messages_;
  Form1Controls controls_;
  LoadState state_;
  IniReader reader_;
  ConfigContext config_;
};

}  // namespace

ListingResult ListCatalogue(const CliOptions& options, std::ostream& err) {
  Session session(options.configFile, err);
  if (!session.ListAircraft()) return {kExitLoadFailed, {}};
  ListingResult result;
  // Entry k of the list is the Name of section k + 1.
  const std::vector<std::string>& names = session.ListedNames();
  for (std::size_t entry = 0; entry < names.size(); ++entry) {
    const int section = static_cast<int>(entry) + 1;
    const std::optional<std::string> first = session.SeatText(section, "First");
    if (!first) return {kExitLoadFailed, {}};
    const std::optional<std::string> business = session.SeatText(section, "Business");
    if (!business) return {kExitLoadFailed, {}};
    const std::optional<std::string> coach = session.SeatText(section, "Coach");
    if (!coach) return {kExitLoadFailed, {}};
    result.aircraft.push_back(
        {names[entry], {LeadingValue(*first), LeadingValue(*business), LeadingValue(*coach)}});
  }
  return result;
}

LoadResult BuildLoad(const CliOptions& options, std::ostream& err) {
  Session session(options.configFile, err);
  if (!session.ListAircraft()) return {kExitLoadFailed, std::nullopt};
  switch (session.Choose(options.aircraft)) {
    case ChooseOutcome::Matched:
      break;
    case ChooseOutcome::NoMatch:
      WriteUsageError(err, "--aircraft: no aircraft type \"" + options.aircraft + "\" in " +
                               options.configFile.string());
      return {kExitUsage, std::nullopt};
    case ChooseOutcome::ConfigError:
    case ChooseOutcome::Ended:
      return {kExitLoadFailed, std::nullopt};
  }
  const std::uint64_t seed = options.seed ? *options.seed : ClockSeed();
  if (!session.Generate(options.profile, options.pax, seed)) {
    return {kExitLoadFailed, std::nullopt};
  }
  return {kExitDone, session.Load(seed, options.station)};
}

}  // namespace balvestra::cli
