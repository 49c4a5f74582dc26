// The FlightGear send: a 50-station load checked against the running
// aircraft, sent in one request and read back (six exchanges with the
// property server), set against bare exchanges of the same API with a local
// fake that answers at once: the same six requests as raw bytes, nothing
// parsed or checked, and one bare round trip alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeFlightGear.h"
#include "FakeHttpServer.h"
#include "http/HttpClient.h"
#include "platform/TcpSocket.h"
#include "sim/FlightGearLink.h"

namespace balvestra::bench {
namespace {

using std::chrono::milliseconds;

constexpr int kStations = 50;

testsupport::FakeFlightGear FiftyStations() {
  testsupport::FakeFlightGear sim;
  for (int index = 0; index < kStations; ++index) {
    sim.stations.push_back(
        {index, "Row " + std::to_string(index + 1), 0, 2000, 100.0 + index * 30});
  }
  return sim;
}

sim::SimLoad FiftyStationLoad(int round) {
  sim::SimLoad load;
  for (int index = 0; index < kStations; ++index) {
    load.stations.push_back({index, "Row " + std::to_string(index + 1),
                             static_cast<double>(100 + (index + round) % 7 * 90),
                             -(100.0 + index * 30) / 12, 2000});
  }
  return load;
}

struct Server {
  testsupport::FakeFlightGear sim = FiftyStations();
  testsupport::FakeHttpServer http{
      [this](const testsupport::ReceivedRequest& request) { return sim.Answer(request); }};
};

// One request sent and the answer read to the close, as bytes.
void BareExchange(int port, const std::string& request) {
  platform::TcpConnect connection = platform::ConnectTcp("127.0.0.1", port, milliseconds{3000});
  if (!connection.stream) return;
  connection.stream->SendAll(request, milliseconds{3000});
  std::string answer;
  while (!connection.stream->Receive(answer, 1 << 20, milliseconds{3000})) {
  }
  benchmark::DoNotOptimize(answer);
}

void BM_SendFiftyStations(benchmark::State& state) {
  Server server;
  http::SocketHttpTransport transport("127.0.0.1", server.http.Port());
  const std::string address = "127.0.0.1:" + std::to_string(server.http.Port());
  const sim::ReadBackWait wait{20, milliseconds{0}, nullptr};
  int round = 0;
  for (auto _ : state) {
    const sim::SimReport report =
        SendToFlightGear(FiftyStationLoad(round++), transport, address, wait);
    if (!report.sent || report.stations.size() != kStations || !report.warnings.empty()) {
      state.SkipWithError("the send did not go through cleanly");
      break;
    }
  }
}

// The six requests of a send, as the fake gets them, replayed as bytes.
void BM_BareExchanges(benchmark::State& state) {
  Server server;
  std::vector<std::string> requests;
  {
    http::SocketHttpTransport transport("127.0.0.1", server.http.Port());
    SendToFlightGear(FiftyStationLoad(0), transport, "", {1, milliseconds{0}, nullptr});
    for (const testsupport::ReceivedRequest& request : server.http.Requests()) {
      requests.push_back(request.bytes);
    }
  }
  for (auto _ : state) {
    for (const std::string& request : requests) BareExchange(server.http.Port(), request);
  }
  state.counters["exchanges"] = static_cast<double>(requests.size());
}

// One bare round trip: the stations asked for once.
void BM_BareRoundTrip(benchmark::State& state) {
  Server server;
  http::HttpRequest request;
  request.target = "/json/payload?d=2";
  const std::string bytes = http::RequestBytes(request, "127.0.0.1", server.http.Port());
  for (auto _ : state) BareExchange(server.http.Port(), bytes);
}

BENCHMARK(BM_SendFiftyStations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareExchanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace balvestra::bench

BENCHMARK_MAIN();
