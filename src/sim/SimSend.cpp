#include "sim/SimSend.h"

#include "sim/FlightGearLink.h"
#include "sim/XPlaneWebLink.h"

namespace balvestra::sim {

SimReport SendLoad(const SimLoad& load, const SimTarget& target, http::HttpTransport& transport,
                   std::function<void(std::chrono::milliseconds)> pause) {
  switch (target.kind) {
    case SimKind::XPlane12:
      return SendToXPlane12(load, transport, target.Address());
    case SimKind::XPlane11: {
      SimReport report;
      report.name = std::string(SimName(target.kind));
      report.address = target.Address();
      report.error =
          "Sending to X-Plane 11 is not available in this version; FlightGear and "
          "X-Plane 12.1.1 and later are.";
      return report;
    }
    case SimKind::FlightGear:
      break;
  }
  return SendToFlightGear(load, transport, target.Address(),
                          ReadBackWait{20, std::chrono::milliseconds{100}, std::move(pause)});
}

}  // namespace balvestra::sim
