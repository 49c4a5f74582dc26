#pragma once

#include <memory>
#include <string>

#include "platform/UdpSocket.h"
#include "sim/XPlaneUdpLink.h"

namespace balvestra::sim {

// A DatagramLink over a UDP socket of its own, opened on the first send, to
// `host`:`port`; it takes only datagrams that come from that port.
class UdpDatagramLink final : public DatagramLink {
 public:
  UdpDatagramLink(std::string host, int port) : host_(std::move(host)), port_(port) {}

  bool Send(std::string_view bytes) override;
  std::optional<std::string> Receive(std::chrono::milliseconds timeout) override;

 private:
  std::string host_;
  int port_ = 0;
  std::unique_ptr<platform::UdpSocket> socket_;
};

}  // namespace balvestra::sim
