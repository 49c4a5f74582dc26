// The FlightGear send: a 50-station load checked against the running
// aircraft, sent in one request and read back (six exchanges with the
// property server over one kept connection), set against bare exchanges of
// the same API with a local fake that answers at once: the same requests as
// raw bytes, nothing parsed or checked, and one bare round trip alone (a
// connection, the stations asked for once, the answer read to the close).
// The same for X-Plane 12 (its web API), X-Plane 11 (UDP) and SimConnect.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeFlightGear.h"
#include "FakeHttpServer.h"
#include "FakeSimConnect.h"
#include "FakeXPlane.h"
#include "FakeXPlane11.h"
#include "http/HttpClient.h"
#include "platform/TcpSocket.h"
#include "sim/FlightGearLink.h"
#include "sim/SimConnectLink.h"
#include "sim/UdpDatagramLink.h"
#include "sim/XPlaneUdpLink.h"
#include "sim/XPlaneWebLink.h"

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
std::string BareExchange(int port, const std::string& request) {
  auto connection = platform::ConnectTcp("127.0.0.1", port, milliseconds{3000});
  if (!connection) return {};
  (*connection)->SendAll(request, milliseconds{3000});
  std::string answer;
  while (!(*connection)->Receive(answer, 1 << 20, milliseconds{3000})) {
  }
  benchmark::DoNotOptimize(answer);
  return answer;
}

std::string Closing(std::string request) {
  const std::string keep = "Connection: keep-alive";
  if (const std::size_t at = request.find(keep); at != std::string::npos) {
    request.replace(at, keep.size(), "Connection: close");
  }
  return request;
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
  state.counters["connections"] = transport.Connections();
}

