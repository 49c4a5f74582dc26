// The end of the FlightGear system test: reads what balvestra-cli --format
// json --send printed, asks FlightGear itself (over its property server on
// the loopback address) for each station's weight, the total weight and the
// CG, and compares both with Balvestra's own figures: to a pound and a tenth
// of an inch. Exit 0 when all agree; each difference is printed.
//
//   balvestra_flightgear_check LOAD.json PORT

#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "http/HttpClient.h"

namespace {

using nlohmann::json;

std::optional<double> Property(balvestra::http::HttpTransport& transport, const std::string& path) {
  balvestra::http::HttpRequest request;
  request.target = "/json" + path;
  const auto outcome = transport.Exchange(request);
  if (!outcome || outcome->status != 200) return std::nullopt;
  const json node = json::parse(outcome->body, nullptr, false);
  if (!node.is_object() || !node.contains("value") || !node["value"].is_number()) {
    return std::nullopt;
  }
  return node["value"].get<double>();
}

int failures = 0;

void Compare(const std::string& what, std::optional<double> value, double expected,
             double tolerance) {
  std::cout << what << ": " << (value ? std::to_string(*value) : "none") << ", Balvestra "
            << expected << "\n";
  if (!value || std::fabs(*value - expected) > tolerance) {
    std::cout << "  DIFFERS (more than " << tolerance << ")\n";
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " LOAD.json PORT\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  std::stringstream text;
  text << file.rdbuf();
  const json load = json::parse(text.str(), nullptr, false);
  if (!load.is_object() || !load.contains("simulator") || !load.contains("stations")) {
    std::cerr << argv[1] << " holds no load with a \"simulator\" object\n";
    return 1;
  }
  balvestra::http::SocketHttpTransport transport("127.0.0.1", std::stoi(argv[2]));
  const json& simulator = load["simulator"];
  if (simulator.value("sent", false) != true) {
    std::cout << "the load was not sent\n";
    return 1;
  }
  double payload = 0;
  for (std::size_t at = 0; at < load["stations"].size(); ++at) {
    const json& station = load["stations"][at];
    const int index = station["index"].get<int>();
    const double weight = station["weight"].get<double>();
    payload += weight;
    const std::string path = "/payload/weight[" + std::to_string(index) + "]/weight-lb";
    Compare("read back " + path, simulator["stations"][at]["weight"].get<double>(), weight, 1.0);
    Compare("FlightGear's " + path, Property(transport, path), weight, 1.0);
  }
  if (payload <= 0) {
    std::cout << "the load weighs nothing: no test\n";
    ++failures;
  }
  const double zfw = load["zfw"].get<double>();
  const double cgInches = -load["cg_arm"].get<double>() * 12.0;
  // cg_arm is printed to a thousandth of a foot: 0.006 in either way.
  Compare("read back total weight", simulator["total_weight"].get<double>(), zfw, 1.0);
  Compare("FlightGear's /fdm/jsbsim/inertia/weight-lbs",
          Property(transport, "/fdm/jsbsim/inertia/weight-lbs"), zfw, 1.0);
  Compare("read back CG (in aft)", -simulator["cg_arm"].get<double>() * 12.0, cgInches, 0.1);
  Compare("FlightGear's /fdm/jsbsim/inertia/cg-x-in",
          Property(transport, "/fdm/jsbsim/inertia/cg-x-in"), cgInches, 0.1);
  std::cout << (failures ? "FAILED: " + std::to_string(failures) + " differences\n"
                         : std::string("all agree\n"));
  return failures ? 1 : 0;
}
