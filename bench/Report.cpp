// Reads the JSON output of the benchmark programs and prints every figure
// beside its floor, as a ratio, against its goal.
//
//   balvestra_bench_report FILE... where a FILE may be given as label=FILE

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The median of one benchmark: wall time in milliseconds, and its counters.
struct Median {
  double ms = 0;
  std::map<std::string, double> counters;
};

double ToMilliseconds(double value, const std::string& unit) {
  if (unit == "ns") return value / 1e6;
  if (unit == "us") return value / 1e3;
  if (unit == "s") return value * 1e3;
  return value;
}

// Medians by run name (without the "/iterations:N/manual_time" decorations).
// Errors are listed, so that a figure that could not be measured says why.
struct Results {
  std::map<std::string, Median> medians;
  std::vector<std::string> errors;
};

std::string BaseName(std::string name) {
  for (const char* decoration : {"/iterations:", "/manual_time", "/real_time"}) {
    const std::size_t at = name.find(decoration);
    if (at != std::string::npos) name.erase(at);
  }
  return name;
}

// `argument` is a path, or label=path: then the names are read as label=name.
bool Load(std::string argument, Results& results) {
  std::string label;
  if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
    label = argument.substr(0, equals + 1);
    argument.erase(0, equals + 1);
  }
  const std::string& path = argument;
  std::ifstream in(path);
  if (!in) {
    results.errors.push_back("cannot read " + path);
    return false;
  }
  // A counter that is 0 in every repetition has a NaN spread, which the
  // benchmark library writes as a bare NaN: not JSON.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  static const std::regex kNotANumber(R"((:\s*)-?(nan|NaN|inf|Infinity)\b)");
  const json document =
      json::parse(std::regex_replace(text, kNotANumber, "$1null"), nullptr, false);
  if (document.is_discarded() || !document.contains("benchmarks")) {
    results.errors.push_back("not benchmark output: " + path);
    return false;
  }
  for (const json& run : document["benchmarks"]) {
    const std::string name = label + BaseName(run.value("run_name", run.value("name", "")));
    if (run.value("error_occurred", false)) {
      results.errors.push_back(name + ": " + run.value("error_message", "failed"));
      continue;
    }
    if (run.value("aggregate_name", "") != "median") continue;
    Median median;
    median.ms = ToMilliseconds(run.value("real_time", 0.0), run.value("time_unit", "ns"));
    for (const auto& [key, value] : run.items()) {
      if (key.find("_kb") != std::string::npos && value.is_number()) {
        median.counters[key] = value.get<double>();
      }
    }
    results.medians[name] = median;
  }
  return true;
}

enum class Kind { Time, Memory };

struct Figure {
  std::string title;
  std::string value;  // benchmark names
  std::string floor;
  Kind kind = Kind::Time;
  std::optional<double> goal;  // the highest ratio allowed; none: shown for information
};

std::optional<double> Measure(const Results& results, const std::string& name, Kind kind) {
  const auto found = results.medians.find(name);
  if (found == results.medians.end()) return std::nullopt;
  if (kind == Kind::Time) return found->second.ms;
  const auto counter = found->second.counters.find("peak_rss_kb");
  if (counter == found->second.counters.end()) return std::nullopt;
  return counter->second / 1024.0;
}

std::string Amount(std::optional<double> value, Kind kind) {
  if (!value) return "-";
  char text[32];
  const char* format = kind == Kind::Memory ? "%.1f MB" : *value < 1 ? "%.3f ms" : "%.2f ms";
  std::snprintf(text, sizeof text, format, *value);
  return text;
}

// The cheaper of two floors, as "a|b".
std::optional<double> FloorOf(const Results& results, const std::string& names, Kind kind) {
  const std::size_t bar = names.find('|');
  if (bar == std::string::npos) return Measure(results, names, kind);
  const auto first = Measure(results, names.substr(0, bar), kind);
  const auto second = Measure(results, names.substr(bar + 1), kind);
  if (first && second) return std::min(*first, *second);
  return first ? first : second;
}

}  // namespace

