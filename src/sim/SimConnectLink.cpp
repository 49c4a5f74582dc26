#include "sim/SimConnectLink.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "loadsheet/SheetNumbers.h"

namespace balvestra::sim {
namespace {

using namespace simconnect;

constexpr Dword kFiguresDefinition = 1;   // the station count and the total weight
constexpr Dword kStationsDefinition = 2;  // every station's name and weight
constexpr Dword kWeightsDefinition = 3;   // the plan stations' weights, to set
constexpr Dword kReadBackDefinition = 4;  // the stations, the count and the total weight
constexpr Dword kFiguresSize = 2 * sizeof(double);
constexpr Dword kStationSize = kString256 + sizeof(double);
// More than any aircraft has: a count beyond it is not a station count.
constexpr double kMaxStations = 500;
constexpr double kWeightTolerance = 0.5;  // lbs

std::string HresultText(Hresult result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
  return text;
}

std::string StartHint() {
  return "Start Microsoft Flight Simulator, Prepar3D or FSX and load an aircraft (not the "
         "menus), then send again.";
}

std::string ExceptionName(Dword exception) {
  switch (exception) {
    case 1:
      return "ERROR";
    case 2:
      return "SIZE_MISMATCH";
    case 3:
      return "UNRECOGNIZED_ID";
    case 7:
      return "NAME_UNRECOGNIZED";
    case 20:
      return "DATA_ERROR";
    default:
      break;
  }
  return "number " + std::to_string(exception);
}

std::string StationVariable(const char* what, int station) {
  return std::string("PAYLOAD STATION ") + what + ":" + std::to_string(station);
}

// One SimConnect connection: the calls, each checked, and the answers
// waited for. Closed when it goes.
class Session {
 public:
  Session(const Api& api, const SimConnectWait& wait, SimReport& report)
      : api_(api), wait_(wait), report_(report) {}
  ~Session() {
    if (handle_) api_.Close(handle_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool Open() {
    const Hresult result = api_.Open(&handle_, "Balvestra", nullptr, 0, nullptr, 0);
    if (!Succeeded(result) || !handle_) {
      handle_ = nullptr;
      report_.error =
          "No simulator answers through SimConnect (SimConnect_Open: " + HresultText(result) +
          "). " + StartHint();
      return false;
    }
    return true;
  }

  bool Add(Dword definition, const std::string& datum, const char* units, Dword type) {
    const Hresult result =
        api_.AddToDataDefinition(handle_, definition, datum.c_str(), units, type, 0.0f, kUnused);
    if (Succeeded(result)) return true;
    report_.error = "SimConnect does not take " + datum +
                    " (SimConnect_AddToDataDefinition: " + HresultText(result) + ").";
    return false;
  }

  // The data of `definition` once, `size` bytes; nothing with the report's
  // error set. An exception SimConnect raises while the load is not sent yet
  // fails the read; once sent, it is a warning.
  std::optional<std::vector<unsigned char>> Read(Dword definition, Dword size, const char* what) {
    const Dword request = ++lastRequest_;
    const Hresult result = api_.RequestDataOnSimObject(handle_, request, definition, kObjectIdUser,
                                                       kPeriodOnce, 0, 0, 0, 0);
    if (!Succeeded(result)) {
      report_.error = std::string("SimConnect does not give ") + what +
                      " (SimConnect_RequestDataOnSimObject: " + HresultText(result) + ").";
      return std::nullopt;
    }
    for (int poll = 0; poll < std::max(1, wait_.polls);) {
      Recv* message = nullptr;
      Dword length = 0;
      if (!Succeeded(api_.GetNextDispatch(handle_, &message, &length)) || !message) {
        if (++poll < wait_.polls && wait_.sleep) wait_.sleep(wait_.pause);
        continue;
      }
      if (length < sizeof(Recv) || message->dwSize < sizeof(Recv) || message->dwSize > length) {
        report_.error = "The answer through SimConnect is not SimConnect's (a message of " +
                        std::to_string(length) + " bytes).";
        return std::nullopt;
      }
      switch (message->dwID) {
        case kRecvOpen:
          if (length >= sizeof(RecvOpen)) {
            const auto* open = static_cast<const RecvOpen*>(message);
            const std::string name(open->szApplicationName,
                                   strnlen(open->szApplicationName, kString256));
            if (!name.empty()) report_.name = name;
          }
          break;
        case kRecvQuit:
          report_.error = report_.name + " closed its SimConnect connection while reading " + what +
                          (report_.sent ? " (the weights were sent)." : ".");
          return std::nullopt;
        case kRecvException: {
          const Dword exception = length >= sizeof(RecvException)
                                      ? static_cast<const RecvException*>(message)->dwException
                                      : 0;
          const std::string text = "SimConnect raised the exception " + ExceptionName(exception);
          if (!report_.sent) {
            report_.error = text + " while reading " + what + ": " + report_.name +
                            " does not give them for this aircraft.";
            return std::nullopt;
          }
          report_.warnings.push_back(text + " after the weights were sent.");
          break;
        }
        case kRecvSimObjectData: {
          if (length < kDataOffset) break;
          const auto* data = static_cast<const RecvSimObjectData*>(message);
          if (data->dwRequestID != request) break;
          if (data->dwSize < kDataOffset + size) {
            report_.error = "SimConnect's answer with " + std::string(what) + " is too short (" +
                            std::to_string(data->dwSize - kDataOffset) + " bytes of data, " +
                            std::to_string(size) + " expected).";
            return std::nullopt;
          }
          const auto* bytes = reinterpret_cast<const unsigned char*>(message) + kDataOffset;
          return std::vector<unsigned char>(bytes, bytes + size);
        }
        default:
          break;
      }
    }
    const long long waited = static_cast<long long>(wait_.polls) * wait_.pause.count();
    report_.error = "No answer through SimConnect within " + std::to_string((waited + 999) / 1000) +
                    " s while reading " + what + ". " + StartHint();
    return std::nullopt;
  }

  bool Set(Dword definition, std::vector<double>& values) {
    const Hresult result =
        api_.SetDataOnSimObject(handle_, definition, kObjectIdUser, 0, 0,
                                static_cast<Dword>(values.size() * sizeof(double)), values.data());
    if (Succeeded(result)) return true;
    report_.error = "SimConnect did not take the weights (SimConnect_SetDataOnSimObject: " +
                    HresultText(result) + ").";
    return false;
  }

 private:
  const Api& api_;
  const SimConnectWait& wait_;
  SimReport& report_;
  Handle handle_ = nullptr;
  Dword lastRequest_ = 0;
};

double DoubleAt(const std::vector<unsigned char>& bytes, std::size_t at) {
  double value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

struct Figures {
  int count = 0;
  std::optional<double> totalWeight;
};

// PAYLOAD STATION COUNT and TOTAL WEIGHT at `offset` of the data.
std::optional<Figures> FiguresOf(const std::vector<unsigned char>& bytes, std::size_t offset,
                                 SimReport& report) {
  const double count = DoubleAt(bytes, offset);
  if (!std::isfinite(count) || count < 0 || count > kMaxStations || count != std::floor(count)) {
    report.error = "SimConnect's PAYLOAD STATION COUNT is " + std::to_string(count) +
                   ": not a number of stations.";
    return std::nullopt;
  }
  Figures figures;
  figures.count = static_cast<int>(count);
  const double total = DoubleAt(bytes, offset + sizeof(double));
  if (std::isfinite(total) && total > 0) figures.totalWeight = total;
  return figures;
}

// The stations 1..count (a name and a weight each) from the data's start,
// their `index` the plan's (one less).
std::vector<SimStationReading> StationsOf(const std::vector<unsigned char>& bytes, int count) {
  std::vector<SimStationReading> stations;
  for (int at = 0; at < count; ++at) {
    const std::size_t offset = static_cast<std::size_t>(at) * kStationSize;
    const char* name = reinterpret_cast<const char*>(bytes.data() + offset);
    SimStationReading station;
    station.index = at;
    station.name.assign(name, strnlen(name, kString256));
    if (const double weight = DoubleAt(bytes, offset + kString256); std::isfinite(weight)) {
      station.weight = weight;
    }
    stations.push_back(std::move(station));
  }
  return stations;
}

// Adds every station's name and weight to `definition`.
bool AddStations(Session& session, Dword definition, int count) {
  for (int station = 1; station <= count; ++station) {
    if (!session.Add(definition, StationVariable("NAME", station), nullptr, kDataTypeString256) ||
        !session.Add(definition, StationVariable("WEIGHT", station), "pounds", kDataTypeFloat64)) {
      return false;
    }
  }
  return true;
}

bool AddFigures(Session& session, Dword definition) {
  return session.Add(definition, "PAYLOAD STATION COUNT", "number", kDataTypeFloat64) &&
         session.Add(definition, "TOTAL WEIGHT", "pounds", kDataTypeFloat64);
}

void Check(const SimLoad& load, const std::vector<SimStationReading>& stations, SimReport& report) {
  const int count = static_cast<int>(stations.size());
  for (const SimStationLoad& planned : load.stations) {
    const int station = planned.index + 1;
    if (planned.index < 0 || station > count) {
      report.refusals.push_back(report.name + "'s aircraft has no payload station " +
                                std::to_string(station) + " (" +
                                StationVariable("WEIGHT", station) + "; it has " +
                                std::to_string(count) + ") for " + SimStationTitle(planned) + ".");
      continue;
    }
    const SimStationReading& reading = stations[static_cast<std::size_t>(planned.index)];
    if (!reading.weight) {
      report.refusals.push_back(StationVariable("WEIGHT", station) + " in " + report.name +
                                " is not a number.");
    }
    if (!planned.name.empty() && !reading.name.empty() &&
        FoldedName(planned.name) != FoldedName(reading.name)) {
      report.warnings.push_back(SimStationTitle(planned) + " is \"" + reading.name + "\" in " +
                                report.name + " (" + StationVariable("NAME", station) +
                                "): is it the aircraft the plan was made for?");
    }
  }
  if (stations.size() != load.stations.size()) {
    report.warnings.push_back(report.name + "'s aircraft has " + std::to_string(count) +
                              " payload stations, the plan " +
                              std::to_string(load.stations.size()) + ".");
  }
}

bool ReadBackShows(const SimLoad& load, const std::vector<SimStationReading>& stations) {
  for (const SimStationLoad& planned : load.stations) {
    const SimStationReading& reading = stations[static_cast<std::size_t>(planned.index)];
    if (!reading.weight || std::fabs(*reading.weight - planned.weight) > kWeightTolerance) {
      return false;
    }
  }
  return true;
}

}  // namespace

SimReport SendThroughSimConnect(const SimLoad& load, const Api& api, const SimConnectWait& wait,
                                const std::string& library) {
  SimReport report;
  report.name = "SimConnect";
  report.address = "SimConnect (" + library + ")";
  Session session(api, wait, report);
  if (!session.Open()) return report;
  // The count first: the stations' variables are named by it.
  if (!AddFigures(session, kFiguresDefinition)) return report;
  const auto figureBytes = session.Read(kFiguresDefinition, kFiguresSize, "the station count");
  if (!figureBytes) return report;
  const std::optional<Figures> before = FiguresOf(*figureBytes, 0, report);
  if (!before) return report;
  const Dword stationsSize = static_cast<Dword>(before->count) * kStationSize;
  std::vector<SimStationReading> stations;
  if (before->count > 0) {
    if (!AddStations(session, kStationsDefinition, before->count)) return report;
    const auto bytes = session.Read(kStationsDefinition, stationsSize, "the payload stations");
    if (!bytes) return report;
    stations = StationsOf(*bytes, before->count);
  }
  Check(load, stations, report);
  if (!report.refusals.empty()) return report;

  std::vector<double> weights;
  double change = 0;
  for (const SimStationLoad& planned : load.stations) {
    if (!session.Add(kWeightsDefinition, StationVariable("WEIGHT", planned.index + 1), "pounds",
                     kDataTypeFloat64)) {
      return report;
    }
    weights.push_back(planned.weight);
    change += planned.weight - *stations[static_cast<std::size_t>(planned.index)].weight;
  }
  // The read-back asks for the stations and the figures at once.
  if (!AddStations(session, kReadBackDefinition, before->count) ||
      !AddFigures(session, kReadBackDefinition)) {
    return report;
  }
  if (!session.Set(kWeightsDefinition, weights)) return report;
  report.sent = true;

  // The simulator takes the weights up on its next frame: read until the
  // stations show them, a bounded number of times.
  std::vector<SimStationReading> after;
  std::optional<Figures> figures;
  for (int attempt = 0; attempt < std::max(1, wait.readBacks); ++attempt) {
    if (attempt > 0 && wait.sleep) wait.sleep(wait.readBackPause);
    const auto bytes =
        session.Read(kReadBackDefinition, stationsSize + kFiguresSize, "the stations sent");
    if (!bytes) return report;
    figures = FiguresOf(*bytes, stationsSize, report);
    if (!figures) return report;
    after = StationsOf(*bytes, before->count);
    if (figures->count != before->count) {
      report.error = report.name + "'s aircraft changed while the load was sent: it has " +
                     std::to_string(figures->count) + " payload stations now, " +
                     std::to_string(before->count) + " before.";
      return report;
    }
    if (ReadBackShows(load, after)) break;
  }
  for (const SimStationLoad& planned : load.stations) {
    SimStationReading reading = after[static_cast<std::size_t>(planned.index)];
    if (!reading.weight) {
      report.warnings.push_back(SimStationTitle(planned) + ": " + report.name +
                                " reads back no weight.");
    } else if (std::fabs(*reading.weight - planned.weight) > kWeightTolerance) {
      report.warnings.push_back(SimStationTitle(planned) + ": sent " +
                                WeightFigure(planned.weight, WeightUnit::Pounds) + ", " +
                                report.name + " reads back " +
                                WeightFigure(*reading.weight, WeightUnit::Pounds) + ".");
    }
    report.stations.push_back(std::move(reading));
  }
  report.totalWeight = figures->totalWeight;
  if (before->totalWeight && figures->totalWeight &&
      std::fabs(*figures->totalWeight - (*before->totalWeight + change)) > kWeightTolerance) {
    report.warnings.push_back(report.name + "'s total weight is " +
                              WeightFigure(*figures->totalWeight, WeightUnit::Pounds) + ", " +
                              WeightFigure(*before->totalWeight + change, WeightUnit::Pounds) +
                              " was expected.");
  }
  return report;
}

}  // namespace balvestra::sim
