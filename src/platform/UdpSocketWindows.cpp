#include <winsock2.h>
#include <ws2tcpip.h>

#include <climits>
#include <vector>

#include "platform/UdpSocket.h"

namespace balvestra::platform {

struct UdpSocket::Handle {
  SOCKET socket = INVALID_SOCKET;
  int port = 0;
};

namespace {

bool WinsockReady() {
  static const bool ready = [] {
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return ready;
}

std::unique_ptr<UdpSocket> Bound(ULONG address) {
  if (!WinsockReady()) return nullptr;
  const SOCKET socket = ::WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0,
                                     WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (socket == INVALID_SOCKET) return nullptr;
  u_long nonBlocking = 1;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(address);
  int length = sizeof local;
  if (::ioctlsocket(socket, FIONBIO, &nonBlocking) != 0 ||
      ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    ::closesocket(socket);
    return nullptr;
  }
  auto handle = std::make_unique<UdpSocket::Handle>();
  handle->socket = socket;
  handle->port = ntohs(local.sin_port);
  return std::make_unique<UdpSocket>(std::move(handle));
}

}  // namespace

UdpSocket::UdpSocket(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

UdpSocket::~UdpSocket() {
  if (handle_ && handle_->socket != INVALID_SOCKET) ::closesocket(handle_->socket);
}

std::unique_ptr<UdpSocket> UdpSocket::Open() { return Bound(INADDR_ANY); }
std::unique_ptr<UdpSocket> UdpSocket::OnLoopback() { return Bound(INADDR_LOOPBACK); }

int UdpSocket::Port() const { return handle_->port; }

bool UdpSocket::SendTo(const std::string& host, int port, std::string_view bytes) {
  if (port < 1 || port > 65535 || host.empty() || bytes.size() > INT_MAX) return false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
    return false;
  }
  const int sent = ::sendto(handle_->socket, bytes.data(), static_cast<int>(bytes.size()), 0,
                            found->ai_addr, static_cast<int>(found->ai_addrlen));
  ::freeaddrinfo(found);
  return sent == static_cast<int>(bytes.size());
}

std::optional<std::string> UdpSocket::Receive(std::chrono::milliseconds timeout,
                                              std::size_t maxBytes, int* fromPort) {
  WSAPOLLFD entry{};
  entry.fd = handle_->socket;
  entry.events = POLLRDNORM;
  const int wait = timeout.count() > INT_MAX ? INT_MAX : static_cast<int>(timeout.count());
  if (::WSAPoll(&entry, 1, wait) <= 0) return std::nullopt;
  std::vector<char> buffer(maxBytes + 1);
  sockaddr_in from{};
  int length = sizeof from;
  const int got = ::recvfrom(handle_->socket, buffer.data(), static_cast<int>(buffer.size()), 0,
                             reinterpret_cast<sockaddr*>(&from), &length);
  if (got < 0 || static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
  if (fromPort) *fromPort = ntohs(from.sin_port);
  return std::string(buffer.data(), static_cast<std::size_t>(got));
}

}  // namespace balvestra::platform
