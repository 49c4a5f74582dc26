#include "aircraftfile/StationsGuess.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>

#include "aircraftfile/AsciiText.h"
#include "aircraftfile/StationNames.h"

namespace balvestra {
namespace {

enum Cabin { kFirst = 0, kBusiness = 1, kCoach = 2 };
constexpr std::array<std::string_view, 3> kClassNames = {"First", "Business", "Coach"};

// Where a class's seats go when it has none of its own stations or seats.
constexpr std::array<std::array<Cabin, 2>, 3> kNearest = {{
    {kBusiness, kCoach},  // First
    {kFirst, kCoach},     // Business
    {kBusiness, kFirst},  // Coach
}};

std::string Comment(int index, std::string_view why) {
  return "; station_load." + std::to_string(index) + ": left out (" + std::string(why) + ")";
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
  std::vector<std::size_t> order(weights.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  for (std::size_t i = 0; given < total; ++i, ++given) ++shares[order[i % order.size()]];
  return shares;
}

// One index of the section and what becomes of it.
struct Slot {
  int index = 0;
  const FileStation* station = nullptr;  // nullptr: left out, `why` says why
  std::string why;
  StationUse use = StationUse::kUnknown;
  std::array<int, 3> seats{};
};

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
    } else if (stations.front()->line.text.find('|') != std::string::npos) {
      slot.why = "its line holds a \"|\"";
    } else {
      const NamedUse named = UseFromName(stations.front()->name);
      slot.use = named.use;
      if (named.use == StationUse::kLeftOut) {
        slot.why = named.kind;
      } else if (named.use == StationUse::kUnknown) {
        slot.why = stations.front()->name.empty() ? "no name" : "unknown";
      } else {
        slot.station = stations.front();
      }
    }
    slots.push_back(std::move(slot));
  }
  return slots;
}

bool IsCabin(StationUse use) {
  return use == StationUse::kFirst || use == StationUse::kBusiness || use == StationUse::kCoach;
}

Cabin CabinOf(StationUse use) {
  return use == StationUse::kFirst ? kFirst : use == StationUse::kBusiness ? kBusiness : kCoach;
}

// Gives every cabin slot its seats; returns false when no slot takes them.
bool SeatPassengers(std::vector<Slot>& slots, const std::array<int, 3>& seats) {
  const bool anySeats = seats[kFirst] + seats[kBusiness] + seats[kCoach] > 0;
  std::array<std::vector<Slot*>, 3> stationsOf;
  for (Slot& slot : slots) {
    if (slot.station == nullptr || !IsCabin(slot.use)) continue;
    if (!anySeats) {
      slot.station = nullptr;
      slot.why = "a cabin, but the aircraft has no seats";
      continue;
    }
    Cabin cabin = CabinOf(slot.use);
    if (seats[cabin] == 0)
      cabin = seats[kNearest[cabin][0]] > 0 ? kNearest[cabin][0] : kNearest[cabin][1];
    stationsOf[cabin].push_back(&slot);
  }
  bool placedAll = true;
  for (const Cabin cabin : {kFirst, kBusiness, kCoach}) {
    if (seats[cabin] == 0) continue;
    const std::vector<Slot*>* hosts = &stationsOf[cabin];
    for (const Cabin nearest : kNearest[cabin]) {
      if (hosts->empty()) hosts = &stationsOf[nearest];
    }
    if (hosts->empty()) {
      placedAll = false;
      continue;
    }
    const int count = static_cast<int>(hosts->size());
    for (int i = 0; i < count; ++i) {
      (*hosts)[i]->seats[cabin] = seats[cabin] / count + (i < seats[cabin] % count ? 1 : 0);
    }
  }
  for (const std::vector<Slot*>& stations : stationsOf) {
    for (Slot* slot : stations) {
      if (slot->seats[kFirst] + slot->seats[kBusiness] + slot->seats[kCoach] > 0) continue;
      slot->station = nullptr;
      slot->why = "no seats left for it";
    }
  }
  return placedAll;
}

std::string SeatsText(const std::array<int, 3>& seats) {
  std::string text;
  for (const Cabin cabin : {kFirst, kBusiness, kCoach}) {
    if (seats[cabin] == 0) continue;
    if (!text.empty()) text += "+";
    text += std::string(kClassNames[cabin]) + " " + std::to_string(seats[cabin]);
  }
  return text;
}

}  // namespace

