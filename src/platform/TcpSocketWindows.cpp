#include <winsock2.h>
#include <ws2tcpip.h>

#include <climits>

#include "platform/TcpSocket.h"
#include "platform/TcpSocketShared.h"

namespace balvestra::platform {

struct TcpStream::Handle {
  SOCKET socket = INVALID_SOCKET;
};

struct TcpListener::Handle {
  SOCKET socket = INVALID_SOCKET;
  int port = 0;
};

namespace {

using Clock = std::chrono::steady_clock;

// Winsock is started once for the program's lifetime.
bool WinsockReady() {
  static const bool ready = [] {
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return ready;
}

int PollMs(std::chrono::milliseconds timeout) {
  return timeout.count() > INT_MAX ? INT_MAX : static_cast<int>(timeout.count());
}

bool WaitFor(SOCKET socket, short events, std::chrono::milliseconds timeout, TcpProblem& problem) {
  WSAPOLLFD entry{};
  entry.fd = socket;
  entry.events = events;
  const int ready = ::WSAPoll(&entry, 1, PollMs(timeout));
  if (ready > 0) return true;
  problem = ready == 0 ? TcpProblem::TimedOut : TcpProblem::Failed;
  return false;
}

SOCKET OpenSocket(int family) {
  const SOCKET socket = ::WSASocketW(family, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                                     WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (socket == INVALID_SOCKET) return socket;
  u_long nonBlocking = 1;
  if (::ioctlsocket(socket, FIONBIO, &nonBlocking) != 0) {
    ::closesocket(socket);
    return INVALID_SOCKET;
  }
  return socket;
}

void NoDelay(SOCKET socket) {
  const BOOL on = TRUE;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

SOCKET ConnectOne(const addrinfo& address, std::chrono::milliseconds timeout, TcpProblem& problem) {
  const SOCKET socket = OpenSocket(address.ai_family);
  if (socket == INVALID_SOCKET) {
    problem = TcpProblem::Failed;
    return socket;
  }
  if (::connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)) != 0) {
    const int error = ::WSAGetLastError();
    if (error != WSAEWOULDBLOCK) {
      problem = error == WSAECONNREFUSED ? TcpProblem::Refused : TcpProblem::Failed;
      ::closesocket(socket);
      return INVALID_SOCKET;
    }
    // A refused connection shows as POLLERR/POLLHUP on Windows.
    if (!WaitFor(socket, POLLWRNORM, timeout, problem)) {
      ::closesocket(socket);
      return INVALID_SOCKET;
    }
    int result = 0;
    int length = sizeof result;
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&result), &length) !=
            0 ||
        result != 0) {
      problem = result == WSAECONNREFUSED ? TcpProblem::Refused
                : result == WSAETIMEDOUT  ? TcpProblem::TimedOut
                                          : TcpProblem::Failed;
      ::closesocket(socket);
      return INVALID_SOCKET;
    }
  }
  NoDelay(socket);
  return socket;
}

}  // namespace

TcpStream::TcpStream(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

TcpStream::~TcpStream() {
  if (handle_ && handle_->socket != INVALID_SOCKET) ::closesocket(handle_->socket);
}

std::optional<TcpProblem> TcpStream::SendAll(std::string_view bytes,
                                             std::chrono::milliseconds timeout) {
  const Clock::time_point start = Clock::now();
  while (!bytes.empty()) {
    const int chunk = bytes.size() > INT_MAX ? INT_MAX : static_cast<int>(bytes.size());
    const int sent = ::send(handle_->socket, bytes.data(), chunk, 0);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      continue;
    }
    const int error = ::WSAGetLastError();
    if (sent < 0 && error == WSAEWOULDBLOCK) {
      TcpProblem problem = TcpProblem::Failed;
      if (!WaitFor(handle_->socket, POLLWRNORM, detail::Remaining(start, timeout), problem)) {
        return problem;
      }
      continue;
    }
    return error == WSAECONNRESET || error == WSAECONNABORTED ? TcpProblem::Closed
                                                              : TcpProblem::Failed;
  }
  return std::nullopt;
}

