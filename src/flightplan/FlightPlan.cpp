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

  // The plan, or what is wrong with it as the end of a sentence.
  Result<FlightPlan> Read() {
    FlightPlan plan;
    const std::optional<std::string_view> units = Text(kUnits);
    if (!units) return Missing(kUnits);
    std::string lower(*units);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "lbs" || lower == "lb") {
      plan.kilograms = false;
    } else if (lower == "kgs" || lower == "kg") {
      plan.kilograms = true;
    } else {
      return Fail("its units " + Tags(kUnits) + " are \"" + std::string(*units) +
                  "\", which are neither lbs nor kgs");
    }
    kilograms_ = plan.kilograms;

    const Result<double> passengers = Required(kPassengers, Figure(kPassengers, kMostPassengers));
    if (!passengers) return passengers.error();
    if (*passengers != std::floor(*passengers)) {
      return Fail(Tags(kPassengers) + " is not a whole number of passengers");
    }
    plan.passengers = static_cast<int>(*passengers);

    const Result<double> takeoff = Required(kTakeoff, Weight(kTakeoff));
    if (!takeoff) return takeoff.error();
    const Result<double> landing = Required(kLanding, Weight(kLanding));
    if (!landing) return landing.error();
    if (*landing > *takeoff) {
      return Fail("its landing fuel " + Tags(kLanding) + " is more than its take-off fuel " +
                  Tags(kTakeoff));
    }
    plan.takeoffFuel = *takeoff;
    plan.landingFuel = *landing;
    const Result<std::optional<double>> cargo = Weight(kCargo);
    if (!cargo) return cargo.error();
    plan.cargo = cargo->value_or(0);
    const Result<std::optional<double>> zfw = Weight(kZfw);
    if (!zfw) return zfw.error();
    plan.zfw = *zfw;
    const Result<std::optional<double>> ramp = Weight(kRamp);
    if (!ramp) return ramp.error();
    plan.rampFuel = *ramp;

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

  static Error Missing(std::string_view path) {
    return Fail("it has no " + Tags(path) +
                "; is it an OFP of the online flight planner, saved as XML?");
  }

  // A figure the plan must have.
  static Result<double> Required(std::string_view path,
                                 const Result<std::optional<double>>& figure) {
    if (!figure) return figure.error();
    if (!*figure) return Missing(path);
    return **figure;
  }

  // A number from 0 to `most`; nothing when the plan has none, an error when
  // it is not such a number.
  Result<std::optional<double>> Figure(std::string_view path, double most) const {
    const std::optional<std::string_view> text = Text(path);
    if (!text) return std::optional<double>();
    const std::optional<double> number = StrictNumber(*text);
    if (!number) {
      return Fail(Tags(path) + " is \"" + std::string(text->substr(0, 40)) + "\", not a number");
    }
    if (*number < 0) {
      return Fail(Tags(path) + " is negative (" + std::string(text->substr(0, 40)) + ")");
    }
    if (*number > most) {
      return Fail(Tags(path) + " is " + std::string(text->substr(0, 40)) +
                  ", more than any aircraft carries");
    }
    return number;
  }

  // A weight in the plan's units, as pounds.
  Result<std::optional<double>> Weight(std::string_view path) const {
    Result<std::optional<double>> weight = Figure(path, kMostWeight);
    if (weight && *weight && kilograms_) **weight *= kPoundsPerKilogram;
    return weight;
  }

  const XmlTexts& xml_;
  bool kilograms_ = false;
};

Error Refused(const std::string& fileName, const std::string& fault) {
  return Fail("Cannot use the flight plan \"" + fileName + "\": " + fault + ".");
}

}  // namespace

Result<FlightPlan> ParseFlightPlan(std::string_view bytes, const std::string& fileName) {
  static const std::vector<std::string_view> kWanted = {
      kUnits, kAirline, kFlightNumber, kOrigin,     kDestination, kAircraftType, kAircraftName,
      kRamp,  kTakeoff, kLanding,      kPassengers, kCargo,       kZfw};
  const Result<XmlTexts> xml = ReadXmlTexts(bytes, kWanted);
  if (!xml) return Refused(fileName, "it is not a flight plan in XML: " + xml.message());
  if (xml->root != "OFP") {
    return Refused(fileName,
                   "it is not a flight plan of the online flight planner (its root element is <" +
                       xml->root.substr(0, 40) + ">, not <OFP>)");
  }
  Result<FlightPlan> plan = PlanReader(*xml).Read();
  if (!plan) return Refused(fileName, plan.message());
  return plan;
}

Result<FlightPlan> ReadFlightPlan(const std::filesystem::path& path, FileSystem& files) {
  const std::string name = PathText(path);
  FileRead read = files.Read(files.Resolve(path), kMaxFlightPlanBytes);
  switch (read.status()) {
    case FileStatus::kOk:
      return ParseFlightPlan(read.bytes, name);
    case FileStatus::kNotFound:
      return Fail("There is no file " + QuotedPathText(path) + ".");
    case FileStatus::kNotRegular:
      return Refused(name, "it is not a file but a folder or a device");
    case FileStatus::kTooLarge:
      return Refused(name, "it is larger than " + std::to_string(kMaxFlightPlanBytes >> 20) +
                               " MiB, far larger than any flight plan");
    default:
      return Refused(name, "it cannot be read: " + read.error);
  }
}

}  // namespace balvestra
