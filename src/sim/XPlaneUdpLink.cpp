#include "sim/XPlaneUdpLink.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "loadsheet/SheetNumbers.h"

namespace balvestra::sim {
namespace {

static_assert(std::endian::native == std::endian::little,
              "X-Plane's datagrams are little-endian, as this machine");

using Clock = std::chrono::steady_clock;

constexpr double kKilogramsPerPound = 0.45359237;
constexpr double kWeightTolerance = 0.5;  // lbs
constexpr int kStationCount = 9;
constexpr int kRate = 10;  // answers a second
// Our indices: 0-8 the stations, then these.
constexpr int kPausedIndex = 100;
constexpr int kTotalIndex = 101;
constexpr int kFixedIndex = 102;
constexpr const char* kStations = "sim/flightmodel/weight/m_stations";

std::string StationRef(int index) {
  return std::string(kStations) + "[" + std::to_string(index) + "]";
}

template <typename Number>
void Append(std::string& bytes, Number value) {
  char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);
  bytes.append(raw, sizeof raw);
}

std::string Padded(std::string_view text, std::size_t size) {
  std::string padded(text.substr(0, size - 1));
  padded.resize(size, '\0');
  return padded;
}

const std::vector<std::pair<int, std::string>>& Subscriptions() {
  static const std::vector<std::pair<int, std::string>> subscriptions = [] {
    std::vector<std::pair<int, std::string>> list;
    for (int index = 0; index < kStationCount; ++index) list.emplace_back(index, StationRef(index));
    list.emplace_back(kPausedIndex, "sim/time/paused");
    list.emplace_back(kTotalIndex, "sim/flightmodel/weight/m_total");
    list.emplace_back(kFixedIndex, "sim/flightmodel/weight/m_fixed");
    return list;
  }();
  return subscriptions;
}

void Subscribe(DatagramLink& link, int rate) {
  for (const auto& [index, name] : Subscriptions()) link.Send(RrefPacket(name, rate, index));
}

// The values X-Plane sends until `until`, the latest of each index; stops
// early once `enough` says so.
void Collect(DatagramLink& link, Clock::time_point until, std::map<int, float>& values,
             const std::function<bool(const std::map<int, float>&)>& enough) {
  for (int datagrams = 0; datagrams < 10000; ++datagrams) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return;
    const std::optional<std::string> bytes = link.Receive(left);
    if (!bytes) continue;
    if (const auto pairs = ReadRrefAnswer(*bytes)) {
      for (const auto& [index, value] : *pairs) values[index] = value;
    }
    if (enough(values)) return;
  }
}

bool HasAll(const std::map<int, float>& values) {
  for (const auto& [index, name] : Subscriptions()) {
    if (!values.count(index)) return false;
  }
  return true;
}

}  // namespace

std::string DrefPacket(std::string_view dataref, float value) {
  std::string bytes("DREF", 4);
  bytes += '\0';
  Append(bytes, value);
  bytes += Padded(dataref, 500);
  return bytes;
}

std::string RrefPacket(std::string_view dataref, int rate, int index) {
  std::string bytes("RREF", 4);
  bytes += '\0';
  Append(bytes, static_cast<std::int32_t>(rate));
  Append(bytes, static_cast<std::int32_t>(index));
  bytes += Padded(dataref, 400);
  return bytes;
}

std::optional<std::vector<std::pair<int, float>>> ReadRrefAnswer(std::string_view bytes) {
  if (bytes.size() < 5 || bytes.substr(0, 4) != "RREF" || (bytes.size() - 5) % 8 != 0) {
    return std::nullopt;
  }
  std::vector<std::pair<int, float>> pairs;
  for (std::size_t at = 5; at + 8 <= bytes.size(); at += 8) {
    std::int32_t index = 0;
    float value = 0;
    std::memcpy(&index, bytes.data() + at, sizeof index);
    std::memcpy(&value, bytes.data() + at + 4, sizeof value);
    if (std::isfinite(value)) pairs.emplace_back(index, value);
  }
  return pairs;
}

