#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/TcpSocket.h"
#include "platform/TcpSocketShared.h"

namespace balvestra::platform {

struct TcpStream::Handle {
  int fd = -1;
};

struct TcpListener::Handle {
  int fd = -1;
  int port = 0;
};

namespace {

using Clock = std::chrono::steady_clock;

int PollMs(std::chrono::milliseconds timeout) {
  return timeout.count() > INT_MAX ? INT_MAX : static_cast<int>(timeout.count());
}

// Waits for `events` on `fd`; true when they came in time.
bool WaitFor(int fd, short events, std::chrono::milliseconds timeout, TcpProblem& problem) {
  const Clock::time_point start = Clock::now();
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, PollMs(detail::Remaining(start, timeout)));
    if (ready > 0) return true;
    if (ready == 0) {
      problem = TcpProblem::TimedOut;
      return false;
    }
    if (errno != EINTR) {
      problem = TcpProblem::Failed;
      return false;
    }
  }
}

bool MakeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

int OpenSocket(int family, int type) {
  const int fd = ::socket(family, type | SOCK_CLOEXEC, 0);
  if (fd >= 0 && !MakeNonBlocking(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// One address: a connected socket, or -1 with `problem` set.
int ConnectOne(const addrinfo& address, std::chrono::milliseconds timeout, TcpProblem& problem) {
  const int fd = OpenSocket(address.ai_family, SOCK_STREAM);
  if (fd < 0) {
    problem = TcpProblem::Failed;
    return -1;
  }
  if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
    if (errno != EINPROGRESS) {
      problem = errno == ECONNREFUSED ? TcpProblem::Refused : TcpProblem::Failed;
      ::close(fd);
      return -1;
    }
    if (!WaitFor(fd, POLLOUT, timeout, problem)) {
      ::close(fd);
      return -1;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
      problem = error == ECONNREFUSED ? TcpProblem::Refused
                : error == ETIMEDOUT  ? TcpProblem::TimedOut
                                      : TcpProblem::Failed;
      ::close(fd);
      return -1;
    }
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return fd;
}

}  // namespace

TcpStream::TcpStream(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

TcpStream::~TcpStream() {
  if (handle_ && handle_->fd >= 0) ::close(handle_->fd);
}

std::optional<TcpProblem> TcpStream::SendAll(std::string_view bytes,
                                             std::chrono::milliseconds timeout) {
  const Clock::time_point start = Clock::now();
  while (!bytes.empty()) {
    const ssize_t sent = ::send(handle_->fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      TcpProblem problem = TcpProblem::Failed;
      if (!WaitFor(handle_->fd, POLLOUT, detail::Remaining(start, timeout), problem)) {
        return problem;
      }
      continue;
    }
    return errno == EPIPE || errno == ECONNRESET ? TcpProblem::Closed : TcpProblem::Failed;
  }
  return std::nullopt;
}

std::optional<TcpProblem> TcpStream::Receive(std::string& into, std::size_t maxBytes,
                                             std::chrono::milliseconds timeout) {
  const Clock::time_point start = Clock::now();
  char buffer[16384];
  const std::size_t wanted = maxBytes < sizeof buffer ? maxBytes : sizeof buffer;
  if (wanted == 0) return TcpProblem::Failed;
  for (;;) {
    const ssize_t got = ::recv(handle_->fd, buffer, wanted, 0);
    if (got > 0) {
      into.append(buffer, static_cast<std::size_t>(got));
      return std::nullopt;
    }
    if (got == 0) return TcpProblem::Closed;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      TcpProblem problem = TcpProblem::Failed;
      if (!WaitFor(handle_->fd, POLLIN, detail::Remaining(start, timeout), problem)) {
        return problem;
      }
      continue;
    }
    return errno == ECONNRESET ? TcpProblem::Closed : TcpProblem::Failed;
  }
}

Result<std::unique_ptr<TcpStream>, TcpError> ConnectTcp(const std::string& host, int port,
                                                        std::chrono::milliseconds timeout) {
  if (port < 1 || port > 65535 || host.empty()) return TcpErrorOf(TcpProblem::BadAddress);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
    return TcpErrorOf(TcpProblem::BadAddress);
  }
  const Clock::time_point start = Clock::now();
  TcpProblem problem = TcpProblem::Failed;
  int fd = -1;
  for (const addrinfo* address = found; address && fd < 0; address = address->ai_next) {
    fd = ConnectOne(*address, detail::Remaining(start, timeout), problem);
  }
  ::freeaddrinfo(found);
  if (fd < 0) return TcpErrorOf(problem);
  auto handle = std::make_unique<TcpStream::Handle>();
  handle->fd = fd;
  return std::make_unique<TcpStream>(std::move(handle));
}

TcpListener::TcpListener(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

TcpListener::~TcpListener() {
  if (handle_ && handle_->fd >= 0) ::close(handle_->fd);
}

std::unique_ptr<TcpListener> TcpListener::OnLoopback() {
  const int fd = OpenSocket(AF_INET, SOCK_STREAM);
  if (fd < 0) return nullptr;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return nullptr;
  }
  auto handle = std::make_unique<Handle>();
  handle->fd = fd;
  handle->port = ntohs(address.sin_port);
  return std::make_unique<TcpListener>(std::move(handle));
}

int TcpListener::Port() const { return handle_->port; }

std::unique_ptr<TcpStream> TcpListener::Accept(std::chrono::milliseconds timeout) {
  TcpProblem problem = TcpProblem::Failed;
  if (!WaitFor(handle_->fd, POLLIN, timeout, problem)) return nullptr;
  const int fd = ::accept4(handle_->fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return nullptr;
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  auto handle = std::make_unique<TcpStream::Handle>();
  handle->fd = fd;
  return std::make_unique<TcpStream>(std::move(handle));
}

}  // namespace balvestra::platform
