#include "aircraftfile/StationsGuess.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

#include "aircraftfile/AsciiText.h"
#include "aircraftfile/StationNames.h"
#include "core/LargestRemainder.h"
#include "loadsheet/SheetNumbers.h"

namespace balvestra {
namespace {

// Where a class's seats go when it has none of its own stations or seats.
constexpr PerClass<std::array<SeatClass, 2>> kNearest = {
    {SeatClass::Business, SeatClass::Coach},  // First
    {SeatClass::First, SeatClass::Coach},     // Business
    {SeatClass::Business, SeatClass::First},  // Coach
};

constexpr double kPi = 3.14159265358979323846;

// A passenger with carry-on, for telling seats that cannot all be filled
// within a cabin's max.
constexpr int kPassengerPounds = 185;

std::string Key(int index) { return "station_load." + std::to_string(index); }

// Whether a text holds a control character other than a tab.
bool HasControl(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
  }
  return false;
}

// The text with each control character a blank, to stand on one line of
// the block.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return line;
}

std::string PercentText(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text.append(".").append(std::to_string(tenths % 10));
  return text;
}

// Splits `total` units over `weights` in proportion, whole units each, the
// units left over going to the largest remainders (the first on a tie).
std::vector<int> Apportion(int total, const std::vector<std::int64_t>& weights) {
  std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  std::vector<int> shares(weights.size(), 0);
  if (sum <= 0) return shares;
  std::vector<std::int64_t> remainders(weights.size());
  int given = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    shares[i] = static_cast<int>(total * weights[i] / sum);
    remainders[i] = total * weights[i] % sum;
    given += shares[i];
  }
  const std::vector<std::size_t> order = LargestRemainderOrder(remainders);
  for (std::size_t i = 0; given < total; ++i, ++given) ++shares[order[i % order.size()]];
  return shares;
}

// One index of the section and what becomes of it.
struct Slot {
  int index = 0;
  const FileStation* station = nullptr;  // nullptr: left out, `why` says why
  std::string why;
  StationUse use = StationUse::kUnknown;
  bool withPassengers = false;  // a hold that seats passengers too
  std::string kind;             // for a left-out use: what the station is
  std::optional<int> statedSeats;
  StatedMax max;
  SeatClass cabin = SeatClass::Coach;
  PerClass<int> seats;
  bool fixed = false;
  bool freight = false;  // a cabin of an aircraft without seats: it takes the cargo
};

// What a station carries, from its type code, its name and its comment.
NamedUse UseOf(const FileStation& station) {
  if (station.line.typeCode) {
    const NamedUse coded = UseFromTypeCode(*station.line.typeCode);
    if (coded.use == StationUse::kLeftOut) {
      // The co-pilot's seat of a light aircraft often takes a passenger:
      // "Front Passenger" with the code 2.
      const NamedUse named = UseFromName(station.name);
      return named.use == StationUse::kCoach && named.passenger ? named : coded;
    }
    if (coded.use == StationUse::kBaggage) return coded;
    if (coded.use == StationUse::kCoach) {
      // A passenger seat: its name may tell the class, or that it is the
      // cabin crew's.
      NamedUse named = UseFromName(station.name);
      if (named.use == StationUse::kUnknown) named = UseFromName(station.comment);
      // A name that says hold wins: "Cargo" with the code of a rear seat.
      return named.use == StationUse::kUnknown ? coded : named;
    }
  }
  NamedUse named = UseFromName(station.name);
  if (named.use == StationUse::kUnknown) named = UseFromName(station.comment);
  return named;
}

bool IsCabin(StationUse use) {
  return use == StationUse::kFirst || use == StationUse::kBusiness || use == StationUse::kPremium ||
         use == StationUse::kCoach;
}

