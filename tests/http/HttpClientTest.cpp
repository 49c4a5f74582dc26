// The client over a real loopback connection to a fake server of the test's
// own: answers, and each way an exchange fails, within its time limits.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "FakeHttpServer.h"
#include "http/HttpClient.h"
#include "platform/TcpSocket.h"

namespace balvestra::http {
namespace {

using balvestra::testsupport::FakeHttpServer;
using balvestra::testsupport::HttpAnswer;
using balvestra::testsupport::ReceivedRequest;
using std::chrono::milliseconds;

constexpr HttpLimits kShort{milliseconds{1000}, milliseconds{300}, 1024};

TEST(HttpClientTest, TheRequestArrivesAsBuiltAndTheAnswerComesBack) {
  FakeHttpServer server([](const ReceivedRequest&) { return HttpAnswer("{\"value\":1}"); });
  ASSERT_TRUE(server.Listening());
  SocketHttpTransport transport("127.0.0.1", server.Port(), kShort);
  HttpRequest request;
  request.method = "POST";
  request.target = "/json/";
  request.body = "{\"name\":\"payload\"}";
  const auto outcome = transport.Exchange(request);
  ASSERT_TRUE(outcome) << outcome.message();
  EXPECT_EQ(outcome->status, 200);
  EXPECT_EQ(outcome->body, "{\"value\":1}");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].bytes, RequestBytes(request, "127.0.0.1", server.Port(), true));
}

TEST(HttpClientTest, OneConnectionCarriesTheExchangesWhileTheServerKeepsIt) {
  FakeHttpServer keeps([](const ReceivedRequest& request) {
    return HttpAnswer("{\"target\":\"" + request.target + "\"}", 200, "OK", true);
  });
  SocketHttpTransport transport("127.0.0.1", keeps.Port(), kShort);
  HttpRequest request;
  for (const char* target : {"/a", "/b", "/c"}) {
    request.target = target;
    const auto outcome = transport.Exchange(request);
    ASSERT_TRUE(outcome) << outcome.message();
    EXPECT_EQ(outcome->body, std::string("{\"target\":\"") + target + "\"}");
  }
  EXPECT_EQ(transport.Connections(), 1);
  EXPECT_EQ(keeps.Connections(), 1);
  ASSERT_EQ(keeps.Requests().size(), 3u);
  EXPECT_NE(keeps.Requests()[0].bytes.find("\r\nConnection: keep-alive\r\n"), std::string::npos);

  // An answer that says close: a new connection for each exchange.
  FakeHttpServer closes([](const ReceivedRequest&) { return HttpAnswer("{}"); });
  SocketHttpTransport closing("127.0.0.1", closes.Port(), kShort);
  for (int round = 0; round < 2; ++round) ASSERT_TRUE(closing.Exchange(request).ok());
  EXPECT_EQ(closing.Connections(), 2);

  // A server that drops a kept connection unannounced: the next request goes
  // again on a new one, once, and gets its answer.
  FakeHttpServer drops([](const ReceivedRequest&) { return HttpAnswer("{}", 200, "OK", true); });
  drops.hangsUpAfterAnswer = true;
  SocketHttpTransport dropped("127.0.0.1", drops.Port(), kShort);
  for (int round = 0; round < 3; ++round) {
    const auto outcome = dropped.Exchange(request);
    ASSERT_TRUE(outcome) << round << ": " << outcome.message();
  }
  EXPECT_EQ(drops.Requests().size(), 3u);
  EXPECT_EQ(dropped.Connections(), 3);
}

TEST(HttpClientTest, ALargeAnswerInManyPiecesIsReadWhole) {
  const std::string body(200000, 'x');
  FakeHttpServer server([&](const ReceivedRequest&) { return HttpAnswer(body); });
  SocketHttpTransport transport("127.0.0.1", server.Port(),
                                {milliseconds{1000}, milliseconds{3000}, 1 << 20});
  const auto outcome = transport.Exchange({});
  ASSERT_TRUE(outcome) << outcome.message();
  EXPECT_EQ(outcome->body, body);
}

TEST(HttpClientTest, EachFailureIsToldAndNoneWaitsLongerThanAllowed) {
  // A port nothing listens on: one that was just given up.
  int closedPort = 0;
  {
    auto listener = platform::TcpListener::OnLoopback();
    ASSERT_TRUE(listener);
    closedPort = listener->Port();
  }
  FakeHttpServer silent([](const ReceivedRequest&) {
    std::this_thread::sleep_for(milliseconds{600});
    return std::string();
  });
  FakeHttpServer hangsUp([](const ReceivedRequest&) { return std::string(); });
  FakeHttpServer huge([](const ReceivedRequest&) { return HttpAnswer(std::string(5000, 'x')); });
  FakeHttpServer notHttp([](const ReceivedRequest&) { return std::string("SSH-2.0-OpenSSH\r\n"); });
  struct Case {
    const char* label;
    std::string host;
    int port;
    HttpFailure failure;
    std::string message;  // the words the simulator links put in their messages
  };
  const Case cases[] = {
      {"refused", "127.0.0.1", closedPort, HttpFailure::Refused, "connection refused"},
      {"no answer in time", "127.0.0.1", silent.Port(), HttpFailure::TimedOut,
       "no answer in time"},
      {"closed without an answer", "127.0.0.1", hangsUp.Port(), HttpFailure::Closed, "no answer"},
      {"too large", "127.0.0.1", huge.Port(), HttpFailure::TooLarge, "the answer is too large"},
      {"not HTTP", "127.0.0.1", notHttp.Port(), HttpFailure::NotHttp, "not an HTTP answer"},
      {"a port out of range", "127.0.0.1", 70000, HttpFailure::BadAddress,
       "the address cannot be resolved"},
      {"no host", "", 80, HttpFailure::BadAddress, "the address cannot be resolved"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    SocketHttpTransport transport(test.host, test.port, kShort);
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = transport.Exchange({});
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds{5000});
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, test.failure) << outcome.message();
    EXPECT_EQ(outcome.message(), test.message);
  }
}

}  // namespace
}  // namespace balvestra::http