std::string PlannedStation::Carries() const {
  std::string text = baggage ? std::string("Baggage ").append(PercentText(baggageTenths))
                             : SeatsText({first, business, coach});
  if (maxPounds) text.append(" max ").append(std::to_string(*maxPounds));
  return text;
}

StationsGuess GuessStations(const AircraftFile& file, const SeatCounts& seatCounts) {
  StationsGuess guess;
  if (!file.hasSection) {
    guess.message = QuotedPathText(file.path) +
                    " has no [WEIGHT_AND_BALANCE] section, so it names no stations. Choose the "
                    "aircraft.cfg (FSX, Prepar3D) or flight_model.cfg (Microsoft Flight "
                    "Simulator) in the aircraft's folder.";
    return guess;
  }
  if (file.stations.empty() && file.unreadable.empty()) {
    guess.message = "The [WEIGHT_AND_BALANCE] section of " + QuotedPathText(file.path) +
                    " has no station_load lines, so there are no stations to plan.";
    return guess;
  }
  const std::array<int, 3> seats = {std::max(seatCounts.first, 0), std::max(seatCounts.business, 0),
                                    std::max(seatCounts.coach, 0)};
  std::vector<Slot> slots = Slots(file);
  const bool seated = SeatPassengers(slots, seats);

  std::vector<Slot*> holds;
  for (Slot& slot : slots) {
    if (slot.station != nullptr && slot.use == StationUse::kBaggage) holds.push_back(&slot);
  }
  std::vector<std::optional<int>> limits;
  std::vector<std::int64_t> weights;
  for (const Slot* hold : holds) {
    limits.push_back(StatedMaxPounds(hold->station->name));
    weights.push_back(limits.back().value_or(0));
  }
  const bool byLimit = std::all_of(limits.begin(), limits.end(), [](auto& max) { return max; });
  if (!byLimit) std::fill(weights.begin(), weights.end(), 1);
  const std::vector<int> tenths = Apportion(1000, weights);

  std::map<const Slot*, std::size_t> holdNumber;
  for (std::size_t i = 0; i < holds.size(); ++i) holdNumber[holds[i]] = i;
  for (const Slot& slot : slots) {
    if (slot.station == nullptr) {
      guess.lines.push_back(Comment(slot.index, slot.why));
      continue;
    }
    PlannedStation planned;
    planned.index = slot.index;
    planned.line = std::string(ascii::Trim(slot.station->line.text));
    planned.first = slot.seats[kFirst];
    planned.business = slot.seats[kBusiness];
    planned.coach = slot.seats[kCoach];
    planned.maxPounds = StatedMaxPounds(slot.station->name);
    if (slot.use == StationUse::kBaggage) {
      planned.baggage = true;
      planned.baggageTenths = tenths[holdNumber.at(&slot)];
    }
    guess.lines.push_back("Station" + std::to_string(guess.stations.size() + 1) + "=" +
                          planned.line + " | " + planned.Carries());
    guess.stations.push_back(std::move(planned));
  }
  for (const UnreadableStation& bad : file.unreadable) {
    if (bad.index) continue;
    guess.lines.push_back("; a station_load line left out, " + bad.why + ": " +
                          std::string(ascii::Trim(bad.text)));
  }
  if (!seated) {
    guess.lines.push_back("; no station is named for passengers: give the " + SeatsText(seats) +
                          " seats to stations by hand");
  }
  if (holds.empty()) {
    guess.lines.push_back("; no station is named for baggage: give Baggage 100 to a hold by hand");
  }
  guess.ok = true;
  return guess;
}

std::string BlockText(const StationsGuess& guess, std::string_view newline) {
  std::string text;
  if (!guess.ok) return text;
  for (const std::string& line : guess.lines) {
    text += line;
    text += newline;
  }
  return text;
}

std::string StationsBlock(const AircraftFile& file, const SeatCounts& seats, std::string& message,
                          std::string_view newline) {
  const StationsGuess guess = GuessStations(file, seats);
  message = guess.message;
  return BlockText(guess, newline);
}

}  // namespace balvestra
