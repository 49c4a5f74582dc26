#pragma once

// A tiny HTTP server on 127.0.0.1 at a port the system picks, answering each
// request from a handler: the tests' and benchmarks' stand-in for a
// simulator's web interface, on a thread of its own. Each connection is read
// up to the end of a request (head and Content-Length body) and answered with
// the handler's bytes as they are; it stays open for the next request unless
// the request or the answer says "Connection: close".

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/TcpSocket.h"

namespace balvestra::testsupport {

struct ReceivedRequest {
  std::string bytes;   // the whole request as it came
  std::string method;  // "GET"
  std::string target;  // "/json/payload?d=2"
  std::string body;
};

// The bytes of a whole answer; the server closes the connection after it
// unless `keepAlive`.
inline std::string HttpAnswer(const std::string& body, int status = 200,
                              const std::string& reason = "OK", bool keepAlive = false) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         (keepAlive ? "\r\nConnection: keep-alive" : "\r\nConnection: close") + "\r\n\r\n" + body;
}

class FakeHttpServer {
 public:
  // The handler gets the request and returns the bytes to send back; an
  // empty string closes the connection without an answer.
  using Handler = std::function<std::string(const ReceivedRequest&)>;

  explicit FakeHttpServer(Handler handler)
      : handler_(std::move(handler)), listener_(platform::TcpListener::OnLoopback()) {
    if (listener_) thread_ = std::thread([this] { Serve(); });
  }

  ~FakeHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  // Set: every connection is closed after its first answer, whatever the
  // answer says, as a server does with a connection kept too long.
  std::atomic<bool> hangsUpAfterAnswer{false};

  bool Listening() const { return listener_ != nullptr; }
  int Port() const { return listener_ ? listener_->Port() : 0; }

  std::vector<ReceivedRequest> Requests() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  // How many connections came so far.
  int Connections() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return accepted_;
  }

 private:
  // One whole request from the front of `bytes`, taken off them; false while
  // it is not whole yet.
  static bool TakeRequest(std::string& bytes, ReceivedRequest& request) {
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    std::size_t length = 0;
    const std::string head = bytes.substr(0, headEnd);
    const std::size_t at = head.find("Content-Length: ");
    if (at != std::string::npos) length = std::stoul(head.substr(at + 16));
    if (bytes.size() < headEnd + 4 + length) return false;
    request.bytes = bytes.substr(0, headEnd + 4 + length);
    request.body = bytes.substr(headEnd + 4, length);
    const std::size_t space = head.find(' ');
    request.method = head.substr(0, space);
    request.target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
    bytes.erase(0, headEnd + 4 + length);
    return true;
  }

  static bool SaysClose(const std::string& bytes) {
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    return bytes.substr(0, headEnd).find("\r\nConnection: close") != std::string::npos;
  }

  // One connection at a time, as the simulators' own servers answer: the
  // next is accepted when this one closes or idles for two seconds.
  void Serve() {
    using std::chrono::milliseconds;
    while (!stop_) {
      std::unique_ptr<platform::TcpStream> stream = listener_->Accept(milliseconds{20});
      if (!stream) continue;
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++accepted_;
      }
      Converse(*stream);
    }
  }

  // The requests of one connection, answered in turn until either side closes.
  void Converse(platform::TcpStream& stream) {
    using std::chrono::milliseconds;
    std::string bytes;
    for (int idle = 0; !stop_ && idle < 100;) {
      ReceivedRequest request;
      if (!TakeRequest(bytes, request)) {
        const std::optional<platform::TcpProblem> problem =
            stream.Receive(bytes, 1 << 20, milliseconds{20});
        if (problem == platform::TcpProblem::TimedOut) {
          ++idle;
          continue;
        }
        if (problem) return;
        idle = 0;
        continue;
      }
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
      }
      const std::string answer = handler_(request);
      if (answer.empty()) return;
      stream.SendAll(answer, milliseconds{5000});
      if (SaysClose(request.bytes) || SaysClose(answer) || hangsUpAfterAnswer) return;
    }
  }

  Handler handler_;
  std::unique_ptr<platform::TcpListener> listener_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<ReceivedRequest> requests_;
  int accepted_ = 0;
  std::thread thread_;
};

}  // namespace balvestra::testsupport
