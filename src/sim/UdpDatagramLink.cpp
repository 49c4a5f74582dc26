#include "sim/UdpDatagramLink.h"

namespace balvestra::sim {

namespace {
// X-Plane's largest answer: "RREF," and 148 pairs fit well below this.
constexpr std::size_t kMaxDatagram = 8192;
}  // namespace

bool UdpDatagramLink::Send(std::string_view bytes) {
  if (!socket_) socket_ = platform::UdpSocket::Open();
  return socket_ && socket_->SendTo(host_, port_, bytes);
}

std::optional<std::string> UdpDatagramLink::Receive(std::chrono::milliseconds timeout) {
  if (!socket_) return std::nullopt;
  int from = 0;
  std::optional<std::string> bytes = socket_->Receive(timeout, kMaxDatagram, &from);
  if (bytes && from != port_) return std::nullopt;
  return bytes;
}

}  // namespace balvestra::sim
