#include "generation/LoadProfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generation/SinglePrecision.h"

namespace balvestra {
namespace {

// Int(R * scale) + offset: a whole number of pounds.
struct WeightRule {
  double scale;
  double offset;

  double Draw(IRandomSource& random) const { return std::floor(random.Next() * scale) + offset; }
};

struct PassengerRules {
  WeightRule body;
  WeightRule carryOn;
  WeightRule baggage;
};

constexpr PassengerRules kRandomRules{{110, 110}, {13, 0}, {80, 5}};
// Weekend travellers share the body weight rule; their bags depend on the kind.
constexpr PassengerRules kWeekendTripRules{{130, 100}, {16, 4}, {80, 5}};
constexpr PassengerRules kGoingHomeRules{{130, 100}, {9, 0}, {15, 5}};
constexpr PassengerRules kVacationRules{{140, 90}, {40, 10}, {85, 20}};
constexpr PassengerRules kBusinessRules{{50, 150}, {33, 0}, {40, 0}};

const PassengerRules& RulesOf(LoadProfile profile) {
  switch (profile) {
    case LoadProfile::Weekend:
      return kWeekendTripRules;
    case LoadProfile::Vacation:
      return kVacationRules;
    case LoadProfile::Business:
      return kBusinessRules;
    case LoadProfile::Random:
      break;
  }
  return kRandomRules;
}

// A weight is held in single precision; whole pounds in this range are exact.
double SinglePrecision(double wholePounds) { return static_cast<double>(ToSingle(wholePounds)); }

std::int32_t ToInt32(double whole) {
  if (std::isnan(whole)) return 0;
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(whole, kLow, kHigh));
}

}  // namespace

std::optional<LoadProfile> ProfileFromName(std::string_view name) {
  for (const LoadProfile profile : kLoadProfiles) {
    if (name == ProfileName(profile)) return profile;
  }
  return std::nullopt;
}

std::string_view ProfileName(LoadProfile profile) {
  switch (profile) {
    case LoadProfile::Weekend:
      return "Weekend";
    case LoadProfile::Vacation:
      return "Vacation";
    case LoadProfile::Business:
      return "Business";
    case LoadProfile::Random:
      break;
  }
  return "Random";
}

double PassengerCount(LoadProfile profile, double maxPassengers, IRandomSource& random) {
  const double m = maxPassengers;
  const double r = random.Next();
  switch (profile) {
    case LoadProfile::Weekend:
      return std::floor(m * 0.6) + std::floor(r * (m * 0.4));
    case LoadProfile::Vacation:
    case LoadProfile::Business:
      return std::floor(m * 0.9) + std::floor(r * (m * 0.1));
    case LoadProfile::Random:
      break;
  }
  return std::floor(r * m) + 1;
}

DrawnPassenger DrawPassenger(LoadProfile profile, IRandomSource& random) {
  const PassengerRules* rules = &RulesOf(profile);
  const double body = rules->body.Draw(random);
  if (profile == LoadProfile::Weekend) {
    const bool goingHome = std::floor(random.Next() * 2) >= 1;
    rules = goingHome ? &kGoingHomeRules : &kWeekendTripRules;
  }
  const double carryOn = rules->carryOn.Draw(random);
  const double baggage = rules->baggage.Draw(random);

  return {SinglePrecision(body), SinglePrecision(carryOn), ToInt32(baggage)};
}

}  // namespace balvestra
