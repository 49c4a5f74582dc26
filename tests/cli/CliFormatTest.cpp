#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliProcess.h"

#ifndef BALVESTRA_SHIPPED_CONFIG
#error "BALVESTRA_SHIPPED_CONFIG must name data/Configs.ini"
#endif

namespace balvestra::cli {
namespace {

using nlohmann::json;
using testsupport::Lines;
using testsupport::ProcessResult;
using testsupport::RunCli;
using testsupport::TempFolder;

// A few hundred passengers of the shipped list, all three classes in use.
ProcessResult ShippedLoad(const std::string& format) {
  return RunCli({"--config", BALVESTRA_SHIPPED_CONFIG, "--aircraft", "Boeing 747-400", "--profile",
                 "Vacation", "--seed", "2024", "--format", format});
}

json ShippedJson() {
  const ProcessResult result = ShippedLoad("json");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return json::parse(result.out);
}

// "1,234 lbs" -> 1234; " lbs" (no digits) -> 0.
long long Pounds(const std::string& caption) {
  std::string digits;
  for (char c : caption) {
    if (c >= '0' && c <= '9') digits += c;
  }
  EXPECT_EQ(caption.substr(caption.size() - 4), " lbs") << caption;
  return digits.empty() ? 0 : std::stoll(digits);
}

// Only a whole number that a double holds exactly becomes a JSON integer: a
// huge negative seat count stays a number, not the least 64-bit integer.
TEST(CliFormatTest, AHugeNegativeSeatCountStaysWhatItWas) {
  TempFolder folder;
  const std::string config = folder
                                 .Write("Configs.ini",
                                        "[Misc]\nNumOfAircraft=1\n[1]\nName=Odd\nFirst=-1e20\n"
                                        "Business=4\nCoach=20\n")
                                 .string();
  const ProcessResult result = RunCli(
      {"--config", config, "--aircraft", "Odd", "--pax", "3", "--seed", "1", "--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("\"seats\": {\n    \"first\": -1e+20,\n    \"business\": 4,"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.find("9223372036854775808"), std::string::npos);
}

TEST(CliFormatTest, JsonTotalsAreTheSumsOfItsRows) {
  const json document = ShippedJson();
  EXPECT_EQ(document.at("aircraft"), "Boeing 747-400");
  EXPECT_EQ(document.at("profile"), "Vacation");
  EXPECT_EQ(document.at("seed"), 2024);
  EXPECT_EQ(document.at("seats"), json::parse(R"({"first":14,"business":52,"coach":350})"));

  const json& passengers = document.at("passengers");
  ASSERT_GT(passengers.size(), 300u);
  long long weight = 0, carryOn = 0, baggage = 0;
  std::map<std::string, long long> perClass;
  for (std::size_t i = 0; i < passengers.size(); ++i) {
    const json& row = passengers[i];
    EXPECT_EQ(row.at("number"), i + 1);
    weight += row.at("weight").get<long long>();
    carryOn += row.at("carry_on").get<long long>();
    baggage += row.at("baggage").get<long long>();
    ++perClass[row.at("class").get<std::string>()];
  }
  const json& occupied = document.at("occupied");
  EXPECT_EQ(occupied.at("first"), perClass["first"]);
  EXPECT_EQ(occupied.at("business"), perClass["business"]);
  EXPECT_EQ(occupied.at("coach"), perClass["coach"]);
  EXPECT_EQ(perClass.size(), 3u) << "only first, business and coach may appear";

  const json& totals = document.at("totals");
  EXPECT_EQ(totals.at("passengers"), passengers.size());
  EXPECT_EQ(totals.at("passenger_weight"), weight);
  EXPECT_EQ(totals.at("carry_on"), carryOn);
  EXPECT_EQ(totals.at("baggage"), baggage);
  EXPECT_EQ(totals.at("cabin_payload"), weight + carryOn);
  const long long total = weight + carryOn + baggage;
  EXPECT_EQ(totals.at("total_payload"), total);
  EXPECT_DOUBLE_EQ(totals.at("total_payload_kg").get<double>(),
                   std::round(static_cast<double>(total) * 0.45359237 * 100.0) / 100.0);
  EXPECT_EQ(document.at("station_load"),
            "station_load.0=" + std::to_string(total) + ".000, 0.000, 0.000, 0.000");
}

TEST(CliFormatTest, CsvRowsEqualJsonPassengers) {
  const json document = ShippedJson();
  const ProcessResult csv = ShippedLoad("csv");
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  std::vector<std::string> expected{"passenger,class,weight_lbs,carry_on_lbs,baggage_lbs"};
  for (const json& row : document.at("passengers")) {
    expected.push_back(std::to_string(row.at("number").get<int>()) + "," +
                       row.at("class").get<std::string>() + "," +
                       std::to_string(row.at("weight").get<int>()) + "," +
                       std::to_string(row.at("carry_on").get<int>()) + "," +
                       std::to_string(row.at("baggage").get<int>()));
  }
  EXPECT_EQ(Lines(csv.out), expected);
}

TEST(CliFormatTest, CsvInKilogramsSaysSoInItsColumns) {
  const json document = ShippedJson();
  const ProcessResult csv =
      RunCli({"--config", BALVESTRA_SHIPPED_CONFIG, "--aircraft", "Boeing 747-400", "--profile",
              "Vacation", "--seed", "2024", "--format", "csv", "--units", "kg"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  const std::vector<std::string> lines = Lines(csv.out);
  ASSERT_EQ(lines.size(), document.at("passengers").size() + 1);
  EXPECT_EQ(lines[0], "passenger,class,weight_kg,carry_on_kg,baggage_kg");
  const json& first = document.at("passengers")[0];
  const auto kg = [](const json& pounds) {
    return std::round(pounds.get<double>() * 0.45359237 * 100.0) / 100.0;
  };
  std::vector<double> fields;
  std::string rest = lines[1].substr(lines[1].find(',', lines[1].find(',') + 1) + 1);
  for (std::size_t at = 0; at != std::string::npos;) {
    const std::size_t next = rest.find(',', at);
    fields.push_back(std::stod(rest.substr(at, next - at)));
    at = next == std::string::npos ? next : next + 1;
  }
  EXPECT_EQ(fields, (std::vector<double>{kg(first.at("weight")), kg(first.at("carry_on")),
                                         kg(first.at("baggage"))}))
      << lines[1];
}

TEST(CliFormatTest, JsonSaysItsUnitsFirstAndGivesTheLimits) {
  for (const char* units : {"lbs", "kg"}) {
    const ProcessResult result =
        RunCli({"--config", BALVESTRA_SHIPPED_CONFIG, "--aircraft", "Example Jet (station plan)",
                "--seed", "3", "--format", "json", "--units", units});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.rfind(std::string("{\n  \"units\": \"") + units + "\",\n", 0), 0u)
        << result.out.substr(0, 40);
    const json document = json::parse(result.out);
    const json& limits = document.at("limits");
    const double scale = std::string(units) == "kg" ? 0.45359237 : 1.0;
    EXPECT_NEAR(limits.at("max_zfw").get<double>(), 137500 * scale, 0.005) << limits;
    EXPECT_NEAR(limits.at("max_payload").get<double>(), 44000 * scale, 0.005) << limits;
    EXPECT_EQ(nlohmann::ordered_json::parse(result.out)["limits"]["cg_limits"].dump(),
              R"({"forward":15,"aft":40})");
    EXPECT_TRUE(document.at("station_load").is_null());
    for (const json& station : document.at("stations")) {
      EXPECT_TRUE(station.at("name").is_string());
      EXPECT_TRUE(station.at("arm").is_number());
      EXPECT_TRUE(station.at("max").is_null() || station.at("max").is_number());
    }
  }
}

TEST(CliFormatTest, TextTotalsAgreeWithJsonAndTheStationLine) {
  const json document = ShippedJson();
  const json& totals = document.at("totals");
  const ProcessResult text = ShippedLoad("text");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const std::vector<std::string> lines = Lines(text.out);
  ASSERT_GE(lines.size(), 9u);

  const std::size_t rows = document.at("passengers").size();
  EXPECT_EQ(lines.at(0), "seed 2024");
  for (std::size_t i = 1; i <= rows; ++i) {
    EXPECT_EQ(lines.at(i).rfind("Passenger # ", 0), 0u) << lines.at(i);
  }
  // Last lines: six totals, an empty line, the station_load line.
  const std::size_t t = lines.size() - 8;
  EXPECT_EQ(lines.at(t), "Passengers: " + std::to_string(rows));
  const long long weight = Pounds(lines.at(t + 1).substr(std::string("Passenger Weight:").size()));
  const long long carryOn = Pounds(lines.at(t + 2).substr(std::string("Carry-On Weight:").size()));
  const long long cabin = Pounds(lines.at(t + 3).substr(std::string("Cabin Payload Wt:").size()));
  const long long baggage = Pounds(lines.at(t + 4).substr(std::string("Baggage Weight:").size()));
  const long long total = Pounds(lines.at(t + 5).substr(std::string("Total Payload Wt:").size()));
  EXPECT_EQ(weight, totals.at("passenger_weight"));
  EXPECT_EQ(carryOn, totals.at("carry_on"));
  EXPECT_EQ(baggage, totals.at("baggage"));
  EXPECT_EQ(cabin, weight + carryOn);
  EXPECT_EQ(total, weight + carryOn + baggage);
  EXPECT_NE(lines.at(t + 5).find(','), std::string::npos) << "thousands are grouped";
  EXPECT_EQ(lines.at(t + 6), "");
  EXPECT_EQ(lines.at(t + 7), "station_load.0=" + std::to_string(weight + carryOn + baggage) +
                                 ".000, 0.000, 0.000, 0.000");

  const std::string occupied =
      "Seats Occupied:\nFirst: " + std::to_string(document["occupied"]["first"].get<int>()) +
      "\nBusiness: " + std::to_string(document["occupied"]["business"].get<int>()) +
      "\nCoach: " + std::to_string(document["occupied"]["coach"].get<int>()) + "\n";
  EXPECT_NE(text.out.find(occupied), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find('\r'), std::string::npos) << "lines end in LF only";
}

}  // namespace
}  // namespace balvestra::cli
