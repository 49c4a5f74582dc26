#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "core/Result.h"
#include "http/HttpMessage.h"
#include "platform/TcpSocket.h"

namespace balvestra::http {

// Why an exchange gave no answer.
enum class HttpFailure {
  BadAddress,  // the host cannot be resolved or the port is out of range
  Refused,     // nothing listens there
  TimedOut,    // no connection, or no whole answer, in time
  Closed,      // the connection closed before an answer
  NotHttp,     // what came back is not an HTTP answer
  TooLarge,    // the answer is larger than the limit
  Failed,      // another error of the system
};

struct HttpError {
  HttpFailure kind = HttpFailure::Failed;
  std::string message;  // a few words on the failure
};

// One request, one answer. The simulator links take this as a parameter, so
// that tests can answer in-process.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual Result<HttpResponse, HttpError> Exchange(const HttpRequest& request) = 0;
};

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{3000};
  // For the whole answer, from the moment the request is sent.
  std::chrono::milliseconds answerTimeout{4000};
  std::size_t maxBody = 4u << 20;
};

// Over one TCP connection kept open from one exchange to the next while the
// server keeps it (HTTP/1.1 keep-alive): a new one when the server closes it
// or its answer ends with the close. A request on a kept connection that the
// server has closed meanwhile (no byte of an answer came) goes once more on a
// new one.
class SocketHttpTransport : public HttpTransport {
 public:
  SocketHttpTransport(std::string host, int port, HttpLimits limits = {});
  ~SocketHttpTransport() override;
  SocketHttpTransport(const SocketHttpTransport&) = delete;
  SocketHttpTransport& operator=(const SocketHttpTransport&) = delete;

  Result<HttpResponse, HttpError> Exchange(const HttpRequest& request) override;

  // How many connections were made so far (for the tests).
  int Connections() const { return connections_; }

 private:
  // One try; `answered` tells whether any byte of an answer came.
  Result<HttpResponse, HttpError> Try(const std::string& bytes, bool& answered);

  std::string host_;
  int port_ = 0;
  HttpLimits limits_;
  std::unique_ptr<platform::TcpStream> stream_;
  int connections_ = 0;
};

}  // namespace balvestra::http
