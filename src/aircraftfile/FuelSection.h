#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balvestra {

// The fuel tanks an aircraft's own file states, as the simulator reads them:
// - [FUEL] (FSX, Prepar3D, Microsoft Flight Simulator 2020's older form), one
//   line per tank named by its key: "LeftMain = longitudinal, lateral,
//   vertical, capacity_gal, unusable_gal" (the unusable field may be missing);
// - [FUEL_SYSTEM] (Microsoft Flight Simulator's newer form), "Tank.N =
//   Name:LeftInner#Capacity:11095#UnusableCapacity:0#Position:-25.5,-33.8,1.3#...".
// The simulator takes [FUEL_SYSTEM]'s tanks where it has any, so those win.
// Gallons are US gallons; positions are feet from the datum.

struct FileTank {
  std::string name;       // the key (LeftMain) or the Name: field (LeftInner)
  double longitudinal = 0;  // ft
  double capacity = 0;      // US gallons, the whole tank
  double unusable = 0;      // US gallons
};

struct FileFuel {
  bool hasFuelSection = false;    // a [FUEL] header
  bool hasFuelSystem = false;     // a [FUEL_SYSTEM] header
  std::vector<FileTank> tanks;    // [FUEL]'s in the file's order
  std::vector<FileTank> systemTanks;  // [FUEL_SYSTEM]'s in the file's order
  // Lines that name a tank but whose fields cannot be read: "LeftMain: ...".
  std::vector<std::string> unreadable;
  std::optional<double> fuelType;    // fuel_type of [FUEL] (or [GeneralEngineData])
  std::optional<double> engineType;  // engine_type of [GeneralEngineData]
};

// Reads the fuel lines of an aircraft's file, line by line as the file's
// reader walks it.
class FuelReader {
 public:
  explicit FuelReader(FileFuel& fuel) : fuel_(fuel) {}

  // A section header's name, "FUEL" or "fuel_system" (any case).
  void Section(std::string_view name);
  // A key line of the current section, trimmed, not a comment.
  void Line(std::string_view key, std::string_view value);
  // Whether the current section is one this reader takes lines of.
  bool Wants() const { return section_ != kOther; }

 private:
  enum SectionKind { kOther, kFuel, kFuelSystem, kEngines };
  FileFuel& fuel_;
  SectionKind section_ = kOther;
};

}  // namespace balvestra
