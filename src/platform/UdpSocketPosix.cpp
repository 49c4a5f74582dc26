#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/UdpSocket.h"

namespace balvestra::platform {

struct UdpSocket::Handle {
  int fd = -1;
  int port = 0;
};

namespace {

std::unique_ptr<UdpSocket> Bound(in_addr_t address) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return nullptr;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(address);
  socklen_t length = sizeof local;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    ::close(fd);
    return nullptr;
  }
  auto handle = std::make_unique<UdpSocket::Handle>();
  handle->fd = fd;
  handle->port = ntohs(local.sin_port);
  return std::make_unique<UdpSocket>(std::move(handle));
}

}  // namespace

UdpSocket::UdpSocket(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

UdpSocket::~UdpSocket() {
  if (handle_ && handle_->fd >= 0) ::close(handle_->fd);
}

std::unique_ptr<UdpSocket> UdpSocket::Open() { return Bound(INADDR_ANY); }
std::unique_ptr<UdpSocket> UdpSocket::OnLoopback() { return Bound(INADDR_LOOPBACK); }

int UdpSocket::Port() const { return handle_->port; }

bool UdpSocket::SendTo(const std::string& host, int port, std::string_view bytes) {
  if (port < 1 || port > 65535 || host.empty()) return false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
    return false;
  }
  const ssize_t sent =
      ::sendto(handle_->fd, bytes.data(), bytes.size(), 0, found->ai_addr, found->ai_addrlen);
  ::freeaddrinfo(found);
  return sent == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> UdpSocket::Receive(std::chrono::milliseconds timeout,
                                              std::size_t maxBytes, int* fromPort) {
  pollfd entry{handle_->fd, POLLIN, 0};
  const int wait = timeout.count() > INT_MAX ? INT_MAX : static_cast<int>(timeout.count());
  if (::poll(&entry, 1, wait) <= 0) return std::nullopt;
  std::vector<char> buffer(maxBytes + 1);
  sockaddr_in from{};
  socklen_t length = sizeof from;
  const ssize_t got = ::recvfrom(handle_->fd, buffer.data(), buffer.size(), 0,
                                 reinterpret_cast<sockaddr*>(&from), &length);
  if (got < 0 || static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
  if (fromPort) *fromPort = ntohs(from.sin_port);
  return std::string(buffer.data(), static_cast<std::size_t>(got));
}

}  // namespace balvestra::platform
