// The request bytes the client sends and how it reads what comes back,
// broken and hostile answers included.

#include <gtest/gtest.h>

#include <string>

#include "http/HttpMessage.h"

namespace balvestra::http {
namespace {

TEST(HttpMessageTest, AGetIsARequestLineAndTheHeadersItNeeds) {
  HttpRequest request;
  request.target = "/json/payload?d=2";
  EXPECT_EQ(RequestBytes(request, "127.0.0.1", 8080),
            "GET /json/payload?d=2 HTTP/1.1\r\n"
            "Host: 127.0.0.1:8080\r\n"
            "Accept: application/json\r\n"
            "Connection: close\r\n"
            "\r\n");
}

TEST(HttpMessageTest, APostCarriesItsBodyWithItsLength) {
  HttpRequest request;
  request.method = "POST";
  request.target = "/json/";
  request.body = "{\"name\":\"payload\"}";
  EXPECT_EQ(RequestBytes(request, "::1", 8080),
            "POST /json/ HTTP/1.1\r\n"
            "Host: [::1]:8080\r\n"
            "Accept: application/json\r\n"
            "Connection: close\r\n"
            "Content-Type: application/json\r\n"
            "Content-Length: 18\r\n"
            "\r\n"
            "{\"name\":\"payload\"}");
}

TEST(HttpMessageTest, NothingInTheTargetOrHostCanStartAnotherLine) {
  HttpRequest request;
  request.target = "/json/a b\r\nX-Evil: 1\x7f\xc3\xa9";
  const std::string bytes = RequestBytes(request, "host\r\nX-Evil: 2", 80);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
            "GET /json/a%20b%0D%0AX-Evil:%201%7F%C3%A9 HTTP/1.1");
  EXPECT_NE(bytes.find("\r\nHost: [hostX-Evil:2]:80\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("\r\nX-Evil"), std::string::npos) << bytes;
}

struct AnswerCase {
  const char* label;
  std::string bytes;
  bool closed;
  ParseState state;
  std::string body;
};

TEST(HttpMessageTest, AnswersAreReadByLengthChunksOrCloseAndBrokenOnesAreTold) {
  const std::size_t limit = 64;
  const AnswerCase cases[] = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", false, ParseState::Done, "{}"},
      {"length, more bytes than it says", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\n{}junk",
       false, ParseState::Done, "{}"},
      {"length, not all there yet", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n{}", false,
       ParseState::NeedMore, ""},
      {"length, closed early", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n{}", true,
       ParseState::Broken, ""},
      {"chunked",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: "
       "chunked\r\n\r\n2\r\n{\"\r\n3;x=y\r\na\":\r\n0\r\n\r\n",
       false, ParseState::Done, "{\"a\":"},
      {"chunked, cut off", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{\"", true,
       ParseState::Broken, ""},
      {"chunked, a size that is no number",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n", false,
       ParseState::Broken, ""},
      {"chunked, a chunk over the limit",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFF\r\n", false,
       ParseState::TooLarge, ""},
      {"until closed", "HTTP/1.0 200 OK\r\n\r\n{\"v\":1}", true, ParseState::Done, "{\"v\":1}"},
      {"until closed, still open", "HTTP/1.0 200 OK\r\n\r\n{", false, ParseState::NeedMore, ""},
      {"a length over the limit", "HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n", false,
       ParseState::TooLarge, ""},
      {"a length past 64 bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n",
       false, ParseState::Broken, ""},
      {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false,
       ParseState::Broken, ""},
      {"until closed, over the limit", "HTTP/1.0 200 OK\r\n\r\n" + std::string(65, 'x'), false,
       ParseState::TooLarge, ""},
      {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n", false, ParseState::Broken, ""},
      {"no status", "HTTP/1.1 OK\r\n\r\n", false, ParseState::Broken, ""},
      {"a header line without a colon", "HTTP/1.1 200 OK\r\nbroken\r\n\r\n", true,
       ParseState::Broken, ""},
      {"nothing at all", "", true, ParseState::Broken, ""},
      {"a head that never ends", "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a'), false,
       ParseState::TooLarge, ""},
      {"no body for 204", "HTTP/1.1 204 No Content\r\n\r\n", false, ParseState::Done, ""},
  };
  for (const AnswerCase& answer : cases) {
    SCOPED_TRACE(answer.label);
    const ParsedResponse parsed = ParseResponse(answer.bytes, answer.closed, limit);
    EXPECT_EQ(parsed.state, answer.state);
    if (answer.state == ParseState::Done) {
      EXPECT_EQ(parsed.response.body, answer.body);
    }
    if (answer.state == ParseState::Broken) {
      EXPECT_FALSE(parsed.why.empty());
    }
  }
}

// A kept connection carries the next answer right after this one: the parse
// says how many bytes this one took, and whether its length ended it.
TEST(HttpMessageTest, AnAnswerSaysWhereItEndsSoThatTheConnectionCanCarryTheNext) {
  struct EndCase {
    const char* label;
    std::string bytes;
    bool closed;
    ParseState state;
    std::size_t consumed;
    bool delimited;
  };
  const std::string chunked =
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n";
  const std::string length = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
  const EndCase cases[] = {
      {"length", length, false, ParseState::Done, length.size(), true},
      {"length, the next answer behind", length + "HTTP/1.1", false, ParseState::Done,
       length.size(), true},
      {"chunked, whole", chunked + "\r\n", false, ParseState::Done, chunked.size() + 2, true},
      {"chunked, with a trailer", chunked + "X-T: 1\r\n\r\n", false, ParseState::Done,
       chunked.size() + 10, true},
      {"chunked, the last empty line still to come", chunked, false, ParseState::NeedMore, 0,
       false},
      {"chunked, closed before the last empty line", chunked, true, ParseState::Done,
       chunked.size(), false},
      {"until closed", "HTTP/1.0 200 OK\r\n\r\n{}", true, ParseState::Done, 21, false},
      {"no body for 204", "HTTP/1.1 204 No Content\r\n\r\n", false, ParseState::Done, 27, true},
  };
  for (const EndCase& answer : cases) {
    SCOPED_TRACE(answer.label);
    const ParsedResponse parsed = ParseResponse(answer.bytes, answer.closed, 1024);
    EXPECT_EQ(parsed.state, answer.state);
    if (parsed.state != ParseState::Done) continue;
    EXPECT_EQ(parsed.response.body, answer.label[0] == 'n' ? "" : "{}");
    EXPECT_EQ(parsed.consumed, answer.consumed);
    EXPECT_EQ(parsed.delimited, answer.delimited);
  }
}

TEST(HttpMessageTest, TheStatusAndTheHeadersAreRead) {
  const ParsedResponse parsed = ParseResponse(
      "HTTP/1.1 404 Not Found\r\nContent-Type:  application/json \r\nContent-Length: 2\r\n\r\n{}",
      false, 1024);
  ASSERT_EQ(parsed.state, ParseState::Done);
  EXPECT_EQ(parsed.response.status, 404);
  EXPECT_EQ(parsed.response.headers.at("content-type"), "application/json");
}

}  // namespace
}  // namespace balvestra::http
