#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace balvestra::platform {

// Why a connection could not be made or used.
enum class TcpProblem {
  BadAddress,  // the host name cannot be resolved, or the port is out of range
  Refused,     // nothing listens there
  TimedOut,    // no answer within the time allowed
  Closed,      // the other end closed the connection
  Failed,      // any other error of the system
};

// A short English phrase for the problem: "connection refused", ...
std::string_view TcpProblemText(TcpProblem problem);

// One TCP connection, blocking only up to the time each call is given. Closed
// when destroyed.
class TcpStream {
 public:
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;
  ~TcpStream();

  // Sends all of `bytes` within `timeout`; nothing, or what went wrong.
  std::optional<TcpProblem> SendAll(std::string_view bytes, std::chrono::milliseconds timeout);

  // Waits up to `timeout` for bytes and appends at most `maxBytes` of them to
  // `into`. 0 appended with no problem never happens: an orderly close is
  // TcpProblem::Closed.
  std::optional<TcpProblem> Receive(std::string& into, std::size_t maxBytes,
                                    std::chrono::milliseconds timeout);

  struct Handle;
  explicit TcpStream(std::unique_ptr<Handle> handle);

 private:
  std::unique_ptr<Handle> handle_;
};

// Why no connection was made: the kind, and its phrase (TcpProblemText).
struct TcpError {
  TcpProblem kind = TcpProblem::Failed;
  std::string message;
};

// The error of `problem`, with its phrase as the message.
TcpError TcpErrorOf(TcpProblem problem);

// Connects to `host` (a name or a numeric IPv4/IPv6 address) at `port`,
// giving up after `timeout`. Each resolved address is tried in turn.
Result<std::unique_ptr<TcpStream>, TcpError> ConnectTcp(const std::string& host, int port,
                                                        std::chrono::milliseconds timeout);

// A listening socket on the loopback address, for the programs' own local
// fakes of the simulators in tests and benchmarks.
class TcpListener {
 public:
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;
  ~TcpListener();

  // Listens on 127.0.0.1 at a port the system picks; nothing on failure.
  static std::unique_ptr<TcpListener> OnLoopback();

  int Port() const;
  // Waits up to `timeout` for a connection.
  std::unique_ptr<TcpStream> Accept(std::chrono::milliseconds timeout);

  struct Handle;
  explicit TcpListener(std::unique_ptr<Handle> handle);

 private:
  std::unique_ptr<Handle> handle_;
};

}  // namespace balvestra::platform
