#include "sim/SimSend.h"

#include "sim/FlightGearLink.h"
#include "sim/XPlaneWebLink.h"

namespace balvestra::sim {

SimReport SendLoad(const SimLoad& load, const SimTarget& target, http::HttpTransport& transport,
                   DatagramLink& datagrams, std::function<void(std::chrono::milliseconds)> pause) {
  switch (target.kind) {
    case SimKind::XPlane12:
      return SendToXPlane12(load, transport, target.Address());
    case SimKind::XPlane11:
      return SendToXPlane11(load, datagrams, target.Address(), UdpWait{});
    case SimKind::FlightGear:
      break;
  }
  return SendToFlightGear(load, transport, target.Address(),
                          ReadBackWait{20, std::chrono::milliseconds{100}, std::move(pause)});
}

}  // namespace balvestra::sim
