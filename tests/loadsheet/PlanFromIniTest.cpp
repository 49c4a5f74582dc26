// The plan as a new user makes it: station lines copied from the aircraft's
// own file into Configs.ini, read through the configuration reader, and the
// sheet's lines pasted back into a copy of that file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "config/Catalogue.h"
#include "config/IniReader.h"
#include "core/Conversions.h"
#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetText.h"

namespace balvestra {
namespace {

using testsupport::ScriptedRandom;

// The [WEIGHT_AND_BALANCE] section of a flight_model.cfg as Microsoft Flight
// Simulator ships them, CR LF line ends included.
constexpr const char* kFlightModel =
    "[WEIGHT_AND_BALANCE]\r\n"
    "max_gross_weight = 172000 ; (pounds)\r\n"
    "empty_weight = 93000 ; (pounds)\r\n"
    "reference_datum_position = 0, 0, 0 ; (feet)\r\n"
    "empty_weight_CG_position = -1.0, 0, 0 ; (feet)\r\n"
    "max_number_of_stations = 50\r\n"
    "station_load.0 = 170, 38.0, -1.5, 4.0, TT:MENU.PAYLOAD.PILOT, 1\r\n"
    "station_load.1 = 170, 38.0, 1.5, 4.0, TT:MENU.PAYLOAD.COPILOT, 2\r\n"
    "station_load.2 = 0, 24.0, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0\r\n"
    "station_load.3 = 0.000, 5.0, 0.0, 3.0, TT:MENU.PAYLOAD.ECONOMY_FWD, 0 ; 66 seats\r\n"
    "station_load.4 = 0, -20.0, 0.0, 3.0, TT:MENU.PAYLOAD.ECONOMY_AFT, 0\r\n"
    "station_load.5 = 0, 15.0, 0.0, -3.0, TT:MENU.PAYLOAD.FORWARD_CARGO, 5\r\n"
    "station_load.6 = 0, -22.0, 0.0, -3.0, TT:MENU.PAYLOAD.REAR_CARGO, 5\r\n"
    "\r\n"
    "[CONTACT_POINTS]\r\n";

// Lines 2 to 6 copied into StationK keys, saved with CR LF as Notepad does.
constexpr const char* kConfigs =
    "[Misc]\r\n"
    "NumOfAircraft=1\r\n"
    "\r\n"
    "[1]\r\n"
    "Name=My Twinjet\r\n"
    "First=0\r\n"
    "Business=12\r\n"
    "Coach=138\r\n"
    "Station1=station_load.2 = 0, 24.0, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0 | Business 12\r\n"
    "Station2=station_load.3 = 0.000, 5.0, 0.0, 3.0, TT:MENU.PAYLOAD.ECONOMY_FWD, 0 ; 66 seats "
    "| Coach 66\r\n"
    "Station3=station_load.4 = 0, -20.0, 0.0, 3.0, TT:MENU.PAYLOAD.ECONOMY_AFT, 0 | Coach 72\r\n"
    "Station4=station_load.5 = 0, 15.0, 0.0, -3.0, TT:MENU.PAYLOAD.FORWARD_CARGO, 5 | Baggage "
    "40\r\n"
    "Station5=station_load.6 = 0, -22.0, 0.0, -3.0, TT:MENU.PAYLOAD.REAR_CARGO, 5 | Baggage 60\r\n"
    "EmptyWeight=93000\r\n"
    "EmptyArm=-1.0\r\n";

SectionLookup SectionOf(IniReader& reader, std::string section) {
  return [&reader, section](std::string_view key) { return reader.Find(section, key); };
}

PerClass<double> SeatsOf(IniReader& reader, const std::string& section) {
  const auto seats = [&](const char* key) {
    return LeadingValue(reader.Find(section, key).value_or(""));
  };
  return {seats("First"), seats("Business"), seats("Coach")};
}

// What the user does in a text editor: each line of the file that is one of
// the sheet's stations, but for its weight, is replaced by the sheet's line.
std::string PasteInto(const std::string& file, const LoadSheet& sheet) {
  std::string result;
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find('\n', at);
    end = end == std::string::npos ? file.size() : end + 1;
    std::string line = file.substr(at, end - at);
    std::string ending;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
      ending.insert(0, 1, line.back());
      line.pop_back();
    }
    if (const Result<StationLine> inFile = ParseStationLine(line)) {
      for (const std::string& pasted : sheet.pasteLines) {
        const Result<StationLine> fromSheet = ParseStationLine(pasted);
        if (fromSheet && WithoutWeight(*fromSheet) == WithoutWeight(*inFile)) line = pasted;
      }
    }
    result += line + ending;
    at = end;
  }
  return result;
}

