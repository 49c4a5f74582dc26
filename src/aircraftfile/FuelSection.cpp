#include "aircraftfile/FuelSection.h"

#include <array>

#include "aircraftfile/AsciiText.h"
#include "core/Conversions.h"

namespace balvestra {
namespace {

using ascii::EqualsIgnoringCase;


// The tank keys of [FUEL], as the simulators' documents list them.
constexpr std::array<std::string_view, 11> kTankKeys = {
    "LeftMain", "RightMain", "LeftAux",   "RightAux",  "LeftTip",  "RightTip",
    "Center1",  "Center2",   "Center3",   "External1", "External2"};

// The value without a comment after it ("; For each tank: ...", "//").
std::string_view WithoutComment(std::string_view value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == ';' || (value[i] == '/' && i + 1 < value.size() && value[i + 1] == '/')) {
      return TrimBlanks(value.substr(0, i));
    }
  }
  return TrimBlanks(value);
}

// A whole field as a number: "-3.5", " 1219 ", "\"2\"".
std::optional<double> Number(std::string_view text) {
  text = TrimBlanks(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  return StrictNumber(text);
}

// "a, b, c" as numbers; nothing when a field is not one.
std::optional<std::vector<double>> Numbers(std::string_view text) {
  std::vector<double> numbers;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::optional<double> number = Number(text.substr(0, comma));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) return numbers;
    text = text.substr(comma + 1);
  }
}

std::string Shown(std::string_view key, std::string_view value) {
  return std::string(key) + " = " + std::string(value);
}

}  // namespace

void FuelReader::Section(std::string_view name) {
  if (EqualsIgnoringCase(name, "FUEL")) {
    section_ = kFuel;
    fuel_.hasFuelSection = true;
  } else if (EqualsIgnoringCase(name, "FUEL_SYSTEM")) {
    section_ = kFuelSystem;
    fuel_.hasFuelSystem = true;
  } else if (EqualsIgnoringCase(name, "GeneralEngineData")) {
    section_ = kEngines;
  } else {
    section_ = kOther;
  }
}

void FuelReader::Line(std::string_view key, std::string_view value) {
  value = WithoutComment(value);
  if (section_ == kEngines) {
    if (EqualsIgnoringCase(key, "engine_type") && !fuel_.engineType) {
      fuel_.engineType = Number(value);
    } else if (EqualsIgnoringCase(key, "fuel_type") && !fuel_.fuelType) {
      fuel_.fuelType = Number(value);
    }
    return;
  }
  if (section_ == kFuel) {
    if (EqualsIgnoringCase(key, "fuel_type")) {
      // [FUEL]'s own statement wins over one of [GeneralEngineData].
      if (const std::optional<double> type = Number(value)) fuel_.fuelType = type;
      return;
    }
    for (const std::string_view tankKey : kTankKeys) {
      if (!EqualsIgnoringCase(key, tankKey)) continue;
      const std::optional<std::vector<double>> numbers = Numbers(value);
      if (!numbers || numbers->size() < 4 || numbers->size() > 5) {
        fuel_.unreadable.push_back(Shown(key, value) +
                                   ": not longitudinal, lateral, vertical, capacity and unusable "
                                   "fuel as numbers");
        return;
      }
      FileTank tank;
      tank.name = std::string(tankKey);
      tank.longitudinal = (*numbers)[0];
      tank.capacity = (*numbers)[3];
      tank.unusable = numbers->size() == 5 ? (*numbers)[4] : 0;
      fuel_.tanks.push_back(std::move(tank));
      return;
    }
    return;
  }
  if (section_ != kFuelSystem || !ascii::StartsWithIgnoringCase(key, "Tank.")) return;
  // Name:LeftInner#Title:...#Capacity:11095#UnusableCapacity:0#Position:-25.5,-33.8,1.3#...
  FileTank tank;
  std::optional<double> capacity;
  std::optional<double> unusable;
  std::optional<std::vector<double>> position;
  std::string_view rest = value;
  while (!rest.empty()) {
    const std::size_t hash = rest.find('#');
    const std::string_view field = rest.substr(0, hash);
    rest = hash == std::string_view::npos ? std::string_view() : rest.substr(hash + 1);
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = TrimBlanks(field.substr(0, colon));
    const std::string_view text = TrimBlanks(field.substr(colon + 1));
    if (EqualsIgnoringCase(name, "Name")) {
      tank.name = std::string(text);
    } else if (EqualsIgnoringCase(name, "Capacity")) {
      capacity = Number(text);
    } else if (EqualsIgnoringCase(name, "UnusableCapacity")) {
      unusable = Number(text);
    } else if (EqualsIgnoringCase(name, "Position")) {
      position = Numbers(text);
    }
  }
  if (tank.name.empty()) tank.name = std::string(TrimBlanks(key));
  if (!capacity || !position || position->empty()) {
    // The whole line is long: its key says which.
    fuel_.unreadable.push_back(std::string(TrimBlanks(key)) +
                               ": no Capacity: and Position: that can be read");
    return;
  }
  tank.longitudinal = position->front();
  tank.capacity = *capacity;
  tank.unusable = unusable.value_or(0);
  fuel_.systemTanks.push_back(std::move(tank));
}

}  // namespace balvestra
