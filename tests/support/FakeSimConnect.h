#pragma once

// A simulator behind SimConnect as far as Balvestra uses it, answering the way
// SimConnect's documentation describes: SimConnect_Open queues the OPEN
// message with the simulator's name; a data definition is a list of
// simulation variables (PAYLOAD STATION COUNT, PAYLOAD STATION NAME:N,
// PAYLOAD STATION WEIGHT:N with N from 1, TOTAL WEIGHT); a request for it
// once queues one SIMOBJECT_DATA message with the values packed in the
// definition's order (a STRING256 as 256 bytes, a FLOAT64 as 8);
// SimConnect_SetDataOnSimObject sets the settable ones; an unknown variable
// raises NAME_UNRECOGNIZED. The faults a test may ask for stand beside.
// The unit tests use it through `Table()`; tests/windows builds it into a
// SimConnect.dll of our own.

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimConnectAbi.h"

namespace balvestra::testsupport {

struct FakeSimConnectStation {
  std::string name;
  double weight = 0;  // lbs
};

class FakeSimConnect {
 public:
  using Dword = sim::simconnect::Dword;
  using Hresult = sim::simconnect::Hresult;
  using Handle = sim::simconnect::Handle;
  static constexpr Hresult kFail = static_cast<Hresult>(0x80004005u);  // E_FAIL

  std::vector<FakeSimConnectStation> stations;
  double emptyWeight = 3000;
  std::string application = "Fake Flight Simulator";

  // Faults.
  bool running = true;                      // false: SimConnect_Open fails
  bool answers = true;                      // false: the data requests get no answer
  std::optional<double> shownCount;         // PAYLOAD STATION COUNT, when it differs
  std::optional<Dword> exceptionAtRequest;  // this request (from 1) raises DATA_ERROR
  bool quitAtSecondRequest = false;         // the simulator quits then
  Dword shortBy = 0;                        // data answers this many bytes short
  bool keepsWeights = false;                // a set changes nothing
  int lagReads = 0;                         // requests before a set shows
  bool setFails = false;                    // SimConnect_SetDataOnSimObject fails
  bool setRaises = false;                   // a set raises DATA_ERROR (and is taken)

  // What came, for the tests to see.
  int opens = 0;
  int closes = 0;
  int sets = 0;
  int requests = 0;
  std::vector<std::string> setNames;  // the variables of the last set

  Hresult Open(Handle* handle, const char*) {
    if (!running || !handle) return kFail;
    ++opens;
    *handle = this;
    // Every connection starts without definitions or messages.
    definitions_.clear();
    queue_.clear();
    std::vector<unsigned char> open(sizeof(sim::simconnect::RecvOpen) + 32, 0);
    Header(open, sim::simconnect::kRecvOpen);
    std::memcpy(open.data() + sizeof(sim::simconnect::Recv), application.c_str(),
                std::min<std::size_t>(application.size(), 255));
    queue_.push_back(std::move(open));
    return 0;
  }

  Hresult Close(Handle handle) {
    if (handle != this) return kFail;
    ++closes;
    return 0;
  }

  Hresult Add(Handle handle, Dword definition, const char* name, const char* units, Dword type) {
    if (handle != this || !name) return kFail;
    Datum datum{name, units ? units : "", type};
    if (!Known(datum.name)) Exception(7);
    definitions_[definition].push_back(std::move(datum));
    return 0;
  }

  Hresult Request(Handle handle, Dword requestId, Dword definition) {
    if (handle != this || !definitions_.count(definition)) return kFail;
    ++requests;
    if (lagLeft_ > 0 && --lagLeft_ == 0) Apply();
    if (exceptionAtRequest && *exceptionAtRequest == static_cast<Dword>(requests)) {
      Exception(20);
      return 0;
    }
    if (quitAtSecondRequest && requests == 2) {
      std::vector<unsigned char> quit(sizeof(sim::simconnect::Recv), 0);
      Header(quit, sim::simconnect::kRecvQuit);
      queue_.push_back(std::move(quit));
      return 0;
    }
    if (!answers) return 0;
    std::vector<unsigned char> data(sim::simconnect::kDataOffset, 0);
    for (const Datum& datum : definitions_[definition]) {
      if (datum.type == sim::simconnect::kDataTypeString256) {
        std::string text(256, '\0');
        const std::string value = Text(datum.name);
        std::memcpy(text.data(), value.data(), std::min<std::size_t>(value.size(), 255));
        data.insert(data.end(), text.begin(), text.end());
      } else {
        const double value = Number(datum.name);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        data.insert(data.end(), bytes, bytes + sizeof value);
      }
    }
    data.resize(data.size() - std::min<std::size_t>(shortBy, data.size()));
    Header(data, sim::simconnect::kRecvSimObjectData);
    auto* message = reinterpret_cast<sim::simconnect::RecvSimObjectData*>(data.data());
    message->dwRequestID = requestId;
    message->dwDefineID = definition;
    message->dwentrynumber = 1;
    message->dwoutof = 1;
    message->dwDefineCount = static_cast<Dword>(definitions_[definition].size());
    queue_.push_back(std::move(data));
    return 0;
  }

