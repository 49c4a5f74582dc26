// The Tank1=, Tank2=, ... lines guessed from an aircraft file's [FUEL] or
// [FUEL_SYSTEM] section, as --stations-from prints them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/StationsGuess.h"
#include "aircraftfile/TanksGuess.h"
#include "loadsheet/StationPlan.h"
#include "loadsheet/TankFill.h"

namespace balvestra {
namespace {

constexpr const char* kStations =
    "[WEIGHT_AND_BALANCE]\r\nempty_weight = 3000\r\n"
    "station_load.0 = 170, 1, 0, 0, Pilot, 1\r\n";

std::vector<std::string> TankLines(const StationsGuess& guess) {
  std::vector<std::string> lines;
  for (const std::string& line : guess.lines) {
    if (line.starts_with("Tank") || line.starts_with("; Tanks")) lines.push_back(line);
  }
  return lines;
}

StationsGuess Guess(const std::string& fuel) {
  return GuessStations(ParseAircraftFile(kStations + fuel), {0, 0, 0}).value();
}

TEST(TanksGuessTest, ReadsFsxTanksCentreLastLessTheUnusableFuel) {
  // An FSX file: lower-case header, CR LF, comments after the fields, an
  // unusable field left out, a placeholder tank, a line that cannot be read
  // and avgas (fuel_type 1, after the tanks).
  const StationsGuess guess = Guess(
      "[fuel]\r\n"
      "Center1 = -1.0, 0, 0, 50.0, 1.0 ; Longitudinal, lateral, vertical, gallons\r\n"
      "LeftMain = -3.5, -10, 1, 40, 2.5\r\n"
      "// RightMain = 9, 9, 9, 999, 0\r\n"
      "RightMain = -3.5, 10, 1, 40\r\n"
      "Center2 = 0, 0, 0, 0, 0\r\n"
      "LeftTip = -4, -20, 1, lots, 0\r\n"
      "fuel_type = 1\r\n"
      "[GeneralEngineData]\r\nengine_type = 1\r\n");
  EXPECT_EQ(TankLines(guess),
            (std::vector<std::string>{
                "; Tanks: left out, LeftTip = -4, -20, 1, lots, 0: not longitudinal, lateral, "
                "vertical, capacity and unusable fuel as numbers",
                "; Tanks: Center2 holds no usable fuel, left out",
                "; Tanks from [FUEL] in filling order (centre tanks last), the usable fuel "
                "(capacity less unusable) as avgas at 6 lbs/gal (fuel_type = 1)",
                // 37.5 gal * 6 = 225; 40 * 6 = 240; 49 * 6 = 294.
                "Tank1=LeftMain, -3.5, 225", "Tank2=RightMain, -3.5, 240",
                "Tank3=Center1, -1, 294"}));
  ASSERT_EQ(guess.tanks.tanks.size(), 3u);
  EXPECT_DOUBLE_EQ(guess.tanks.tanks[0].gallons, 37.5);
  EXPECT_EQ(guess.tanks.source, "[FUEL]");
}

// FSX and Prepar3D's aircraft.cfg state the usable fuel in a [FUEL] line;
// Microsoft Flight Simulator's flight_model.cfg states the whole tank.
TEST(TanksGuessTest, AnAircraftCfgStatesTheUsableFuelAFlightModelCfgTheWholeTank) {
  EXPECT_EQ(FuelLineCapacityOf("SimObjects/Baron/aircraft.cfg"), FuelLineCapacity::Usable);
  EXPECT_EQ(FuelLineCapacityOf("C:/FSX/Baron/AIRCRAFT.CFG"), FuelLineCapacity::Usable);
  EXPECT_EQ(FuelLineCapacityOf("SimObjects/Baron/flight_model.cfg"), FuelLineCapacity::WholeTank);
  EXPECT_EQ(FuelLineCapacityOf(""), FuelLineCapacity::WholeTank);

  FileFuel fuel;
  fuel.hasFuelSection = true;
  fuel.fuelType = 1;
  fuel.tanks = {{"LeftMain", -2.2, 68, 1}};
  const TanksGuess usable = GuessTanks(fuel, FuelLineCapacity::Usable);
  ASSERT_EQ(usable.lines.size(), 2u);
  EXPECT_EQ(usable.lines[0],
            "; Tanks from [FUEL] in filling order (centre tanks last), the usable fuel as "
            "aircraft.cfg states it as avgas at 6 lbs/gal (fuel_type = 1)");
  EXPECT_EQ(usable.lines[1], "Tank1=LeftMain, -2.2, 408");  // 68 gal * 6
  const TanksGuess whole = GuessTanks(fuel, FuelLineCapacity::WholeTank);
  EXPECT_EQ(whole.lines.back(), "Tank1=LeftMain, -2.2, 402");  // (68 - 1) gal * 6

  // [FUEL_SYSTEM]'s Capacity is the whole tank whatever the file's name.
  fuel.systemTanks = {{"LeftInner", -2.2, 68, 1}};
  EXPECT_EQ(GuessTanks(fuel, FuelLineCapacity::Usable).lines.back(),
            "Tank1=LeftInner, -2.2, 402");
}

TEST(TanksGuessTest, FuelSystemTanksWinOverTheOldForm) {
  const StationsGuess guess = Guess(
      "[FUEL]\nLeftMain = -96, -28, -4, 12546, 0\nfuel_type = 2\n"
      "[FUEL_SYSTEM]\nVersion = 4\nEngine.1 = Name:LeftEngine#Index:1\n"
      "Tank.1 = Name:Center#Title:TT:MENU.FUEL.CENTER#Capacity:12625#UnusableCapacity:25#"
      "Position:-20.3,0,4#Priority:1\n"
      "Tank.2 = Name:LeftInner#Capacity:11095#Position:-25.5,-33.8,1.3#Priority:2\n"
      "Tank.3 = Name:Broken#Capacity:lots#Position:-1,0,0\n"
      "Line.1 = Name:TankLeftInnerToLeftTankPump1#Source:LeftInner\n");
  EXPECT_EQ(TankLines(guess),
            (std::vector<std::string>{
                "; Tanks: left out, Tank.3: no Capacity: and Position: that can be read",
                "; Tanks from [FUEL_SYSTEM] in filling order (centre tanks last), the usable fuel "
                "(capacity less unusable) as jet fuel at 6.7 lbs/gal (fuel_type = 2); the "
                "simulator takes these, not the tanks of [FUEL]",
                // 11095 * 6.7 = 74336.5; 12600 * 6.7 = 84420.
                "Tank1=LeftInner, -25.5, 74337", "Tank2=Center, -20.3, 84420"}));
}

TEST(TanksGuessTest, TheFuelTypeGivesThePoundsPerGallon) {
  struct Row {
    std::string lines;
    double pounds;
    std::string from;
  };
  const std::vector<Row> rows = {
      {"fuel_type = 2\n", 6.7, "fuel_type = 2"},
      {"fuel_type = 2.000000\n", 6.7, "fuel_type = 2"},
      {"fuel_type = 3 ; OCTANE 80\n", 6.0, "fuel_type = 3"},
      {"fuel_type = 4\n", 6.0, "fuel_type = 4"},
      {"fuel_type = 5\n", 6.7, "fuel_type = 5"},
      {"fuel_type = 9\n", 6.7, "fuel_type = 9, a type not known, so jet fuel is assumed"},
      {"[GeneralEngineData]\nengine_type = 0\n", 6.0, "engine_type = 0, no fuel_type"},
      {"[GeneralEngineData]\nengine_type = 5\n", 6.7, "engine_type = 5, no fuel_type"},
      {"[GeneralEngineData]\nfuel_type = 1\nengine_type = 1\n", 6.0, "fuel_type = 1"},
      {"", 6.7,
       "the file states no fuel_type, so jet fuel is assumed: for avgas the tanks hold 6/6.7 of "
       "these lbs"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lines);
    const StationsGuess guess = Guess("[FUEL]\nLeftMain = 0, -5, 0, 10, 0\n" + row.lines);
    EXPECT_DOUBLE_EQ(guess.tanks.poundsPerGallon, row.pounds);
    EXPECT_EQ(guess.tanks.fuelFrom, row.from);
    ASSERT_EQ(guess.tanks.tanks.size(), 1u);
    EXPECT_DOUBLE_EQ(guess.tanks.tanks[0].pounds, 10 * row.pounds);
  }
}

TEST(TanksGuessTest, NoTanksIsANoteAndNeverAFault) {
  const std::string add = "add Tank1=<name>, <arm ft>, <usable lbs> by hand for --fuel";
  struct Row {
    std::string fuel;
    std::string note;
  };
  const std::vector<Row> rows = {
      {"", "; Tanks: the file has no [FUEL] section, so the plan has no tanks; " + add},
      {"[FUEL]\nfuel_type = 2\n",
       "; Tanks: [FUEL] states no tank with usable fuel, so the plan has no tanks; " + add},
      {"[FUEL]\nLeftMain = 1, 2, 3, 5, 9\nRightMain\nCenter1 =\nCenter2 = ,,,,\n",
       "; Tanks: [FUEL] states no tank with usable fuel, so the plan has no tanks; " + add},
      {"[FUEL_SYSTEM]\nTank.1 = garbage\nTank.2 = Name:X#Capacity:NaN#Position:nan\n",
       "; Tanks: [FUEL_SYSTEM] states no tank with usable fuel, so the plan has no tanks; " + add},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fuel);
    const StationsGuess guess = Guess(row.fuel);
    EXPECT_TRUE(guess.tanks.tanks.empty());
    EXPECT_EQ(guess.lines.back(), row.note);
    EXPECT_EQ(guess.notes.back(), row.note.substr(2));
  }
}

// The block's tanks are a plan --fuel fills: read back as Configs.ini would
// hold them, they fill the wings first and burn the centre first.
TEST(TanksGuessTest, TheBlocksTanksFeedTheFuel) {
  const StationsGuess guess =
      Guess("[FUEL]\nCenter1 = -1, 0, 0, 100, 0\nLeftMain = -3, -9, 0, 50, 0\n"
            "RightMain = -3, 9, 0, 50, 0\nfuel_type = 2\n");
  const PlanReading reading =
      ReadStationPlan("Test", {0, 0, 0}, [&guess](std::string_view key) -> std::optional<std::string> {
        const std::string prefix = std::string(key) + "=";
        for (const std::string& line : guess.lines) {
          if (line.starts_with(prefix)) return line.substr(prefix.size());
        }
        return std::nullopt;
      });
  ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
  ASSERT_TRUE(reading.plan);
  ASSERT_EQ(reading.plan->tanks.size(), 3u);
  EXPECT_EQ(reading.plan->tanks[2].name, "Center1");
  EXPECT_DOUBLE_EQ(reading.plan->tanks[2].capacity, 670);
  const TankFill fill = FillTanks(reading.plan->tanks, 1000, 300);
  EXPECT_EQ(fill.takeoff, (std::vector<double>{335, 335, 330}));
  EXPECT_EQ(fill.landing, (std::vector<double>{335, 335, 30}));
}

}  // namespace
}  // namespace balvestra
