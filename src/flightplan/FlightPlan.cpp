#include "flightplan/FlightPlan.h"

#include <cmath>
#include <vector>

#include "core/Conversions.h"
#include "core/Text.h"
#include "flightplan/XmlTexts.h"

namespace balvestra {
namespace {

constexpr double kPoundsPerKilogram = 1.0 / 0.45359237;
// More than any aircraft weighs, in either unit: a figure above it is a fault.
constexpr double kMostWeight = 2'000'000;
// More passengers than a load holds.
constexpr double kMostPassengers = 100'000;

constexpr std::string_view kUnits = "OFP/params/units";
constexpr std::string_view kAirline = "OFP/general/icao_airline";
constexpr std::string_view kFlightNumber = "OFP/general/flight_number";
constexpr std::string_view kOrigin = "OFP/origin/icao_code";
constexpr std::string_view kDestination = "OFP/destination/icao_code";
constexpr std::string_view kAircraftType = "OFP/aircraft/icaocode";
constexpr std::string_view kAircraftName = "OFP/aircraft/name";
constexpr std::string_view kRamp = "OFP/fuel/plan_ramp";
constexpr std::string_view kTakeoff = "OFP/fuel/plan_takeoff";
constexpr std::string_view kLanding = "OFP/fuel/plan_landing";
constexpr std::string_view kPassengers = "OFP/weights/pax_count";
constexpr std::string_view kCargo = "OFP/weights/cargo";
constexpr std::string_view kZfw = "OFP/weights/est_zfw";

// "<fuel><plan_takeoff>" for "OFP/fuel/plan_takeoff".
std::string Tags(std::string_view path) {
  std::string tags;
  path.remove_prefix(4);
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    tags.append("<").append(path.substr(0, slash)).append(">");
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return tags;
}

class PlanReader {
 public:
  explicit PlanReader(const XmlTexts& xml) : xml_(xml) {}

  std::optional<FlightPlan> Read(std::string& fault) {
    FlightPlan plan;
    const std::optional<std::string_view> units = Text(kUnits);
    if (!units) return Missing(kUnits, fault);
    std::string lower(*units);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "lbs" || lower == "lb") {
      plan.kilograms = false;
    } else if (lower == "kgs" || lower == "kg") {
      plan.kilograms = true;
    } else {
      fault = "its units " + Tags(kUnits) + " are \"" + std::string(*units) +
              "\", which are neither lbs nor kgs";
      return std::nullopt;
    }
    kilograms_ = plan.kilograms;

    const std::optional<double> passengers = Figure(kPassengers, kMostPassengers, fault);
    if (!fault.empty()) return std::nullopt;
    if (!passengers) return Missing(kPassengers, fault);
    if (*passengers != std::floor(*passengers)) {
      fault = Tags(kPassengers) + " is not a whole number of passengers";
      return std::nullopt;
    }
    plan.passengers = static_cast<int>(*passengers);

    const std::optional<double> takeoff = Weight(kTakeoff, fault);
    if (!fault.empty()) return std::nullopt;
    if (!takeoff) return Missing(kTakeoff, fault);
    const std::optional<double> landing = Weight(kLanding, fault);
    if (!fault.empty()) return std::nullopt;
    if (!landing) return Missing(kLanding, fault);
    if (*landing > *takeoff) {
      fault = "its landing fuel " + Tags(kLanding) + " is more than its take-off fuel " +
              Tags(kTakeoff);
      return std::nullopt;
    }
    plan.takeoffFuel = *takeoff;
    plan.landingFuel = *landing;
    plan.cargo = Weight(kCargo, fault).value_or(0);
    if (!fault.empty()) return std::nullopt;
    plan.zfw = Weight(kZfw, fault);
    if (!fault.empty()) return std::nullopt;
    plan.rampFuel = Weight(kRamp, fault);
    if (!fault.empty()) return std::nullopt;

    plan.flightNumber = Word(kAirline) + Word(kFlightNumber);
    plan.origin = Word(kOrigin);
    plan.destination = Word(kDestination);
    plan.aircraftType = Word(kAircraftType);
    plan.aircraftName = Word(kAircraftName);
    return plan;
  }

