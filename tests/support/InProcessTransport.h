#pragma once

// An HttpTransport that hands each request to an answering function as the
// bytes a server would send back, and keeps the requests: the simulator
// links tested without a socket.

#include <functional>
#include <string>
#include <vector>

#include "FakeHttpServer.h"
#include "http/HttpClient.h"
#include "http/HttpMessage.h"

namespace balvestra::testsupport {

// Hands each request to an answering function as the bytes a server would
// send, and keeps the requests.
class InProcessTransport : public http::HttpTransport {
 public:
  explicit InProcessTransport(std::function<std::string(const ReceivedRequest&)> answer)
      : answer_(std::move(answer)) {}

  Result<http::HttpResponse, http::HttpError> Exchange(const http::HttpRequest& request) override {
    ReceivedRequest received{http::RequestBytes(request, "127.0.0.1", 8080), request.method,
                             request.target, request.body};
    requests.push_back(received);
    const std::string bytes = answer_(received);
    if (bytes.empty()) return http::HttpError{http::HttpFailure::Refused, "connection refused"};
    const http::ParsedResponse parsed = http::ParseResponse(bytes, true, 1 << 20);
    if (parsed.state != http::ParseState::Done) {
      return http::HttpError{http::HttpFailure::NotHttp, parsed.why};
    }
    return parsed.response;
  }

  std::vector<ReceivedRequest> requests;

 private:
  std::function<std::string(const ReceivedRequest&)> answer_;
};

}  // namespace balvestra::testsupport
