#include "http/HttpMessage.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/Text.h"

namespace balvestra::http {
namespace {

constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

bool IsControlOrBlank(unsigned char c) { return c <= 0x20 || c == 0x7F; }

std::string EscapedTarget(std::string_view target) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : target) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControlOrBlank(byte) || byte >= 0x80) {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  if (escaped.empty() || escaped.front() != '/') escaped.insert(escaped.begin(), '/');
  return escaped;
}

std::string CleanHost(std::string_view host) {
  std::string clean;
  for (const char c : host) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsControlOrBlank(byte) && c != '/' && c != '?' && c != '#' && c != '@') clean += c;
  }
  // A numeric IPv6 address stands in brackets.
  if (clean.find(':') != std::string::npos) clean = "[" + clean + "]";
  return clean;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

template <typename Number>
std::optional<Number> ReadNumber(std::string_view text, int base) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

ParsedResponse Broken(std::string why) { return {ParseState::Broken, {}, std::move(why)}; }

// The status line and the headers; false when they are not HTTP.
bool ReadHead(std::string_view head, HttpResponse& response, std::string& why) {
  std::size_t lineEnd = head.find("\r\n");
  const std::string_view statusLine = head.substr(0, lineEnd);
  if (statusLine.substr(0, 7) != "HTTP/1." || statusLine.size() < 12 || statusLine[8] != ' ') {
    why = "not an HTTP answer";
    return false;
  }
  const std::optional<int> status = ReadNumber<int>(statusLine.substr(9, 3), 10);
  if (!status || *status < 100 || *status > 599) {
    why = "no HTTP status";
    return false;
  }
  response.status = *status;
  while (lineEnd != std::string_view::npos && lineEnd + 2 < head.size()) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string_view line = head.substr(start, lineEnd - start);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
      why = "a broken header line";
      return false;
    }
    response.headers[Lower(line.substr(0, colon))] =
        std::string(TrimBlanks(line.substr(colon + 1)));
  }
  return true;
}

// A chunked body from `bytes`; NeedMore until the last chunk.
ParsedResponse Dechunk(std::string_view bytes, bool closed, std::size_t maxBody,
                       HttpResponse response) {
  std::size_t at = 0;
  for (;;) {
    const std::size_t lineEnd = bytes.find("\r\n", at);
    if (lineEnd == std::string_view::npos) {
      if (bytes.size() - at > 1024) return Broken("a broken chunk");
      return closed ? Broken("the answer ends early") : ParsedResponse{};
    }
    std::string_view sizeText = bytes.substr(at, lineEnd - at);
    sizeText = TrimBlanks(sizeText.substr(0, sizeText.find(';')));
    const std::optional<std::uint64_t> size = ReadNumber<std::uint64_t>(sizeText, 16);
    if (!size) return Broken("a broken chunk");
    if (*size > maxBody - response.body.size()) return {ParseState::TooLarge, {}, {}};
    const std::size_t dataAt = lineEnd + 2;
    if (*size == 0) {
      // Trailer lines, if any, up to the empty line that ends the answer.
      std::size_t trailer = dataAt;
      for (;;) {
        const std::size_t end = bytes.find("\r\n", trailer);
        if (end == std::string_view::npos) {
          if (bytes.size() - trailer > kMaxHeaderBytes) return {ParseState::TooLarge, {}, {}};
          // A server that closes here has sent the body whole.
          if (closed) return {ParseState::Done, std::move(response), {}, bytes.size(), false};
          return ParsedResponse{};
        }
        if (end == trailer) {
          return {ParseState::Done, std::move(response), {}, end + 2, true};
        }
        trailer = end + 2;
      }
    }
    if (bytes.size() < dataAt + *size + 2) {
      return closed ? Broken("the answer ends early") : ParsedResponse{};
    }
    if (bytes.substr(dataAt + *size, 2) != "\r\n") return Broken("a broken chunk");
    response.body.append(bytes.substr(dataAt, *size));
    at = dataAt + *size + 2;
  }
}

}  // namespace

std::string RequestBytes(const HttpRequest& request, std::string_view host, int port,
                         bool keepAlive) {
  std::string bytes = request.method + " " + EscapedTarget(request.target) + " HTTP/1.1\r\n";
  bytes += "Host: " + CleanHost(host) + ":" + std::to_string(port) + "\r\n";
  bytes += "Accept: application/json\r\n";
  bytes += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
  if (!request.body.empty() || request.method == "POST" || request.method == "PATCH" ||
      request.method == "PUT") {
    bytes += "Content-Type: " + request.contentType + "\r\n";
    bytes += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
  }
  bytes += "\r\n";
  bytes += request.body;
  return bytes;
}

ParsedResponse ParseResponse(std::string_view bytes, bool closed, std::size_t maxBody) {
  const std::size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == std::string_view::npos) {
    if (bytes.size() > kMaxHeaderBytes) return {ParseState::TooLarge, {}, {}};
    if (bytes.size() >= 5 && bytes.substr(0, 5) != "HTTP/") return Broken("not an HTTP answer");
    return closed ? Broken(bytes.empty() ? "no answer" : "the answer ends early")
                  : ParsedResponse{};
  }
  if (headEnd > kMaxHeaderBytes) return {ParseState::TooLarge, {}, {}};
  HttpResponse response;
  std::string why;
  if (!ReadHead(bytes.substr(0, headEnd), response, why)) return Broken(why);
  const std::string_view body = bytes.substr(headEnd + 4);
  // 1xx, 204 and 304 answers have no body.
  if (response.status < 200 || response.status == 204 || response.status == 304) {
    return {ParseState::Done, std::move(response), {}, headEnd + 4, true};
  }
  const auto encoding = response.headers.find("transfer-encoding");
  if (encoding != response.headers.end() &&
      Lower(encoding->second).find("chunked") != std::string::npos) {
    ParsedResponse parsed = Dechunk(body, closed, maxBody, std::move(response));
    parsed.consumed += headEnd + 4;
    return parsed;
  }
  const auto length = response.headers.find("content-length");
  if (length != response.headers.end()) {
    const std::optional<std::uint64_t> size = ReadNumber<std::uint64_t>(length->second, 10);
    if (!size) return Broken("a broken Content-Length");
    if (*size > maxBody) return {ParseState::TooLarge, {}, {}};
    if (body.size() < *size) {
      return closed ? Broken("the answer ends early") : ParsedResponse{};
    }
    response.body = std::string(body.substr(0, *size));
    return {ParseState::Done, std::move(response), {}, headEnd + 4 + *size, true};
  }
  if (body.size() > maxBody) return {ParseState::TooLarge, {}, {}};
  if (!closed) return {};
  response.body = std::string(body);
  return {ParseState::Done, std::move(response), {}, bytes.size(), false};
}

}  // namespace balvestra::http