// The requests of a send, as the fake gets them, replayed as bytes over one
// kept connection, each answer read up to its known length: nothing parsed
// or checked.
void BM_BareExchanges(benchmark::State& state) {
  Server server;
  std::vector<std::string> requests;
  std::vector<std::size_t> answerSizes;
  {
    http::SocketHttpTransport transport("127.0.0.1", server.http.Port());
    SendToFlightGear(FiftyStationLoad(0), transport, "", {1, milliseconds{0}, nullptr});
  }
  for (const testsupport::ReceivedRequest& request : server.http.Requests()) {
    requests.push_back(request.bytes);
    answerSizes.push_back(BareExchange(server.http.Port(), Closing(request.bytes)).size());
  }
  auto connection = platform::ConnectTcp("127.0.0.1", server.http.Port(), milliseconds{3000});
  if (!connection) {
    state.SkipWithError("no connection");
    return;
  }
  std::string answer;
  for (auto _ : state) {
    for (std::size_t at = 0; at < requests.size(); ++at) {
      (*connection)->SendAll(requests[at], milliseconds{3000});
      answer.clear();
      while (answer.size() < answerSizes[at] &&
             !(*connection)->Receive(answer, 1 << 20, milliseconds{3000})) {
      }
      benchmark::DoNotOptimize(answer);
    }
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

// X-Plane 12's web API: 50 stations checked, sent and read back, against
// one bare GET of the stations' value.
void BM_XPlane12SendFiftyStations(benchmark::State& state) {
  testsupport::FakeXPlane xplane;
  xplane.stationsKg.assign(kStations, 0.0);
  testsupport::FakeHttpServer server(
      [&](const testsupport::ReceivedRequest& request) { return xplane.Answer(request); });
  http::SocketHttpTransport transport("127.0.0.1", server.Port());
  int round = 0;
  for (auto _ : state) {
    const sim::SimReport report = sim::SendToXPlane12(FiftyStationLoad(round++), transport, "");
    if (!report.sent || report.stations.size() != kStations || !report.warnings.empty()) {
      state.SkipWithError("the send did not go through cleanly");
      break;
    }
  }
}

void BM_XPlane12BareRoundTrip(benchmark::State& state) {
  testsupport::FakeXPlane xplane;
  xplane.stationsKg.assign(kStations, 0.0);
  testsupport::FakeHttpServer server(
      [&](const testsupport::ReceivedRequest& request) { return xplane.Answer(request); });
  http::HttpRequest request;
  request.target =
      "/api/v1/datarefs/" + std::to_string(testsupport::FakeXPlane::kStationsId) + "/value";
  const std::string bytes = http::RequestBytes(request, "127.0.0.1", server.Port());
  for (auto _ : state) BareExchange(server.Port(), bytes);
}

// X-Plane 11's UDP: its nine stations, against one bare RREF answer. The fake
// answers every 20 ms, as X-Plane does at the rate asked.
void BM_XPlane11SendNineStations(benchmark::State& state) {
  testsupport::FakeXPlane11 xplane;
  sim::SimLoad load;
  for (int index = 0; index < 9; ++index) {
    load.stations.push_back({index, "Row " + std::to_string(index + 1), 100.0 + index, 0, 2000});
  }
  for (auto _ : state) {
    sim::UdpDatagramLink link("127.0.0.1", xplane.Port());
    const sim::SimReport report = sim::SendToXPlane11(load, link, "", sim::UdpWait{});
    if (!report.sent || !report.warnings.empty()) {
      state.SkipWithError("the send did not go through cleanly");
      break;
    }
  }
}

void BM_XPlane11BareRoundTrip(benchmark::State& state) {
  testsupport::FakeXPlane11 xplane;
  for (auto _ : state) {
    sim::UdpDatagramLink link("127.0.0.1", xplane.Port());
    link.Send(sim::RrefPacket(testsupport::FakeXPlane11::Station(0), 20, 1));
    benchmark::DoNotOptimize(link.Receive(milliseconds{1000}));
    link.Send(sim::RrefPacket(testsupport::FakeXPlane11::Station(0), 0, 1));
  }
}

// SimConnect, in-process against the fake simulator's table: 50 stations
// checked, set and read back, against one bare request of the stations'
// data on an open connection with its definition made.
testsupport::FakeSimConnect FiftySimConnectStations() {
  testsupport::FakeSimConnect sim;
  for (int index = 0; index < kStations; ++index) {
    sim.stations.push_back({"Row " + std::to_string(index + 1), 0});
  }
  return sim;
}

void BM_SimConnectSendFiftyStations(benchmark::State& state) {
  testsupport::FakeSimConnect sim = FiftySimConnectStations();
  testsupport::FakeSimConnect::Current() = &sim;
  const sim::simconnect::Api api = testsupport::FakeSimConnect::Table();
  sim::SimConnectWait wait;
  wait.sleep = nullptr;
  int round = 0;
  for (auto _ : state) {
    const sim::SimReport report =
        sim::SendThroughSimConnect(FiftyStationLoad(round++), api, wait, "SimConnect.dll");
    if (!report.sent || report.stations.size() != kStations || !report.warnings.empty()) {
      state.SkipWithError("the send did not go through cleanly");
      break;
    }
  }
  testsupport::FakeSimConnect::Current() = nullptr;
}

void BM_SimConnectBareRoundTrip(benchmark::State& state) {
  testsupport::FakeSimConnect sim = FiftySimConnectStations();
  testsupport::FakeSimConnect::Current() = &sim;
  const sim::simconnect::Api api = testsupport::FakeSimConnect::Table();
  sim::simconnect::Handle handle = nullptr;
  api.Open(&handle, "bench", nullptr, 0, nullptr, 0);
  for (int station = 1; station <= kStations; ++station) {
    const std::string number = std::to_string(station);
    api.AddToDataDefinition(handle, 1, ("PAYLOAD STATION NAME:" + number).c_str(), nullptr,
                            sim::simconnect::kDataTypeString256, 0, 0);
    api.AddToDataDefinition(handle, 1, ("PAYLOAD STATION WEIGHT:" + number).c_str(), "pounds",
                            sim::simconnect::kDataTypeFloat64, 0, 0);
  }
  sim::simconnect::Dword request = 0;
  for (auto _ : state) {
    api.RequestDataOnSimObject(handle, ++request, 1, 0, sim::simconnect::kPeriodOnce, 0, 0, 0, 0);
    sim::simconnect::Recv* message = nullptr;
    sim::simconnect::Dword size = 0;
    // The OPEN message first, once; then the data.
    while (api.GetNextDispatch(handle, &message, &size) == 0 &&
           message->dwID != sim::simconnect::kRecvSimObjectData) {
    }
    benchmark::DoNotOptimize(message);
  }
  api.Close(handle);
  testsupport::FakeSimConnect::Current() = nullptr;
}

BENCHMARK(BM_SendFiftyStations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareExchanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XPlane12SendFiftyStations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XPlane12BareRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XPlane11SendNineStations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XPlane11BareRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimConnectSendFiftyStations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimConnectBareRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace balvestra::bench

BENCHMARK_MAIN();
