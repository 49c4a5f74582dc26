// Fuzzes the flight plan reader: the input is the file's bytes. Whatever they
// are, the reader either gives a plan whose figures a load can take or a
// message naming the file, and never crashes, hangs or leaks.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "flightplan/FlightPlan.h"
#include "flightplan/XmlTexts.h"

namespace {

using balvestra::fuzz::Require;

bool Figure(double value) { return std::isfinite(value) && value >= 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto xml = balvestra::ReadXmlTexts(bytes, {"OFP/fuel/plan_takeoff"});
  Require(xml.ok() || !xml.message().empty(), "a document is read, or it has a fault", bytes);
  if (xml) Require(!xml->root.empty(), "a document read has a root element", bytes);

  const balvestra::Result<balvestra::FlightPlan> reading =
      balvestra::ParseFlightPlan(bytes, "plan.xml");
  if (!reading) {
    Require(reading.message().starts_with("Cannot use the flight plan \"plan.xml\": "),
            "a refusal names the file", reading.message());
    return 0;
  }
  Require(xml.ok(), "a plan is a document", bytes);
  const balvestra::FlightPlan& plan = *reading;
  Require(plan.passengers >= 0, "passengers are not negative", bytes);
  Require(Figure(plan.cargo) && Figure(plan.takeoffFuel) && Figure(plan.landingFuel),
          "the figures are finite and not negative", bytes);
  Require(plan.landingFuel <= plan.takeoffFuel, "the landing fuel is at most the take-off fuel",
          bytes);
  Require(!plan.zfw || Figure(*plan.zfw), "the ZFW is finite and not negative", bytes);
  Require(!plan.rampFuel || Figure(*plan.rampFuel), "the ramp fuel is finite", bytes);
  for (const std::string* text : {&plan.flightNumber, &plan.origin, &plan.destination,
                                  &plan.aircraftType, &plan.aircraftName}) {
    Require(text->size() <= 80, "header texts are short", *text);
    for (const char c : *text) Require(c >= ' ' && c <= '~', "header texts are printable", *text);
  }
  return 0;
}