std::vector<Slot> Slots(const AircraftFile& file) {
  std::map<int, std::vector<const FileStation*>> byIndex;
  std::map<int, std::vector<const UnreadableStation*>> unreadable;
  for (const FileStation& station : file.stations) byIndex[station.index].push_back(&station);
  for (const UnreadableStation& bad : file.unreadable) {
    if (!bad.index) continue;
    byIndex[*bad.index];
    unreadable[*bad.index].push_back(&bad);
  }
  std::vector<Slot> slots;
  for (const auto& [index, stations] : byIndex) {
    Slot slot;
    slot.index = index;
    const auto bad = unreadable.find(index);
    const std::size_t lines = stations.size() + (bad == unreadable.end() ? 0 : bad->second.size());
    if (lines > 1) {
      slot.why = "the file lists it " + std::to_string(lines) + " times";
    } else if (stations.empty()) {
      slot.why = "its line cannot be read: " + bad->second.front()->why;
    } else if (HasControl(stations.front()->line.text)) {
      // A lone carriage return, say: the line would break in Configs.ini.
      slot.why = "its line holds a control character";
    } else if (stations.front()->line.text.find('|') != std::string::npos) {
      slot.why = "its line holds a \"|\"";
    } else {
      const FileStation& station = *stations.front();
      slot.station = &station;
      const NamedUse named = UseOf(station);
      slot.use = named.use;
      slot.kind = named.kind;
      slot.withPassengers = named.withPassengers;
      if (named.use == StationUse::kUnknown) slot.kind = "unknown";
      slot.statedSeats = StatedSeats(station.name);
      if (!slot.statedSeats) slot.statedSeats = StatedSeats(station.comment);
      slot.max = StatedMaxOf(station.name);
      if (!slot.max.pounds && slot.max.note.empty()) slot.max = StatedMaxOf(station.comment);
    }
    slots.push_back(std::move(slot));
  }
  return slots;
}

bool TakesPassengers(const Slot& slot) {
  return slot.station != nullptr && (IsCabin(slot.use) || slot.withPassengers);
}

// Shares `seats` over `hosts` by their stated max when each states one, else
// as evenly as whole seats allow (the remainder one each to the first).
void ShareSeats(const std::vector<Slot*>& hosts, SeatClass cabin, int seats) {
  if (hosts.empty() || seats <= 0) return;
  const bool byMax =
      std::all_of(hosts.begin(), hosts.end(), [](const Slot* slot) { return slot->max.pounds; });
  if (byMax) {
    std::vector<std::int64_t> weights;
    for (const Slot* slot : hosts) weights.push_back(*slot->max.pounds);
    const std::vector<int> shares = Apportion(seats, weights);
    for (std::size_t i = 0; i < hosts.size(); ++i) hosts[i]->seats[cabin] += shares[i];
    return;
  }
  const int count = static_cast<int>(hosts.size());
  for (int i = 0; i < count; ++i) {
    hosts[i]->seats[cabin] += seats / count + (i < seats % count ? 1 : 0);
  }
}

class Guesser {
 public:
  Guesser(const AircraftFile& file, const PerClass<int>& seats)
      : file_(file), section_(seats.Map([](int n) { return std::max(n, 0); })) {}

  StationsGuess Run() {
    StationsGuess guess;
    slots_ = Slots(file_);
    ClassifyCabins();
    SeatPassengers();
    SetHolds();
    for (Slot& slot : slots_) {
      if (slot.station != nullptr && slot.seats == PerClass<int>{} && !IsHold(slot)) {
        slot.fixed = true;
      }
    }
    Emit(guess);
    return guess;
  }

 private:
  static bool IsHold(const Slot& slot) {
    return slot.station != nullptr && (slot.use == StationUse::kBaggage || slot.freight);
  }

  // Each cabin's class; premium economy by the rule of the header.
  void ClassifyCabins() {
    bool businessCabin = false;
    bool premiumCabin = false;
    for (const Slot& slot : slots_) {
      if (!TakesPassengers(slot)) continue;
      businessCabin = businessCabin || slot.use == StationUse::kBusiness;
      premiumCabin = premiumCabin || slot.use == StationUse::kPremium;
    }
    for (Slot& slot : slots_) {
      if (!TakesPassengers(slot)) continue;
      switch (slot.use) {
        case StationUse::kFirst:
          slot.cabin = SeatClass::First;
          break;
        case StationUse::kBusiness:
          slot.cabin = SeatClass::Business;
          break;
        case StationUse::kPremium:
          slot.cabin = businessCabin ? SeatClass::Coach : SeatClass::Business;
          break;
        default:
          slot.cabin = SeatClass::Coach;
          break;
      }
    }
    if (premiumCabin) {
      notes_.push_back(businessCabin
                           ? "premium economy counts as Coach: Balvestra has three classes, and "
                             "the file has a Business cabin"
                           : "premium economy counts as Business: Balvestra has three classes, "
                             "and the file has no Business cabin");
    }
  }

