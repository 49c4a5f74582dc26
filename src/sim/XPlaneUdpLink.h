#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/SimLoad.h"

namespace balvestra::sim {

// X-Plane 11's UDP interface (port 49000 unless set under Settings, Network):
//   DREF  "DREF\0", the value as a 32-bit float, the dataref's name in 500
//         bytes padded with zeros: sets one dataref (an array element as
//         "name[N]"); X-Plane sends nothing back.
//   RREF  "RREF\0", a 32-bit rate per second and a 32-bit index of our own,
//         the name in 400 bytes: X-Plane then sends "RREF," and pairs of
//         (index, float value) that many times a second to the sender's
//         port, until a rate of 0 stops it.
// Plan station N is sim/flightmodel/weight/m_stations[N], in kilograms (nine
// stations, 0 to 8); sim/flightmodel/weight/m_fixed gets the stations' sum.

// One datagram port towards the simulator; the real one is a UDP socket.
class DatagramLink {
 public:
  virtual ~DatagramLink() = default;
  virtual bool Send(std::string_view bytes) = 0;
  // One datagram within `timeout`, or nothing.
  virtual std::optional<std::string> Receive(std::chrono::milliseconds timeout) = 0;
};

std::string DrefPacket(std::string_view dataref, float value);
std::string RrefPacket(std::string_view dataref, int rate, int index);

// The (index, value) pairs of an "RREF," answer; nothing when it is not one.
std::optional<std::vector<std::pair<int, float>>> ReadRrefAnswer(std::string_view bytes);

struct UdpWait {
  std::chrono::milliseconds firstAnswer{2000};  // for X-Plane to answer at all
  std::chrono::milliseconds readBack{1500};     // for the new weights to show
};

// Reads the stations (RREF), refuses a paused simulator or a station X-Plane
// has not, sets each plan station and m_fixed (DREF), and reads the stations
// and the total weight back; unsubscribes at the end.
SimReport SendToXPlane11(const SimLoad& load, DatagramLink& link, const std::string& address,
                         const UdpWait& wait);

}  // namespace balvestra::sim