std::optional<TcpProblem> TcpStream::Receive(std::string& into, std::size_t maxBytes,
                                             std::chrono::milliseconds timeout) {
  const Clock::time_point start = Clock::now();
  char buffer[16384];
  const int wanted = static_cast<int>(maxBytes < sizeof buffer ? maxBytes : sizeof buffer);
  if (wanted == 0) return TcpProblem::Failed;
  for (;;) {
    const int got = ::recv(handle_->socket, buffer, wanted, 0);
    if (got > 0) {
      into.append(buffer, static_cast<std::size_t>(got));
      return std::nullopt;
    }
    if (got == 0) return TcpProblem::Closed;
    const int error = ::WSAGetLastError();
    if (error == WSAEWOULDBLOCK) {
      TcpProblem problem = TcpProblem::Failed;
      if (!WaitFor(handle_->socket, POLLRDNORM, detail::Remaining(start, timeout), problem)) {
        return problem;
      }
      continue;
    }
    return error == WSAECONNRESET || error == WSAECONNABORTED ? TcpProblem::Closed
                                                              : TcpProblem::Failed;
  }
}

Result<std::unique_ptr<TcpStream>, TcpError> ConnectTcp(const std::string& host, int port,
                                                        std::chrono::milliseconds timeout) {
  if (port < 1 || port > 65535 || host.empty()) return TcpErrorOf(TcpProblem::BadAddress);
  if (!WinsockReady()) return TcpErrorOf(TcpProblem::Failed);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
    return TcpErrorOf(TcpProblem::BadAddress);
  }
  const Clock::time_point start = Clock::now();
  TcpProblem problem = TcpProblem::Failed;
  SOCKET socket = INVALID_SOCKET;
  for (const addrinfo* address = found; address && socket == INVALID_SOCKET;
       address = address->ai_next) {
    socket = ConnectOne(*address, detail::Remaining(start, timeout), problem);
  }
  ::freeaddrinfo(found);
  if (socket == INVALID_SOCKET) return TcpErrorOf(problem);
  auto handle = std::make_unique<TcpStream::Handle>();
  handle->socket = socket;
  return std::make_unique<TcpStream>(std::move(handle));
}

TcpListener::TcpListener(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

TcpListener::~TcpListener() {
  if (handle_ && handle_->socket != INVALID_SOCKET) ::closesocket(handle_->socket);
}

std::unique_ptr<TcpListener> TcpListener::OnLoopback() {
  if (!WinsockReady()) return nullptr;
  const SOCKET socket = OpenSocket(AF_INET);
  if (socket == INVALID_SOCKET) return nullptr;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int length = sizeof address;
  if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket, 16) != 0 ||
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::closesocket(socket);
    return nullptr;
  }
  auto handle = std::make_unique<Handle>();
  handle->socket = socket;
  handle->port = ntohs(address.sin_port);
  return std::make_unique<TcpListener>(std::move(handle));
}

int TcpListener::Port() const { return handle_->port; }

std::unique_ptr<TcpStream> TcpListener::Accept(std::chrono::milliseconds timeout) {
  TcpProblem problem = TcpProblem::Failed;
  if (!WaitFor(handle_->socket, POLLRDNORM, timeout, problem)) return nullptr;
  const SOCKET socket = ::accept(handle_->socket, nullptr, nullptr);
  if (socket == INVALID_SOCKET) return nullptr;
  u_long nonBlocking = 1;
  ::ioctlsocket(socket, FIONBIO, &nonBlocking);
  NoDelay(socket);
  auto handle = std::make_unique<TcpStream::Handle>();
  handle->socket = socket;
  return std::make_unique<TcpStream>(std::move(handle));
}

}  // namespace balvestra::platform