  void SeatPassengers() {
    PerClass<std::vector<Slot*>> stated;
    PerClass<std::vector<Slot*>> unstated;
    for (Slot& slot : slots_) {
      if (!TakesPassengers(slot)) continue;
      (slot.statedSeats ? stated : unstated)[slot.cabin].push_back(&slot);
    }
    const bool anySeats = section_.Sum() > 0;
    // A class without seats in the section and without stated seats: its
    // cabins take the nearest class that has seats.
    for (const SeatClass cabin : kSeatClasses) {
      if (section_[cabin] > 0 || !stated[cabin].empty() || unstated[cabin].empty()) continue;
      if (!anySeats) {
        // A freighter's main deck keeps the names of the cabin it was.
        for (Slot* slot : unstated[cabin]) slot->freight = true;
        freighter_ = freighter_ || !unstated[cabin].empty();
        continue;
      }
      const SeatClass nearest =
          section_[kNearest[cabin][0]] > 0 ? kNearest[cabin][0] : kNearest[cabin][1];
      for (Slot* slot : unstated[cabin]) slot->cabin = nearest;
      unstated[nearest].insert(unstated[nearest].end(), unstated[cabin].begin(),
                               unstated[cabin].end());
      std::stable_sort(unstated[nearest].begin(), unstated[nearest].end(),
                       [](const Slot* a, const Slot* b) { return a->index < b->index; });
      unstated[cabin].clear();
    }
    for (const SeatClass cabin : kSeatClasses) {
      int given = 0;
      for (Slot* slot : stated[cabin]) {
        slot->seats[cabin] = *slot->statedSeats;
        given += *slot->statedSeats;
      }
      ShareSeats(unstated[cabin], cabin, section_[cabin] - given);
      for (Slot* slot : unstated[cabin]) {
        if (slot->seats[cabin] == 0 && slot->kind.empty()) slot->kind = "no seats left for it";
      }
    }
    // A class with seats but no station of its own sits at the stations of
    // the nearest class that has some, but never at a station whose seats
    // its name states: that one is full with its own. Without such a
    // station the class keeps no seats, and the seat lines say so.
    for (const SeatClass cabin : kSeatClasses) {
      if (section_[cabin] == 0 || !stated[cabin].empty() || !unstated[cabin].empty()) continue;
      for (const SeatClass nearest : kNearest[cabin]) {
        if (unstated[nearest].empty()) continue;
        ShareSeats(unstated[nearest], cabin, section_[cabin]);
        break;
      }
    }
  }

  void SetHolds() {
    for (const Slot& slot : slots_) {
      if (slot.station != nullptr && slot.seats != PerClass<int>{}) passengers_ = true;
    }
    std::vector<Slot*> holds;
    for (Slot& slot : slots_) {
      if (IsHold(slot)) holds.push_back(&slot);
    }
    std::vector<std::int64_t> weights;
    for (const Slot* hold : holds) weights.push_back(hold->max.pounds.value_or(0));
    const bool byLimit =
        std::all_of(holds.begin(), holds.end(), [](const Slot* hold) { return hold->max.pounds; });
    if (!byLimit) std::fill(weights.begin(), weights.end(), 1);
    std::vector<int> tenths = Apportion(1000, weights);
    // A hold whose limit is tiny beside the others' would get no tenth at
    // all, and a percent of 0 is no plan: it takes one from the largest.
    for (int& share : tenths) {
      if (share > 0) continue;
      int& largest = *std::max_element(tenths.begin(), tenths.end());
      if (largest < 2) break;  // more holds than tenths: those left take cargo
      --largest;
      share = 1;
    }
    for (std::size_t i = 0; i < holds.size(); ++i) holdTenths_[holds[i]] = tenths[i];
    holds_ = !holds.empty();
  }

  PlannedStation Planned(const Slot& slot) const {
    PlannedStation planned;
    const FileStation& station = *slot.station;
    planned.index = slot.index;
    planned.line = std::string(TrimBlanks(station.line.text));
    planned.name = station.name;
    planned.typeCode = station.line.typeCode;
    planned.weight = station.line.weight;
    planned.longitudinal = station.line.longitudinal;
    planned.seats = slot.seats;
    planned.premium = slot.use == StationUse::kPremium;
    planned.statedSeats = slot.statedSeats;
    planned.fixed = slot.fixed;
    planned.kind = slot.fixed ? slot.kind : std::string();
    if (!slot.fixed) planned.maxPounds = slot.max.pounds;
    if (IsHold(slot)) {
      if (passengers_ && holdTenths_.at(&slot) > 0) {
        planned.baggage = true;
        planned.baggageTenths = holdTenths_.at(&slot);
      } else {
        planned.cargo = true;
      }
    }
    return planned;
  }