SimReport SendToXPlane11(const SimLoad& load, DatagramLink& link, const std::string& address,
                         const UdpWait& wait) {
  SimReport report;
  report.name = "X-Plane 11";
  report.address = address;
  std::map<int, float> values;
  Subscribe(link, kRate);
  Collect(link, Clock::now() + wait.firstAnswer, values, HasAll);
  if (values.empty()) {
    Subscribe(link, 0);
    const std::size_t colon = address.rfind(':');
    const std::string port = colon == std::string::npos ? "49000" : address.substr(colon + 1);
    report.error = "X-Plane 11 does not answer at " + address + " (no datarefs came back within " +
                   std::to_string((wait.firstAnswer.count() + 999) / 1000) +
                   " s). Start X-Plane with its UDP port " + port +
                   " (Settings, Network: \"Receive port\"), or give its address as --send "
                   "xplane11:HOST:PORT.";
    return report;
  }
  if (values.count(kPausedIndex) && values[kPausedIndex] != 0.0f) {
    report.refusals.push_back(
        "X-Plane is paused: it does not take up new weights while paused. Resume it and send "
        "again.");
  }
  for (const SimStationLoad& station : load.stations) {
    if (station.index < 0 || station.index >= kStationCount) {
      report.refusals.push_back("X-Plane has no payload station " + std::to_string(station.index) +
                                " for " + SimStationTitle(station) + " (" + kStations +
                                " has 9, 0 to 8).");
    }
  }
  if (!report.refusals.empty()) {
    Subscribe(link, 0);
    return report;
  }

  std::map<int, double> kilograms;
  for (int index = 0; index < kStationCount; ++index) kilograms[index] = values[index];
  for (const SimStationLoad& station : load.stations) {
    kilograms[station.index] = station.weight * kKilogramsPerPound;
    link.Send(DrefPacket(StationRef(station.index),
                         static_cast<float>(station.weight * kKilogramsPerPound)));
  }
  double sum = 0;
  for (const auto& [index, kg] : kilograms) sum += kg;
  link.Send(DrefPacket("sim/flightmodel/weight/m_fixed", static_cast<float>(sum)));
  report.sent = true;

  // Read until every plan station and m_fixed show their new weights, or the
  // time is up.
  const auto shown = [&load, sum](const std::map<int, float>& read) {
    const auto fixed = read.find(kFixedIndex);
    if (fixed == read.end() ||
        std::fabs(fixed->second - sum) / kKilogramsPerPound > kWeightTolerance) {
      return false;
    }
    for (const SimStationLoad& station : load.stations) {
      const auto found = read.find(station.index);
      if (found == read.end() ||
          std::fabs(found->second / kKilogramsPerPound - station.weight) > kWeightTolerance) {
        return false;
      }
    }
    return true;
  };
  std::map<int, float> after;
  Collect(link, Clock::now() + wait.readBack, after,
          [&](const std::map<int, float>& read) { return shown(read) && read.count(kTotalIndex); });
  Subscribe(link, 0);
  for (const SimStationLoad& station : load.stations) {
    SimStationReading reading;
    reading.index = station.index;
    reading.name = station.name;
    if (const auto found = after.find(station.index); found != after.end()) {
      reading.weight = found->second / kKilogramsPerPound;
    }
    if (!reading.weight) {
      report.warnings.push_back(SimStationTitle(station) + ": X-Plane reads back no weight.");
    } else if (std::fabs(*reading.weight - station.weight) > kWeightTolerance) {
      report.warnings.push_back(
          SimStationTitle(station) + ": sent " + WeightFigure(station.weight, WeightUnit::Pounds) +
          ", X-Plane reads back " + WeightFigure(*reading.weight, WeightUnit::Pounds) + ".");
    }
    report.stations.push_back(std::move(reading));
  }
  if (const auto total = after.find(kTotalIndex); total != after.end()) {
    report.totalWeight = total->second / kKilogramsPerPound;
  }
  return report;
}

}  // namespace balvestra::sim
