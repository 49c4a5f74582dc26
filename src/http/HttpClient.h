#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "http/HttpMessage.h"

namespace balvestra::http {

// Why an exchange gave no answer.
enum class HttpFailure {
  None,
  BadAddress,  // the host cannot be resolved or the port is out of range
  Refused,     // nothing listens there
  TimedOut,    // no connection, or no whole answer, in time
  Closed,      // the connection closed before an answer
  NotHttp,     // what came back is not an HTTP answer
  TooLarge,    // the answer is larger than the limit
  Failed,      // another error of the system
};

struct HttpOutcome {
  std::optional<HttpResponse> response;  // set when an answer came
  HttpFailure failure = HttpFailure::None;
  std::string detail;  // a few words on the failure
};

// One request, one answer. The simulator links take this as a parameter, so
// that tests can answer in-process.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpOutcome Exchange(const HttpRequest& request) = 0;
};

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{3000};
  // For the whole answer, from the moment the request is sent.
  std::chrono::milliseconds answerTimeout{4000};
  std::size_t maxBody = 4u << 20;
};

// Over a TCP connection of its own for each request (the server closes it).
class SocketHttpTransport : public HttpTransport {
 public:
  SocketHttpTransport(std::string host, int port, HttpLimits limits = {});
  HttpOutcome Exchange(const HttpRequest& request) override;

 private:
  std::string host_;
  int port_ = 0;
  HttpLimits limits_;
};

}  // namespace balvestra::http