  void Note(std::string text) { notes_.push_back(std::move(text)); }

  void Emit(StationsGuess& guess) {
    std::vector<std::string> stationLines;
    PerClass<int> totals;
    for (const Slot& slot : slots_) {
      if (slot.station == nullptr) {
        const std::string note = Key(slot.index) + ": left out (" + slot.why + ")";
        stationLines.push_back("; " + note);
        guess.notes.push_back(note);
        continue;
      }
      PlannedStation planned = Planned(slot);
      for (const SeatClass cabin : kSeatClasses) totals[cabin] += slot.seats[cabin];
      std::vector<std::string> comments;
      if (planned.fixed &&
          (planned.kind == "unknown" || planned.kind.find(' ') != std::string::npos)) {
        comments.push_back(
            Key(slot.index) + ": " +
            (planned.kind == "unknown" ? "its name says nothing known" : planned.kind) +
            ", so it keeps the weight of its line (Fixed)");
      }
      if (!slot.max.note.empty()) comments.push_back(Key(slot.index) + ": " + slot.max.note);
      // Seats and a max that do not go together: a full cabin passes the max.
      if (planned.maxPounds && planned.Seats() > 0 &&
          planned.Seats() * kPassengerPounds > *planned.maxPounds) {
        comments.push_back(Key(slot.index) + ": " + std::to_string(planned.Seats()) + " seats at " +
                           std::to_string(kPassengerPounds) +
                           " lbs a passenger weigh more than its max of " +
                           std::to_string(*planned.maxPounds) +
                           " lbs: a full cabin passes it, and the load sheet warns");
      }
      for (const std::string& comment : comments) {
        stationLines.push_back("; " + comment);
        guess.notes.push_back(comment);
      }
      const std::string key = "Station" + std::to_string(guess.stations.size() + 1);
      stationLines.push_back(key + "=" + planned.line + " | " + planned.Carries());
      // An FSX station_name.N: the line itself does not hold the name.
      if (!planned.name.empty() && slot.station->line.name.empty() &&
          slot.station->comment != planned.name) {
        stationLines.push_back(key + "Name=" + OneLine(planned.name));
      }
      guess.stations.push_back(std::move(planned));
    }
    for (const UnreadableStation& bad : file_.unreadable) {
      if (bad.index) continue;
      const std::string note =
          "a station_load line left out, " + bad.why + ": " + OneLine(TrimBlanks(bad.text));
      stationLines.push_back("; " + note);
      guess.notes.push_back(note);
    }

    if (freighter_) {
      notes_.push_back(
          "the aircraft has no seats, so the stations named for a cabin take the cargo");
    }
    // The seats first: they replace the section's.
    for (const std::string& note : notes_) {
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
    }
    if (passengers_) {
      guess.seats = totals;
      guess.lines.push_back(
          "; The seats of these stations, in place of the section's First=, Business= and Coach=:");
      for (const SeatClass cabin : kSeatClasses) {
        if (totals[cabin] != section_[cabin]) {
          const std::string note = std::string(SeatClassName(cabin)) + ": the stations have " +
                                   std::to_string(totals[cabin]) + " seats, the section " +
                                   std::to_string(section_[cabin]);
          guess.lines.push_back("; " + note);
          guess.notes.push_back(note);
        }
        guess.lines.push_back(std::string(SeatClassName(cabin)) + "=" +
                              std::to_string(totals[cabin]));
      }
    } else if (section_.Sum() > 0) {
      std::string seats;
      for (const SeatClass cabin : kSeatClasses) {
        if (section_[cabin] == 0) continue;
        if (!seats.empty()) seats += "+";
        seats += std::string(SeatClassName(cabin)) + " " + std::to_string(section_[cabin]);
      }
      const std::string note = "no station is named for passengers: give the " + seats +
                               " seats to stations by hand, or set First=0, Business=0 and "
                               "Coach=0 for a freighter";
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
    }
    guess.lines.insert(guess.lines.end(), stationLines.begin(), stationLines.end());
    if (!holds_ && passengers_) {
      const std::string note =
          "no station is named for baggage: the bags stay with their passengers, or give "
          "Baggage 100 to a hold by hand";
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
    }
    Figures(guess);
    guess.tanks = GuessTanks(file_.fuel, FuelLineCapacityOf(file_.path));
    guess.lines.insert(guess.lines.end(), guess.tanks.lines.begin(), guess.tanks.lines.end());
    guess.notes.insert(guess.notes.end(), guess.tanks.notes.begin(), guess.tanks.notes.end());
  }

