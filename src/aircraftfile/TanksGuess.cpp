#include "aircraftfile/TanksGuess.h"

#include <algorithm>
#include <cmath>

#include "aircraftfile/AsciiText.h"
#include "loadsheet/SheetNumbers.h"

namespace balvestra {
namespace {

constexpr double kJetFuelPounds = 6.7;
constexpr double kAvgasPounds = 6.0;

bool IsCentre(const std::string& name) {
  const std::string lowered = ascii::Lowered(name);
  return lowered.find("center") != std::string::npos ||
         lowered.find("centre") != std::string::npos || lowered.starts_with("ctr");
}

// Control characters would break the line in Configs.ini.
std::string OneLine(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return text;
}

void FuelType(const FileFuel& fuel, TanksGuess& guess) {
  guess.fuel = "jet fuel";
  guess.poundsPerGallon = kJetFuelPounds;
  if (fuel.fuelType) {
    const double type = *fuel.fuelType;
    guess.fuelFrom = "fuel_type = " + FigureText(type);
    if (type == 1 || type == 3 || type == 4) {
      guess.fuel = "avgas";
      guess.poundsPerGallon = kAvgasPounds;
    } else if (type != 2 && type != 5) {
      guess.fuelFrom += ", a type not known, so jet fuel is assumed";
    }
    return;
  }
  if (fuel.engineType) {
    guess.fuelFrom = "engine_type = " + FigureText(*fuel.engineType) + ", no fuel_type";
    if (*fuel.engineType == 0) {
      guess.fuel = "avgas";
      guess.poundsPerGallon = kAvgasPounds;
    }
    return;
  }
  // An MSFS aircraft may state it in its engines.cfg, which is not read.
  guess.fuelFrom =
      "the file states no fuel_type, so jet fuel is assumed: for avgas the tanks hold 6/6.7 of "
      "these lbs";
}

void Note(TanksGuess& guess, std::string note) {
  guess.lines.push_back("; " + note);
  guess.notes.push_back(std::move(note));
}

}  // namespace

FuelLineCapacity FuelLineCapacityOf(const std::filesystem::path& file) {
  return ascii::Lowered(file.filename().string()) == "aircraft.cfg" ? FuelLineCapacity::Usable
                                                                      : FuelLineCapacity::WholeTank;
}

TanksGuess GuessTanks(const FileFuel& fuel, FuelLineCapacity capacity) {
  TanksGuess guess;
  if (!fuel.hasFuelSection && !fuel.hasFuelSystem) {
    Note(guess,
         "Tanks: the file has no [FUEL] section, so the plan has no tanks; add Tank1=<name>, "
         "<arm ft>, <usable lbs> by hand for --fuel");
    return guess;
  }
  FuelType(fuel, guess);
  // The simulator takes [FUEL_SYSTEM]'s tanks where there are any.
  const bool system = !fuel.systemTanks.empty();
  const std::vector<FileTank>& tanks = system ? fuel.systemTanks : fuel.tanks;
  const bool statedUsable = !system && capacity == FuelLineCapacity::Usable;
  for (const std::string& line : fuel.unreadable) {
    Note(guess, "Tanks: left out, " + OneLine(line));
  }
  std::vector<std::string> empty;
  for (const FileTank& tank : tanks) {
    const double usable = statedUsable ? tank.capacity : tank.capacity - std::max(tank.unusable, 0.0);
    const double pounds = std::round(usable * guess.poundsPerGallon);
    if (!std::isfinite(pounds) || !std::isfinite(tank.longitudinal) || !(pounds > 0)) {
      empty.push_back(OneLine(tank.name));
      continue;
    }
    guess.tanks.push_back({OneLine(tank.name), tank.longitudinal, usable, pounds});
  }
  std::stable_partition(guess.tanks.begin(), guess.tanks.end(),
                        [](const GuessedTank& tank) { return !IsCentre(tank.name); });
  if (!empty.empty()) {
    std::string names;
    for (const std::string& name : empty) names += (names.empty() ? "" : ", ") + name;
    Note(guess, "Tanks: " + names + (empty.size() == 1 ? " holds" : " hold") +
                    " no usable fuel, left out");
  }
  if (guess.tanks.empty()) {
    const bool named = fuel.tanks.empty() && fuel.hasFuelSystem;
    Note(guess, std::string("Tanks: ") + (named ? "[FUEL_SYSTEM]" : "[FUEL]") +
                    " states no tank with usable fuel, so the plan has no tanks; add "
                    "Tank1=<name>, <arm ft>, <usable lbs> by hand for --fuel");
    return guess;
  }
  guess.source = system ? "[FUEL_SYSTEM]" : "[FUEL]";
  std::string note = "Tanks from " + guess.source + " in filling order (centre tanks last), " +
                     (statedUsable ? "the usable fuel as aircraft.cfg states it"
                                   : "the usable fuel (capacity less unusable)") +
                     " as " + guess.fuel + " at " +
                     FigureText(guess.poundsPerGallon) + " lbs/gal (" + guess.fuelFrom + ")";
  if (system && !fuel.tanks.empty()) {
    note += "; the simulator takes these, not the tanks of [FUEL]";
  }
  Note(guess, note);
  for (std::size_t i = 0; i < guess.tanks.size(); ++i) {
    const GuessedTank& tank = guess.tanks[i];
    guess.lines.push_back("Tank" + std::to_string(i + 1) + "=" + tank.name + ", " +
                          FigureText(tank.arm) + ", " + FigureText(tank.pounds));
  }
  return guess;
}

}  // namespace balvestra
