#include "http/HttpClient.h"

#include <cctype>

#include "platform/TcpSocket.h"

namespace balvestra::http {
namespace {

using Clock = std::chrono::steady_clock;

HttpFailure FromTcp(platform::TcpProblem problem) {
  switch (problem) {
    case platform::TcpProblem::BadAddress:
      return HttpFailure::BadAddress;
    case platform::TcpProblem::Refused:
      return HttpFailure::Refused;
    case platform::TcpProblem::TimedOut:
      return HttpFailure::TimedOut;
    case platform::TcpProblem::Closed:
      return HttpFailure::Closed;
    case platform::TcpProblem::Failed:
      break;
  }
  return HttpFailure::Failed;
}

HttpError Failure(HttpFailure failure, std::string message) {
  return {failure, std::move(message)};
}

HttpError FromTcpError(const platform::TcpError& error) {
  return {FromTcp(error.kind), error.message};
}

}  // namespace

SocketHttpTransport::SocketHttpTransport(std::string host, int port, HttpLimits limits)
    : host_(std::move(host)), port_(port), limits_(limits) {}

SocketHttpTransport::~SocketHttpTransport() = default;

Result<HttpResponse, HttpError> SocketHttpTransport::Exchange(const HttpRequest& request) {
  const std::string bytes = RequestBytes(request, host_, port_, true);
  const bool reused = stream_ != nullptr;
  bool answered = false;
  Result<HttpResponse, HttpError> outcome = Try(bytes, answered);
  // A kept connection the server closed while idle: the request never
  // reached it, so it goes again on a new connection.
  if (!outcome && reused && !answered) outcome = Try(bytes, answered);
  return outcome;
}

Result<HttpResponse, HttpError> SocketHttpTransport::Try(const std::string& bytes, bool& answered) {
  answered = false;
  // Whatever goes wrong, the connection is not used again.
  std::unique_ptr<platform::TcpStream> stream = std::move(stream_);
  if (!stream) {
    auto connection = platform::ConnectTcp(host_, port_, limits_.connectTimeout);
    if (!connection) return FromTcpError(connection.error());
    ++connections_;
    stream = std::move(connection).value();
  }
  const Clock::time_point start = Clock::now();
  const auto left = [&] {
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return spent >= limits_.answerTimeout ? std::chrono::milliseconds{0}
                                          : limits_.answerTimeout - spent;
  };
  if (const auto problem = stream->SendAll(bytes, left())) {
    return FromTcpError(platform::TcpErrorOf(*problem));
  }
  std::string received;
  // Room for the head and the chunk lines beside the body.
  const std::size_t maxBytes = limits_.maxBody + (128u << 10);
  for (;;) {
    const std::optional<platform::TcpProblem> problem =
        stream->Receive(received, maxBytes + 1 - received.size(), left());
    answered = !received.empty();
    const bool closed = problem == platform::TcpProblem::Closed;
    if (problem && !closed) {
      return FromTcpError(platform::TcpErrorOf(*problem));
    }
    ParsedResponse parsed = ParseResponse(received, closed, limits_.maxBody);
    switch (parsed.state) {
      case ParseState::Done: {
        // Kept for the next exchange only when the answer ended by its own
        // length, nothing came after it, and the server did not say close.
        const auto connection = parsed.response.headers.find("connection");
        std::string said = connection == parsed.response.headers.end() ? "" : connection->second;
        for (char& c : said) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool serverCloses = said.find("close") != std::string::npos;
        if (!closed && parsed.delimited && parsed.consumed == received.size() && !serverCloses) {
          stream_ = std::move(stream);
        }
        return std::move(parsed.response);
      }
      case ParseState::Broken:
        if (closed && received.empty()) return Failure(HttpFailure::Closed, "no answer");
        return Failure(HttpFailure::NotHttp, parsed.why);
      case ParseState::TooLarge:
        return Failure(HttpFailure::TooLarge, "the answer is too large");
      case ParseState::NeedMore:
        break;
    }
    if (received.size() > maxBytes)
      return Failure(HttpFailure::TooLarge, "the answer is too large");
  }
}

}  // namespace balvestra::http