  void Figure(StationsGuess& guess, const std::string& key, const std::optional<double>& value,
              const std::string& missing) {
    if (value) {
      guess.lines.push_back(key + "=" + FigureText(*value));
    } else {
      const std::string note = key + ": " + missing;
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
    }
  }

  void Figures(StationsGuess& guess) {
    const FileFigures& file = file_.figures;
    GuessedFigures& figures = guess.figures;
    figures.emptyWeight = file.emptyWeight;
    figures.emptyArm = file.emptyArm;
    figures.maxGrossWeight = file.maxGrossWeight;
    figures.maxZfw = file.maxZeroFuelWeight;
    if (file.cgForwardLimit && file.cgAftLimit) {
      // MSFS stores the limits as fractions of the MAC.
      const bool fractions =
          std::fabs(*file.cgForwardLimit) <= 1 && std::fabs(*file.cgAftLimit) <= 1;
      const double scale = fractions ? 100.0 : 1.0;
      figures.cgForwardLimit = std::round(*file.cgForwardLimit * scale * 1e4) / 1e4;
      figures.cgAftLimit = std::round(*file.cgAftLimit * scale * 1e4) / 1e4;
    }
    figures.maxPayload = file.maxPayload;
    std::string macNote;
    std::string macSource = "from the wing of [AIRPLANE_GEOMETRY]";
    std::optional<MeanChord> wing;
    if (file.wingArea && file.wingSpan && file.wingRootChord && file.wingApexLon) {
      wing = MeanAerodynamicChord(*file.wingArea, *file.wingSpan, *file.wingRootChord,
                                  *file.wingApexLon, file.wingSweep.value_or(0));
      if (!wing) macNote = "the wing of [AIRPLANE_GEOMETRY] gives no mean aerodynamic chord";
    } else {
      macNote =
          "the file gives no wing_area, wing_span, wing_root_chord and wing_pos_apex_lon to "
          "compute it from";
    }
    if (file.macChord) {
      // A chord a comment states wins over the one the wing gives.
      figures.macChord = std::round(*file.macChord * 100) / 100;
      macSource = "the chord as a comment of the file states it";
      if (wing) {
        macSource += ", its leading edge from the wing of [AIRPLANE_GEOMETRY]";
        figures.macLeadingEdge = std::round(wing->leadingEdge * 100) / 100;
      } else {
        macNote = "the file states the chord, " + FigureText(*figures.macChord) +
                  " ft, but not where its leading edge lies";
      }
    } else if (wing) {
      figures.macChord = std::round(wing->chord * 100) / 100;
      figures.macLeadingEdge = std::round(wing->leadingEdge * 100) / 100;
    }

    guess.lines.push_back("; The aircraft's figures from the file:");
    Figure(guess, "EmptyWeight", figures.emptyWeight,
           "the file states no empty_weight; add EmptyWeight= in lbs from the aircraft's "
           "documents");
    Figure(guess, "EmptyArm", figures.emptyArm,
           "the file states no empty_weight_CG_position; add EmptyArm= in ft");
    if (figures.macChord && figures.macLeadingEdge) {
      // The simulators place the CG against a MAC of their own; an
      // estimate taken as the truth would warn of limits that are not
      // passed, so it stays a comment until the user has checked it.
      const std::string note = "MAC: " + macSource +
                               ", an estimate of a straight-tapered wing: check it against the "
                               "aircraft's documents, then remove the \";\" to use it";
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
      guess.lines.push_back("; MAC=" + FigureText(*figures.macChord) + ", " +
                            FigureText(*figures.macLeadingEdge));
    } else {
      const std::string note =
          "MAC: " + macNote + "; add MAC=<chord>, <arm of its leading edge> in ft";
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
    }
    if (figures.cgForwardLimit) {
      guess.lines.push_back("CGLimits=" + FigureText(*figures.cgForwardLimit) + ", " +
                            FigureText(*figures.cgAftLimit));
    } else {
      const std::string note =
          "CGLimits: the file states no CG_forward_limit and CG_aft_limit; add CGLimits=<fwd>, "
          "<aft> in % MAC";
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
    }
    if (figures.maxPayload) guess.lines.push_back("MaxPayload=" + FigureText(*figures.maxPayload));
    if (figures.maxZfw) guess.lines.push_back("MaxZFW=" + FigureText(*figures.maxZfw));
    if (figures.maxGrossWeight) {
      const std::string note = "max_gross_weight = " + FigureText(*figures.maxGrossWeight) +
                               " lbs, the maximum take-off weight";
      guess.lines.push_back("; " + note);
      guess.notes.push_back(note);
    }
  }