int main(int argc, char** argv) {
  Results results;
  for (int i = 1; i < argc; ++i) Load(argv[i], results);

  const std::vector<Figure> figures = {
      {"configuration, 1,000 aircraft", "BM_ListAndChooseLast/1000", "BM_ReadAndParseOnce/1000",
       Kind::Time, std::nullopt},
      {"configuration, 10,000 aircraft", "BM_ListAndChooseLast/10000", "BM_ReadAndParseOnce/10000",
       Kind::Time, 3.0},
      {"configuration, 10,000 vs 1,000 aircraft", "BM_ListAndChooseLast/10000",
       "BM_ListAndChooseLast/1000", Kind::Time, 12.0},
      {"configuration, 10,000 aircraft, warm memory", "warm=BM_ListAndChooseLast/10000",
       "warm=BM_ReadAndParseOnce/10000", Kind::Time, std::nullopt},
      {"configuration, 10,000 vs 1,000, warm memory", "warm=BM_ListAndChooseLast/10000",
       "warm=BM_ListAndChooseLast/1000", Kind::Time, std::nullopt},
      {"generation, 1,000 passengers", "BM_GenerateIntoMainWindow",
       "BM_FloorAppendEach|BM_FloorAppendAll", Kind::Time, 2.0},
      {"load sheet, 1,000 passengers over 50 stations", "BM_PlanAndSheet",
       "BM_GenerateIntoMainWindow", Kind::Time, 0.05},
      {"load sheet with fuel, 1,000 passengers, 50 stations", "BM_PlanAndSheetWithFuel",
       "BM_GenerateIntoMainWindow", Kind::Time, 0.05},
      {"load sheet with fuel and envelope, 1,000 pax, 50 st.",
       "BM_PlanAndSheetWithFuelAndEnvelope", "BM_GenerateIntoMainWindow", Kind::Time, 0.05},
      {"--stations-from, the largest corpus file", "BM_StationsFrom", "BM_ReadAircraftFile",
       Kind::Time, 2.0},
      {"--stations-from vs the seam's read of the bytes", "BM_StationsFrom", "BM_FileRead",
       Kind::Time, std::nullopt},
      {"--stations-from vs a bare std::ifstream read", "BM_StationsFrom", "BM_PlainRead",
       Kind::Time, std::nullopt},
      {"load sheet window refreshed, 50 stations", "BM_ShowLoadSheet", "BM_GenerateIntoMainWindow",
       Kind::Time, std::nullopt},
      {"start-up, shipped Configs.ini", "Start/form1_shipped", "Start/bare", Kind::Time, 1.3},
      {"start-up, 10,000 aircraft", "Start/form1_fleet10000", "Start/bare", Kind::Time, 1.6},
      {"peak memory, shipped Configs.ini", "Start/form1_shipped", "Start/bare", Kind::Memory, 1.3},
      {"peak memory, 10,000 aircraft", "Start/form1_fleet10000", "Start/bare", Kind::Memory, 1.3},
      {"start-up, 10,000 aircraft vs bare reading them", "Start/form1_fleet10000",
       "Start/bare_fleet10000", Kind::Time, std::nullopt},
      {"peak memory, 10,000 aircraft vs bare reading them", "Start/form1_fleet10000",
       "Start/bare_fleet10000", Kind::Memory, std::nullopt},
      {"balvestra-cli --pdf vs the same run without it", "Cli/sheet_pdf", "Cli/sheet", Kind::Time,
       3.0},
      {"FlightGear send + read-back vs one round trip", "BM_SendFiftyStations", "BM_BareRoundTrip",
       Kind::Time, 2.0},
      {"FlightGear send + read-back vs its bare exchanges", "BM_SendFiftyStations",
       "BM_BareExchanges", Kind::Time, std::nullopt},
      {"X-Plane 12 send + read-back vs one round trip", "BM_XPlane12SendFiftyStations",
       "BM_XPlane12BareRoundTrip", Kind::Time, std::nullopt},
      {"X-Plane 11 send + read-back vs one RREF answer", "BM_XPlane11SendNineStations",
       "BM_XPlane11BareRoundTrip", Kind::Time, std::nullopt},
      {"SimConnect send + read-back vs one data request", "BM_SimConnectSendFiftyStations",
       "BM_SimConnectBareRoundTrip", Kind::Time, std::nullopt},
      {"balvestra itself until idle, shipped", "StartIdle/balvestra_shipped", "StartIdle/bare",
       Kind::Time, std::nullopt},
      {"balvestra itself until idle, 10,000 aircraft", "StartIdle/balvestra_fleet10000",
       "StartIdle/bare", Kind::Time, std::nullopt},
  };

  std::printf("%-50s %12s %12s %8s %7s  %s\n", "figure", "value", "floor", "ratio", "goal",
              "result");
  int goals = 0;
  int met = 0;
  int unmeasured = 0;
  for (const Figure& figure : figures) {
    const auto value = Measure(results, figure.value, figure.kind);
    const auto floor = FloorOf(results, figure.floor, figure.kind);
    std::string ratio = "-";
    std::string goal = "-";
    std::string verdict = "info";
    if (figure.goal) {
      ++goals;
      char text[16];
      std::snprintf(text, sizeof text, *figure.goal < 1 ? "<=%.2f" : "<=%.1f", *figure.goal);
      goal = text;
    }
    if (value && floor && *floor > 0) {
      const double r = *value / *floor;
      char text[16];
      std::snprintf(text, sizeof text, r < 0.1 ? "%.4fx" : "%.2fx", r);
      ratio = text;
      if (figure.goal) {
        const bool ok = r <= *figure.goal;
        met += ok ? 1 : 0;
        verdict = ok ? "met" : "MISSED";
      }
    } else {
      verdict = "not measured";
      ++unmeasured;
    }
    std::printf("%-50s %12s %12s %8s %7s  %s\n", figure.title.c_str(),
                Amount(value, figure.kind).c_str(), Amount(floor, figure.kind).c_str(),
                ratio.c_str(), goal.c_str(), verdict.c_str());
  }
  std::printf("\n%d of %d goals met (medians of the repetitions).\n", met, goals);
  for (const std::string& error : results.errors) std::printf("error: %s\n", error.c_str());
  return unmeasured > 0 || !results.errors.empty() ? 1 : 0;
}
