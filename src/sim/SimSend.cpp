#include "sim/SimSend.h"

#include "platform/ProgramFolder.h"
#include "platform/PathText.h"
#include "sim/FlightGearLink.h"
#include "sim/SimConnectLibrary.h"
#include "sim/SimConnectLink.h"
#include "sim/XPlaneWebLink.h"

namespace balvestra::sim {

SimReport SendThroughSimConnect(const SimLoad& load,
                                std::function<void(std::chrono::milliseconds)> pause) {
  Result<SimConnectLibrary> simConnect = LoadSimConnect(platform::ProgramFolder(nullptr));
  if (!simConnect) {
    SimReport report;
    report.name = "SimConnect";
    report.address = "this computer";
    report.error = simConnect.message();
    return report;
  }
  SimConnectWait wait;
  wait.sleep = std::move(pause);
  return SendThroughSimConnect(load, simConnect->api, wait,
                               PathText(simConnect->path));
}

SimReport SendLoad(const SimLoad& load, const SimTarget& target, http::HttpTransport& transport,
                   DatagramLink& datagrams, std::function<void(std::chrono::milliseconds)> pause) {
  switch (target.kind) {
    case SimKind::XPlane12:
      return SendToXPlane12(load, transport, target.Address());
    case SimKind::XPlane11:
      return SendToXPlane11(load, datagrams, target.Address(), UdpWait{});
    case SimKind::SimConnect:
      return SendThroughSimConnect(load, pause);
    case SimKind::FlightGear:
      break;
  }
  return SendToFlightGear(load, transport, target.Address(),
                          ReadBackWait{20, std::chrono::milliseconds{100}, std::move(pause)});
}

}  // namespace balvestra::sim
