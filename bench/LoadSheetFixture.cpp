#include "LoadSheetFixture.h"

#include <optional>
#include <string_view>

#include "config/IniFile.h"

namespace balvestra::bench {
namespace {

constexpr int kCabinStations = 45;
constexpr int kHolds = kSheetStations - kCabinStations;

std::string Line(int index, double arm, double vertical) {
  return "station_load." + std::to_string(index) + " = 0.000, " + std::to_string(arm) + ", 0.0, " +
         std::to_string(vertical) + ", Station " + std::to_string(index) + ", 0";
}

}  // namespace

std::string FiftyStationSection() {
  std::string section = "[1]\r\nName=Benchmark Jumbo\r\nFirst=50\r\nBusiness=150\r\nCoach=800\r\n";
  for (int k = 1; k <= kCabinStations; ++k) {
    // Stations 1-5 First (10 seats), 6-15 Business (15), 16-35 Coach (27),
    // 36-45 Coach (26).
    const char* carries = k <= 5    ? "First 10"
                          : k <= 15 ? "Business 15"
                          : k <= 35 ? "Coach 27"
                                    : "Coach 26";
    section += "Station" + std::to_string(k) + "=" + Line(k, 60.0 - 2.5 * k, 3.0) + " | " +
               carries + "\r\n";
  }
  for (int k = 1; k <= kHolds; ++k) {
    const int index = kCabinStations + k;
    section += "Station" + std::to_string(index) + "=" + Line(index, 40.0 - 20.0 * k, -3.0) +
               " | Baggage 20 max 9000\r\n";
  }
  section +=
      "EmptyWeight=380000\r\nEmptyArm=-2.0\r\nMAC=30.0, 10.0\r\nCGLimits=10, 40\r\n"
      "MaxPayload=200000\r\nMaxZFW=560000\r\nMTOW=900000\r\nMLW=650000\r\n"
      "Tank1=Inner wings, -3.0, 120000\r\nTank2=Outer wings, -8.0, 60000\r\n"
      "Tank3=Centre, 2.0, 140000\r\nTank4=Tail, -60.0, 20000\r\n";
  return section;
}

PlanReading FiftyStationPlan() {
  const IniFile file = IniFile::Parse(FiftyStationSection());
  return ReadStationPlan("Benchmark Jumbo", {50, 150, 800},
                         [&file](std::string_view key) -> std::optional<std::string> {
                           const std::optional<std::string_view> value = file.Find("1", key);
                           return value ? std::optional(std::string(*value)) : std::nullopt;
                         });
}

SheetLoad FullLoad() {
  SheetLoad load{"Vacation", {}, "station_load.0=0.000, 0.000, 0.000, 0.000"};
  for (int i = 0; i < kSheetPassengers; ++i) {
    const SeatClass seat = i < 50    ? SeatClass::First
                           : i < 200 ? SeatClass::Business
                                     : SeatClass::Coach;
    load.passengers.push_back({seat, 90.0 + i % 140, 10.0 + i % 40, 20.0 + i % 85});
  }
  return load;
}

SheetLoad FullLoadWithFuel() {
  SheetLoad load = FullLoad();
  load.fuel = 250000;
  load.tripFuel = 180000;
  return load;
}

}  // namespace balvestra::bench