  Hresult Set(Handle handle, Dword definition, Dword unitSize, const void* data) {
    if (handle != this || !definitions_.count(definition) || setFails) return kFail;
    const std::vector<Datum>& datums = definitions_[definition];
    if (unitSize != datums.size() * sizeof(double)) {
      Exception(2);
      return 0;
    }
    ++sets;
    pending_.clear();
    setNames.clear();
    for (std::size_t at = 0; at < datums.size(); ++at) {
      double value = 0;
      std::memcpy(&value, static_cast<const unsigned char*>(data) + at * sizeof value,
                  sizeof value);
      setNames.push_back(datums[at].name);
      if (const std::optional<std::size_t> station = StationOf(datums[at].name, "WEIGHT:")) {
        pending_.push_back({*station, value});
      }
    }
    if (setRaises) Exception(20);
    if (keepsWeights) return 0;
    lagLeft_ = lagReads;
    if (lagLeft_ == 0) Apply();
    return 0;
  }

  Hresult Next(Handle handle, sim::simconnect::Recv** message, Dword* size) {
    if (handle != this || !message || !size || queue_.empty()) return kFail;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    *message = reinterpret_cast<sim::simconnect::Recv*>(current_.data());
    *size = static_cast<Dword>(current_.size());
    return 0;
  }

  // The functions as a table, calling `Current()`.
  static FakeSimConnect*& Current() {
    static FakeSimConnect* current = nullptr;
    return current;
  }

  static sim::simconnect::Api Table() {
    sim::simconnect::Api api{};
    api.Open = [](Handle* handle, const char* name, void*, Dword, void*, Dword) {
      return Current()->Open(handle, name);
    };
    api.Close = [](Handle handle) { return Current()->Close(handle); };
    api.AddToDataDefinition = [](Handle handle, Dword definition, const char* name,
                                 const char* units, Dword type, float, Dword) {
      return Current()->Add(handle, definition, name, units, type);
    };
    api.RequestDataOnSimObject = [](Handle handle, Dword request, Dword definition, Dword, Dword,
                                    Dword, Dword, Dword, Dword) {
      return Current()->Request(handle, request, definition);
    };
    api.SetDataOnSimObject = [](Handle handle, Dword definition, Dword, Dword, Dword, Dword size,
                                void* data) {
      return Current()->Set(handle, definition, size, data);
    };
    api.GetNextDispatch = [](Handle handle, sim::simconnect::Recv** message, Dword* size) {
      return Current()->Next(handle, message, size);
    };
    return api;
  }

 private:
  struct Datum {
    std::string name;
    std::string units;
    Dword type = 0;
  };

  static void Header(std::vector<unsigned char>& message, Dword id) {
    auto* recv = reinterpret_cast<sim::simconnect::Recv*>(message.data());
    recv->dwSize = static_cast<Dword>(message.size());
    recv->dwVersion = 4;
    recv->dwID = id;
  }

  void Exception(Dword exception) {
    std::vector<unsigned char> message(sizeof(sim::simconnect::RecvException), 0);
    Header(message, sim::simconnect::kRecvException);
    reinterpret_cast<sim::simconnect::RecvException*>(message.data())->dwException = exception;
    queue_.push_back(std::move(message));
  }

  // The station (from 0) of "PAYLOAD STATION <what>N", N from 1 up to the count.
  std::optional<std::size_t> StationOf(const std::string& name, const std::string& what) const {
    const std::string prefix = "PAYLOAD STATION " + what;
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string number = name.substr(prefix.size());
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
        number.size() > 4) {
      return std::nullopt;
    }
    const std::size_t station = std::stoul(number);
    if (station < 1 || station > stations.size()) return std::nullopt;
    return station - 1;
  }

  bool Known(const std::string& name) const {
    return name == "PAYLOAD STATION COUNT" || name == "TOTAL WEIGHT" || StationOf(name, "NAME:") ||
           StationOf(name, "WEIGHT:");
  }

  std::string Text(const std::string& name) const {
    const std::optional<std::size_t> station = StationOf(name, "NAME:");
    return station ? stations[*station].name : std::string();
  }

  double Number(const std::string& name) const {
    if (name == "PAYLOAD STATION COUNT") {
      return shownCount.value_or(static_cast<double>(stations.size()));
    }
    if (name == "TOTAL WEIGHT") {
      double total = emptyWeight;
      for (const FakeSimConnectStation& station : stations) total += station.weight;
      return total;
    }
    const std::optional<std::size_t> station = StationOf(name, "WEIGHT:");
    return station ? stations[*station].weight : 0.0;
  }

  void Apply() {
    for (const auto& [station, weight] : pending_) stations[station].weight = weight;
    pending_.clear();
  }

  std::map<Dword, std::vector<Datum>> definitions_;
  std::deque<std::vector<unsigned char>> queue_;
  std::vector<unsigned char> current_;
  std::vector<std::pair<std::size_t, double>> pending_;
  int lagLeft_ = 0;
};

}  // namespace balvestra::testsupport
