#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "ConfigFixture.h"
#include "app/RunCaptions.h"
#include "generation/GenerationRun.h"
#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"
#include "tools/EntryLine.h"

namespace balvestra::cli {
namespace {

using nlohmann::json;
using testsupport::ConfigText;
using testsupport::Lines;
using testsupport::ProcessResult;
using testsupport::RunCli;
using testsupport::TempFolder;

class CliLoadTest : public ::testing::Test {
 protected:
  // "Test Jet" holds 100 passengers, so the profiles' counts are easy to read.
  CliLoadTest()
      : config_(folder_.Write("Configs.ini", ConfigText({{"Test Jet", "4", "16", "80"}}))) {}

  ProcessResult Load(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--config", config_.string(), "--aircraft", "Test Jet"});
    return RunCli(args);
  }

  TempFolder folder_;
  std::filesystem::path config_;
};

TEST_F(CliLoadTest, SameSeedGivesByteIdenticalOutputAndAnotherSeedDiffers) {
  for (const std::string format : {"text", "csv", "json"}) {
    SCOPED_TRACE(format);
    const ProcessResult first = Load({"--seed", "42", "--format", format});
    const ProcessResult again = Load({"--seed", "42", "--format", format});
    const ProcessResult other = Load({"--seed", "43", "--format", format});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
  }
}

TEST_F(CliLoadTest, ClockSeedIsReportedAndRepeatsTheLoad) {
  const ProcessResult text = Load({});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const std::string seedLine = Lines(text.out).at(0);
  ASSERT_EQ(seedLine.rfind("seed ", 0), 0u) << seedLine;
  EXPECT_EQ(Load({"--seed", seedLine.substr(5)}).out, text.out);

  const ProcessResult document = Load({"--format", "json"});
  ASSERT_EQ(document.exitCode, 0) << document.err;
  const auto seed = json::parse(document.out).at("seed").get<std::uint64_t>();
  EXPECT_EQ(Load({"--format", "json", "--seed", std::to_string(seed)}).out, document.out);

  // Every JSON reader holds a whole number below 2^53 exactly.
  for (int run = 0; run < 20; ++run) {
    const ProcessResult again = Load({"--format", "json"});
    EXPECT_LT(json::parse(again.out).at("seed").get<std::uint64_t>(), std::uint64_t{1} << 53);
  }

  // csv has no seed field: the clock seed goes to stderr instead.
  const ProcessResult csv = Load({"--format", "csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  ASSERT_EQ(csv.err.rfind("seed ", 0), 0u) << csv.err;
  const std::string csvSeed = csv.err.substr(5, csv.err.size() - 6);
  const ProcessResult repeated = Load({"--format", "csv", "--seed", csvSeed});
  EXPECT_EQ(repeated.out, csv.out);
  EXPECT_EQ(repeated.err, "");
}

// Splits the text output into its blocks; the distribution has empty lines of
// its own, so its eleven lines are taken by count.
struct TextBlocks {
  std::string seedLine;
  std::vector<std::string> manifest;
  std::vector<std::string> distribution;
  std::vector<std::string> totals;
  std::string entryLine;
};

TextBlocks SplitText(const std::string& text, std::size_t manifestLines) {
  const std::vector<std::string> lines = Lines(text);
  constexpr std::size_t kDistributionLines = 11;
  constexpr std::size_t kTotalLines = 6;
  const std::size_t expected = 1 + manifestLines + 1 + kDistributionLines + 1 + kTotalLines + 2;
  EXPECT_EQ(lines.size(), expected) << text;
  if (lines.size() != expected) return {};
  TextBlocks blocks;
  auto at = lines.begin();
  blocks.seedLine = *at++;
  blocks.manifest.assign(at, at + static_cast<long>(manifestLines));
  at += static_cast<long>(manifestLines);
  EXPECT_EQ(*at++, "");
  blocks.distribution.assign(at, at + kDistributionLines);
  at += kDistributionLines;
  EXPECT_EQ(*at++, "");
  blocks.totals.assign(at, at + kTotalLines);
  at += kTotalLines;
  EXPECT_EQ(*at++, "");
  blocks.entryLine = *at;
  return blocks;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
  return joined;
}

// The same aircraft, profile, count and seed in the window's own run must give
// what the command line printed.
TEST_F(CliLoadTest, SeededLoadEqualsTheInProcessRun) {
  constexpr std::uint64_t kSeed = 987654321;
  struct Case {
    std::string profile;
    std::string pax;
  };
  for (const Case& c : std::vector<Case>{{"Random", ""},
                                         {"Weekend", ""},
                                         {"Vacation", ""},
                                         {"Business", ""},
                                         {"Weekend", "37"}}) {
    SCOPED_TRACE(c.profile + " pax '" + c.pax + "'");
    LoadState state;
    state.FirstSeats = "4";
    state.BusinessSeats = "16";
    state.CoachSeats = "80";
    Mt64RandomSource random([] { return kSeed; });
    const GenerationRequest request{c.pax, "100", ProfileFromName(c.profile)};
    const GenerationResult run = Generate(state, request, random);
    ASSERT_EQ(run.outcome, RunOutcome::Placed);
    ASSERT_FALSE(run.manifest.empty());

    std::vector<std::string> args{"--seed", std::to_string(kSeed), "--profile", c.profile};
    if (!c.pax.empty()) args.insert(args.end(), {"--pax", c.pax});
    const ProcessResult cli = Load(args);
    ASSERT_EQ(cli.exitCode, 0) << cli.err;

    const TextBlocks blocks = SplitText(cli.out, run.manifest.size());
    EXPECT_EQ(blocks.seedLine, "seed " + std::to_string(kSeed));
    EXPECT_EQ(blocks.manifest, run.manifest);
    const RunCaptions captions = CaptionsOf(run, request, state, "Test Jet");
    EXPECT_EQ(JoinCrLf(blocks.distribution), captions.distribution);
    EXPECT_EQ(blocks.totals, (std::vector<std::string>{
                                 "Passengers: " + captions.passengers,
                                 "Passenger Weight: " + captions.totals.passengerWeight,
                                 "Carry-On Weight: " + captions.totals.carryOn,
                                 "Cabin Payload Wt: " + captions.totals.cabinPayload,
                                 "Baggage Weight: " + captions.totals.baggage,
                                 "Total Payload Wt: " + captions.totals.totalPayload,
                             }));
    EXPECT_EQ(blocks.entryLine, EntryLine(state));
  }
}

TEST_F(CliLoadTest, TypedCountIsTakenAsTypedIntoSpecificPax) {
  const ProcessResult half = Load({"--seed", "5", "--pax", "2.5"});
  ASSERT_EQ(half.exitCode, 0) << half.err;
  EXPECT_EQ(SplitText(half.out, 2).totals.at(0), "Passengers: 2.5");
  const json halfDocument =
      json::parse(Load({"--seed", "5", "--pax", "2.5", "--format", "json"}).out);
  EXPECT_EQ(halfDocument.at("passengers").size(), 2u);
  EXPECT_EQ(halfDocument.at("totals").at("passengers"), 2);

  // Nobody placed: the totals say 0, as in the window.
  const ProcessResult none = Load({"--seed", "5", "--pax", "0"});
  ASSERT_EQ(none.exitCode, 0) << none.err;
  const TextBlocks empty = SplitText(none.out, 0);
  EXPECT_EQ(empty.totals.at(1), "Passenger Weight: 0 lbs");
  EXPECT_EQ(empty.totals.at(5), "Total Payload Wt: 0 lbs");
  EXPECT_EQ(empty.entryLine, "station_load.0=0.000, 0.000, 0.000, 0.000");
  EXPECT_EQ(Load({"--seed", "5", "--pax", "0", "--format", "csv"}).out,
            "passenger,class,weight_lbs,carry_on_lbs,baggage_lbs\n");
}

TEST_F(CliLoadTest, StationIndexGoesIntoTheEntryLine) {
  const json document = json::parse(Load({"--seed", "8", "--format", "json"}).out);
  const json station = json::parse(Load({"--seed", "8", "--station", "7", "--format", "json"}).out);
  const std::string line = document.at("station_load");
  ASSERT_EQ(line.rfind("station_load.0=", 0), 0u) << line;
  EXPECT_EQ(station.at("station_load"), "station_load.7=" + line.substr(15));
}

TEST_F(CliLoadTest, ProfileShapesCountAndWeights) {
  const json business = json::parse(
      Load({"--seed", "11", "--profile", "Business", "--pax", "40", "--format", "json"}).out);
  EXPECT_EQ(business.at("profile"), "Business");
  ASSERT_EQ(business.at("passengers").size(), 40u);
  for (const json& passenger : business.at("passengers")) {
    EXPECT_GE(passenger.at("weight"), 150);
    EXPECT_LE(passenger.at("weight"), 199);
  }

  // Without a typed count the profile's own rule decides: 90..99 of 100 seats.
  const json vacation =
      json::parse(Load({"--seed", "11", "--profile", "Vacation", "--format", "json"}).out);
  EXPECT_GE(vacation.at("passengers").size(), 90u);
  EXPECT_LE(vacation.at("passengers").size(), 99u);

  EXPECT_EQ(json::parse(Load({"--seed", "11", "--format", "json"}).out).at("profile"), "Random");
}

TEST_F(CliLoadTest, ProfileNamesMatchInAnyCase) {
  const ProcessResult asNamed = Load({"--seed", "11", "--profile", "Vacation", "--format", "json"});
  ASSERT_EQ(asNamed.exitCode, 0) << asNamed.err;
  for (const char* typed : {"vacation", "VACATION", "vAcAtIoN"}) {
    SCOPED_TRACE(typed);
    const ProcessResult result = Load({"--seed", "11", "--profile", typed, "--format", "json"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, asNamed.out) << "the profile's own name in the output";
  }
}

}  // namespace
}  // namespace balvestra::cli