  const AircraftFile& file_;
  PerClass<int> section_;
  std::vector<Slot> slots_;
  std::vector<std::string> notes_;
  std::map<const Slot*, int> holdTenths_;
  bool passengers_ = false;
  bool holds_ = false;
  bool freighter_ = false;  // cabins that take the cargo
};

std::string SeatsText(const PlannedStation& station) {
  std::string text;
  for (const SeatClass cabin : kSeatClasses) {
    if (station.seats[cabin] == 0) continue;
    if (!text.empty()) text += "+";
    text += std::string(SeatClassName(cabin)) + " " + std::to_string(station.seats[cabin]);
  }
  return text;
}

}  // namespace

std::string PlannedStation::Carries() const {
  if (fixed) return "Fixed";
  std::string text = SeatsText(*this);
  const auto add = [&text](const std::string& item) {
    if (!text.empty()) text += "+";
    text += item;
  };
  if (baggage) add("Baggage " + PercentText(baggageTenths));
  if (cargo) add("Cargo");
  if (maxPounds) text.append(" max ").append(std::to_string(*maxPounds));
  return text;
}

std::string PlannedStation::CarriesKind() const {
  if (fixed) return "fixed";
  if (Seats() > 0 && (baggage || cargo)) return "passengers+baggage";
  if (baggage) return "baggage";
  if (cargo) return "cargo";
  if (premium) return "premium";
  const int classes = seats.Map([](int n) { return n > 0 ? 1 : 0; }).Sum();
  if (classes > 1) return "passengers";
  for (const SeatClass seatClass : kSeatClasses) {
    if (seats[seatClass] > 0) return std::string(SeatClassWord(seatClass));
  }
  return std::string(SeatClassWord(SeatClass::Coach));
}

std::optional<MeanChord> MeanAerodynamicChord(double area, double span, double rootChord,
                                              double apexArm, double sweepDegrees) {
  if (!(area > 0) || !(span > 0) || !(rootChord > 0) || !std::isfinite(apexArm) ||
      !std::isfinite(sweepDegrees) || std::fabs(sweepDegrees) >= 80) {
    return std::nullopt;
  }
  const double tip = 2 * area / span - rootChord;
  if (!(tip >= 0) || tip > 2 * rootChord) return std::nullopt;
  const double taper = tip / rootChord;
  MeanChord mac;
  mac.chord = 2.0 / 3.0 * rootChord * (1 + taper + taper * taper) / (1 + taper);
  const double spanwise = span / 6 * (1 + 2 * taper) / (1 + taper);
  // Arms grow forward: a swept-back leading edge lies aft of the apex.
  mac.leadingEdge = apexArm - spanwise * std::tan(sweepDegrees * kPi / 180);
  if (!std::isfinite(mac.chord) || !std::isfinite(mac.leadingEdge)) return std::nullopt;
  return mac;
}

Result<StationsGuess> GuessStations(const AircraftFile& file, const PerClass<int>& seatCounts) {
  if (!file.hasSection) {
    return Fail(QuotedPathText(file.path) +
                " has no [WEIGHT_AND_BALANCE] section, so it names no stations. Choose the "
                "aircraft.cfg (FSX, Prepar3D) or flight_model.cfg (Microsoft Flight "
                "Simulator) in the aircraft's folder.");
  }
  if (file.stations.empty() && file.unreadable.empty()) {
    return Fail("The [WEIGHT_AND_BALANCE] section of " + QuotedPathText(file.path) +
                " has no station_load lines, so there are no stations to plan.");
  }
  return Guesser(file, seatCounts).Run();
}

std::string BlockText(const StationsGuess& guess, std::string_view newline) {
  std::string text;
  for (const std::string& line : guess.lines) {
    text += line;
    text += newline;
  }
  return text;
}

Result<std::string> StationsBlock(const AircraftFile& file, const PerClass<int>& seats,
                                  std::string_view newline) {
  const Result<StationsGuess> guess = GuessStations(file, seats);
  if (!guess) return guess.error();
  return BlockText(*guess, newline);
}

}  // namespace balvestra
