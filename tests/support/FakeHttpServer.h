#pragma once

// A tiny HTTP server on 127.0.0.1 at a port the system picks, answering each
// request from a handler on a thread of its own: the tests' and benchmarks'
// stand-in for a simulator's web interface. Every connection is read up to
// the end of its request (head and Content-Length body), answered with the
// handler's bytes as they are, and closed.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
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

// The bytes of a whole answer.
inline std::string HttpAnswer(const std::string& body, int status = 200,
                              const std::string& reason = "OK") {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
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

  bool Listening() const { return listener_ != nullptr; }
  int Port() const { return listener_ ? listener_->Port() : 0; }

  std::vector<ReceivedRequest> Requests() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  static bool Complete(ReceivedRequest& request) {
    const std::size_t headEnd = request.bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    std::size_t length = 0;
    const std::string head = request.bytes.substr(0, headEnd);
    const std::size_t at = head.find("Content-Length: ");
    if (at != std::string::npos) length = std::stoul(head.substr(at + 16));
    if (request.bytes.size() < headEnd + 4 + length) return false;
    request.body = request.bytes.substr(headEnd + 4, length);
    const std::size_t space = head.find(' ');
    request.method = head.substr(0, space);
    request.target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
    return true;
  }

  void Serve() {
    using std::chrono::milliseconds;
    while (!stop_) {
      std::unique_ptr<platform::TcpStream> stream = listener_->Accept(milliseconds{20});
      if (!stream) continue;
      ReceivedRequest request;
      bool complete = false;
      for (int reads = 0; reads < 1000 && !complete && !stop_; ++reads) {
        if (stream->Receive(request.bytes, 1 << 20, milliseconds{2000})) break;
        complete = Complete(request);
      }
      if (!complete) continue;
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
      }
      const std::string answer = handler_(request);
      if (!answer.empty()) stream->SendAll(answer, milliseconds{5000});
    }
  }

  Handler handler_;
  std::unique_ptr<platform::TcpListener> listener_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<ReceivedRequest> requests_;
  std::thread thread_;
};

}  // namespace balvestra::testsupport