TEST(PlanFromIniTest, LinesCopiedFromTheAircraftGoBackWithOnlyTheirWeights) {
  testsupport::TempFolder folder;
  testsupport::TempFolder::WriteBytes(folder.Path() / "Configs.ini", kConfigs);
  IniReader reader(SystemFileSystem(), folder.Path() / "Configs.ini");
  const std::string name = reader.Find("1", "Name").value_or("");
  const PlanReading reading = ReadStationPlan(name, SeatsOf(reader, "1"), SectionOf(reader, "1"));
  ASSERT_THAT(reading.problems, ::testing::IsEmpty());

  SheetLoad load{"Vacation", {}, "station_load.0=0.000, 0.000, 0.000, 0.000"};
  for (int i = 0; i < 140; ++i) {
    load.passengers.push_back({i % 12 == 0 ? SeatClass::Business : SeatClass::Coach,
                               static_cast<double>(100 + i), static_cast<double>(10 + i % 30),
                               static_cast<double>(20 + i % 70)});
  }
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(77); });
  const LoadSheet sheet = ComputeLoadSheet(reading, load, seatDraws);
  ASSERT_EQ(sheet.stations.size(), 5u);

  const std::string pasted = PasteInto(kFlightModel, sheet);
  // The original with nothing but the five weight numbers changed.
  std::string expected = kFlightModel;
  const char* const weightsBefore[] = {"station_load.2 = 0,", "station_load.3 = 0.000,",
                                       "station_load.4 = 0,", "station_load.5 = 0,",
                                       "station_load.6 = 0,"};
  for (std::size_t i = 0; i < sheet.stations.size(); ++i) {
    const SheetStation& station = sheet.stations[i];
    const std::string weight = WeightText(station.weight, i == 1 ? 3 : -1);
    const std::string before = weightsBefore[i];
    const std::string after = before.substr(0, before.find('=') + 2) + weight + ",";
    const std::size_t found = expected.find(before);
    ASSERT_NE(found, std::string::npos) << before;
    expected.replace(found, before.size(), after);
  }
  EXPECT_EQ(pasted, expected);

  // Read back, the stations carry the sheet's weights: the whole payload.
  double total = 0;
  for (const std::string& line : sheet.pasteLines) total += ParseStationLine(line)->weight;
  EXPECT_EQ(total, sheet.totalPayload);
  EXPECT_NE(pasted.find("ECONOMY_FWD, 0 ; 66 seats\r\n"), std::string::npos);
}

TEST(PlanFromIniTest, TheShippedExampleAircraftHasAWholePlanAndTheOthersNone) {
  IniReader reader(SystemFileSystem(), BALVESTRA_SHIPPED_CONFIG);
  const int count = static_cast<int>(LeadingValue(reader.Find("Misc", "NumOfAircraft").value()));
  ASSERT_EQ(count, 11);
  for (int section = 1; section <= count; ++section) {
    const std::string key = std::to_string(section);
    const std::string name = reader.Find(key, "Name").value_or("");
    const PlanReading reading = ReadStationPlan(name, SeatsOf(reader, key), SectionOf(reader, key));
    EXPECT_THAT(reading.problems, ::testing::IsEmpty()) << name;
    if (section < count) {
      EXPECT_FALSE(reading.plan) << name;
      continue;
    }
    EXPECT_EQ(name, "Example Jet (station plan)");
    ASSERT_TRUE(reading.plan);
    EXPECT_EQ(reading.plan->stations.size(), 5u);
    const AircraftFigures& figures = reading.plan->figures;
    EXPECT_TRUE(figures.emptyWeight && figures.emptyArm && figures.macChord &&
                figures.cgForwardLimit && figures.maxPayload && figures.maxZfw);

    // A full aircraft of average passengers, and a nearly empty one, stay
    // within every limit: the example shows a sheet without warnings.
    for (const std::size_t boarding : {std::size_t{150}, std::size_t{3}}) {
      SheetLoad load{"Vacation", {}, "station_load.0=0.000, 0.000, 0.000, 0.000"};
      for (std::size_t i = 0; i < boarding; ++i) {
        load.passengers.push_back(
            {i < 12 && boarding == 150 ? SeatClass::Business : SeatClass::Coach, 170, 25, 45});
      }
      Mt64RandomSource seatDraws([] { return SeatDrawSeed(1); });
      const LoadSheet sheet = ComputeLoadSheet(reading, load, seatDraws);
      EXPECT_THAT(WarningTexts(sheet, WeightUnit::Pounds), ::testing::IsEmpty()) << boarding;
      EXPECT_TRUE(sheet.cgMac) << boarding;
    }
  }
}

}  // namespace
}  // namespace balvestra
