#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace balvestra::platform {

// One UDP socket, for a simulator's datagram interface. Closed when destroyed.
class UdpSocket {
 public:
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  // A socket on an ephemeral port of every local address, or of the loopback
  // address only (the tests' fakes); nothing on failure.
  static std::unique_ptr<UdpSocket> Open();
  static std::unique_ptr<UdpSocket> OnLoopback();

  int Port() const;

  // Sends one datagram to `host` (a name or a numeric IPv4 address) at `port`;
  // false when it could not be sent.
  bool SendTo(const std::string& host, int port, std::string_view bytes);

  // Waits up to `timeout` for one datagram of at most `maxBytes`; nothing
  // when none came. `fromPort`, when given, gets the sender's port.
  std::optional<std::string> Receive(std::chrono::milliseconds timeout, std::size_t maxBytes,
                                     int* fromPort = nullptr);

  struct Handle;
  explicit UdpSocket(std::unique_ptr<Handle> handle);

 private:
  std::unique_ptr<Handle> handle_;
};

}  // namespace balvestra::platform