 private:
  std::optional<std::string_view> Text(std::string_view path) const {
    const auto found = xml_.texts.find(path);
    if (found == xml_.texts.end()) return std::nullopt;
    const std::string_view text = TrimControlsAndSpaces(found->second);
    if (text.empty()) return std::nullopt;
    return text;
  }

  // A short text for the header: printable ASCII only, at most 40 characters.
  std::string Word(std::string_view path) const {
    std::string word;
    for (const char c : Text(path).value_or("")) {
      if (c >= ' ' && c <= '~' && word.size() < 40) word.push_back(c);
    }
    return word;
  }

  static std::optional<FlightPlan> Missing(std::string_view path, std::string& fault) {
    fault =
        "it has no " + Tags(path) + "; is it an OFP of the online flight planner, saved as XML?";
    return std::nullopt;
  }

  // A number from 0 to `most`; nothing when the plan has none, with `fault`
  // set when it is not such a number.
  std::optional<double> Figure(std::string_view path, double most, std::string& fault) const {
    const std::optional<std::string_view> text = Text(path);
    if (!text) return std::nullopt;
    const std::optional<double> number = StrictNumber(*text);
    if (!number) {
      fault = Tags(path) + " is \"" + std::string(text->substr(0, 40)) + "\", not a number";
    } else if (*number < 0) {
      fault = Tags(path) + " is negative (" + std::string(text->substr(0, 40)) + ")";
    } else if (*number > most) {
      fault = Tags(path) + " is " + std::string(text->substr(0, 40)) +
              ", more than any aircraft carries";
    } else {
      return number;
    }
    return std::nullopt;
  }

  // A weight in the plan's units, as pounds.
  std::optional<double> Weight(std::string_view path, std::string& fault) const {
    const std::optional<double> weight = Figure(path, kMostWeight, fault);
    if (!weight) return std::nullopt;
    return kilograms_ ? *weight * kPoundsPerKilogram : *weight;
  }

  const XmlTexts& xml_;
  bool kilograms_ = false;
};

std::string Refused(const std::string& fileName, const std::string& fault) {
  return "Cannot use the flight plan \"" + fileName + "\": " + fault + ".";
}

}  // namespace

FlightPlanReading ParseFlightPlan(std::string_view bytes, const std::string& fileName) {
  static const std::vector<std::string_view> kWanted = {
      kUnits, kAirline, kFlightNumber, kOrigin,     kDestination, kAircraftType, kAircraftName,
      kRamp,  kTakeoff, kLanding,      kPassengers, kCargo,       kZfw};
  FlightPlanReading reading;
  std::string fault;
  const std::optional<XmlTexts> xml = ReadXmlTexts(bytes, kWanted, fault);
  if (!xml) {
    reading.message = Refused(fileName, "it is not a flight plan in XML: " + fault);
    return reading;
  }
  if (xml->root != "OFP") {
    reading.message = Refused(fileName,
                              "it is not a flight plan of the online flight planner (its "
                              "root element is <" +
                                  xml->root.substr(0, 40) + ">, not <OFP>)");
    return reading;
  }
  reading.plan = PlanReader(*xml).Read(fault);
  if (!reading.plan) reading.message = Refused(fileName, fault);
  return reading;
}

FlightPlanReading ReadFlightPlan(const std::filesystem::path& path, FileSystem& files) {
  const std::string name = PathText(path);
  FileRead read = files.Read(files.Resolve(path), kMaxFlightPlanBytes);
  FlightPlanReading reading;
  switch (read.status()) {
    case FileStatus::kOk:
      return ParseFlightPlan(read.bytes, name);
    case FileStatus::kNotFound:
      reading.message = "There is no file " + QuotedPathText(path) + ".";
      break;
    case FileStatus::kNotRegular:
      reading.message = Refused(name, "it is not a file but a folder or a device");
      break;
    case FileStatus::kTooLarge:
      reading.message =
          Refused(name, "it is larger than " + std::to_string(kMaxFlightPlanBytes >> 20) +
                            " MiB, far larger than any flight plan");
      break;
    default:
      reading.message = Refused(name, "it cannot be read: " + read.error);
      break;
  }
  return reading;
}

}  // namespace balvestra
