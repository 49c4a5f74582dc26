#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace balvestra::http {

struct HttpRequest {
  std::string method = "GET";
  std::string target;  // "/json/payload?d=3": path and query, already escaped
  std::string body;    // sent with a Content-Length when not empty
  std::string contentType = "application/json";
};

struct HttpResponse {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;                            // de-chunked
};

// The bytes of an HTTP/1.1 request to `host`:`port`, asking the server to
// close the connection after its answer, or with `keepAlive` to keep it open
// for the next request. Characters that could end a line or the request line
// (CR, LF, blanks, other controls) are percent-escaped in the target and
// dropped from the host.
std::string RequestBytes(const HttpRequest& request, std::string_view host, int port,
                         bool keepAlive = false);

// How far the bytes received so far make an answer.
enum class ParseState { NeedMore, Done, Broken, TooLarge };

struct ParsedResponse {
  ParseState state = ParseState::NeedMore;
  HttpResponse response;  // when Done
  std::string why;        // when Broken: a few words
  // When Done: how many of the bytes the answer took, and whether its own
  // length or chunks ended it (not the close), so that the connection can
  // carry another exchange.
  std::size_t consumed = 0;
  bool delimited = false;
};

// Reads an answer from the bytes received so far. `closed`: the server has
// closed the connection, so an answer without a length ends here. The body
// comes with a Content-Length, chunked, or up to the close; more than
// `maxBody` bytes of it, or a header over 64 KiB, is TooLarge.
ParsedResponse ParseResponse(std::string_view bytes, bool closed, std::size_t maxBody);

}  // namespace balvestra::http
