// The corpus of real aircraft files in tests/data/aircraft: for each, the plan
// written by hand from reading the file (expected.json) against the guess,
// and the load sheet's ZFW and CG against what the written file gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PlanFixture.h"
#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/StationsGuess.h"
#include "aircraftfile/StationsPatch.h"
#include "app/SheetWrites.h"
#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/StationPlan.h"

namespace balvestra {
namespace {

using Json = nlohmann::json;
using testsupport::LookupIn;

const std::filesystem::path kCorpus = BALVESTRA_AIRCRAFT_CORPUS;

std::vector<std::string> CorpusFolders() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
    if (entry.is_directory() && std::filesystem::exists(entry.path() / "expected.json")) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Json::parse(in);
}

std::optional<double> Optional(const Json& value) {
  if (value.is_null()) return std::nullopt;
  return value.get<double>();
}

// The seats the aircraft's Configs.ini section gives, from the stations of
// the expected plan: a cabin whose seats the file does not state counts 10,
// premium economy counts as Business unless there is a Business cabin; a
// station the file lists more than once is not in the plan.
PerClass<int> SectionSeats(const Json& expected, const AircraftFile& file) {
  bool business = false;
  for (const Json& station : expected.at("stations")) {
    business = business || station.at("carries") == "business";
  }
  PerClass<int> seats;
  for (const Json& station : expected.at("stations")) {
    const std::string carries = station.at("carries");
    if (carries == "fixed" || carries == "baggage" || carries == "cargo") continue;
    if (file.CountOf(station.at("index")) > 1) continue;
    const int count = station.at("seats").is_null() ? 10 : station.at("seats").get<int>();
    if (carries == "first") {
      seats.first += count;
    } else if (carries == "business" || (carries == "premium" && !business)) {
      seats.business += count;
    } else {
      seats.coach += count;
    }
  }
  return seats;
}

bool Carries(const PlannedStation& station, const std::string& expected) {
  if (expected == "fixed") return station.fixed;
  if (expected == "baggage" || expected == "cargo") {
    return (station.baggage || station.cargo) && station.Seats() == 0;
  }
  if (expected == "passengers") return station.Seats() > 0 && !station.baggage && !station.cargo;
  return station.CarriesKind() == expected;
}

struct Corpus {
  Json expected;
  AircraftFile file;
};

Corpus Load(const std::string& folder) {
  Corpus corpus;
  corpus.expected = ReadJson(kCorpus / folder / "expected.json");
  const std::string name = corpus.expected.at("file");
  Result<AircraftFile> file = ReadAircraftFile(kCorpus / folder / name, SystemFileSystem());
  EXPECT_TRUE(file) << file.message();
  if (file) corpus.file = std::move(*file);
  return corpus;
}

class CorpusTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusTest, TheGuessGivesThePlanWrittenByHand) {
  const Corpus corpus = Load(GetParam());
  const Json& expected = corpus.expected;
  const Result<StationsGuess> guessed =
      GuessStations(corpus.file, SectionSeats(expected, corpus.file));
  ASSERT_TRUE(guessed) << guessed.message();
  const StationsGuess& guess = *guessed;
  // Every station of the file is in the plan, but for one the file lists
  // more than once: which of its lines the simulator takes is not known,
  // and the load is never written into it, so the plan leaves it out and
  // says so.
  std::size_t twice = 0;
  for (const Json& want : expected.at("stations")) {
    twice += corpus.file.CountOf(want.at("index")) > 1 ? 1 : 0;
  }
  ASSERT_EQ(guess.stations.size(), expected.at("stations").size() - twice) << BlockText(guess);
  for (const Json& want : expected.at("stations")) {
    const int index = want.at("index");
    SCOPED_TRACE("station_load." + std::to_string(index) + " " + want.value("why", ""));
    if (const int lines = corpus.file.CountOf(index); lines > 1) {
      EXPECT_NE(std::find(guess.notes.begin(), guess.notes.end(),
                          "station_load." + std::to_string(index) +
                              ": left out (the file lists it " + std::to_string(lines) + " times)"),
                guess.notes.end());
      continue;
    }
    const auto planned =
        std::find_if(guess.stations.begin(), guess.stations.end(),
                     [index](const PlannedStation& s) { return s.index == index; });
    ASSERT_NE(planned, guess.stations.end());
    EXPECT_EQ(planned->name, want.at("name"));
    EXPECT_EQ(planned->typeCode, want.at("type_code").is_null()
                                     ? std::nullopt
                                     : std::optional<int>(want.at("type_code").get<int>()));
    EXPECT_DOUBLE_EQ(planned->weight, want.at("weight_lbs").get<double>());
    EXPECT_DOUBLE_EQ(planned->longitudinal, want.at("arm_ft").get<double>());
    EXPECT_TRUE(Carries(*planned, want.at("carries")))
        << planned->Carries() << " (" << planned->CarriesKind() << ") for " << want.at("carries");
    if (!want.at("seats").is_null()) {
      EXPECT_EQ(planned->Seats(), want.at("seats").get<int>());
    }
    const std::optional<double> max = Optional(want.at("max_lbs"));
    EXPECT_EQ(planned->maxPounds ? std::optional<double>(*planned->maxPounds) : std::nullopt, max);
  }
  const GuessedFigures& figures = guess.figures;
  EXPECT_EQ(figures.emptyWeight, Optional(expected.at("empty_weight_lbs")));
  EXPECT_EQ(figures.emptyArm, Optional(expected.at("empty_cg_arm_ft")));
  EXPECT_EQ(figures.maxGrossWeight, Optional(expected.at("max_gross_weight_lbs")));
  EXPECT_EQ(figures.maxZfw, Optional(expected.at("max_zfw_lbs")));
  const std::optional<double> mac = Optional(expected.at("mac_ft"));
  ASSERT_EQ(figures.macChord.has_value(), mac.has_value());
  if (mac) {
    EXPECT_NEAR(*figures.macChord, *mac, 0.01);
  }
  const Json& limits = expected.at("cg_limits_percent_mac");
  if (limits.is_null()) {
    EXPECT_FALSE(figures.cgForwardLimit);
  } else {
    EXPECT_EQ(figures.cgForwardLimit, limits.at(0).get<double>());
    EXPECT_EQ(figures.cgAftLimit, limits.at(1).get<double>());
  }
}

// The keys of the block as the aircraft's section would hold them.
std::map<std::string, std::string, std::less<>> BlockKeys(const StationsGuess& guess) {
  std::map<std::string, std::string, std::less<>> keys;
  for (const std::string& line : guess.lines) {
    if (line.starts_with(";")) continue;
    const std::size_t equals = line.find('=');
    keys.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  return keys;
}

// For a full and an empty load, the sheet's ZFW and CG are what the file
// written with the load gives: its empty weight at its CG plus every station.
TEST_P(CorpusTest, TheSheetsZfwAndCgAreThoseOfTheWrittenFile) {
  const Corpus corpus = Load(GetParam());
  const Result<StationsGuess> guessed =
      GuessStations(corpus.file, SectionSeats(corpus.expected, corpus.file));
  ASSERT_TRUE(guessed) << guessed.message();
  const StationsGuess& guess = *guessed;
  const FileFigures& file = corpus.file.figures;
  if (!file.emptyWeight || !file.emptyArm) GTEST_SKIP() << "the file states no empty weight";
  for (const FileStation& station : corpus.file.stations) {
    if (corpus.file.CountOf(station.index) > 1) {
      GTEST_SKIP() << "the file lists station_load." << station.index
                   << " more than once: what the simulator weighs is not known";
    }
  }
  const auto keys = BlockKeys(guess);
  const PerClass<int> seats = guess.seats.value_or(PerClass<int>{});
  const PlanReading reading =
      ReadStationPlan(GetParam(), seats.Map([](int n) { return static_cast<double>(n); }),
                      LookupIn(keys));
  ASSERT_TRUE(reading.problems.empty()) << reading.problems.front() << "\n" << BlockText(guess);
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "empty");
    SheetLoad load{"Random", {}, "station_load.0=0.000, 0.000, 0.000, 0.000"};
    if (full) {
      for (const SeatClass seatClass : kSeatClasses) {
        for (int i = 0; i < seats[seatClass]; ++i) {
          load.passengers.push_back({seatClass, 185, 15, 44});
        }
      }
    }
    Mt64RandomSource draws([] { return std::uint64_t{21}; });
    const LoadSheet sheet = ComputeLoadSheet(reading, load, draws);
    ASSERT_TRUE(sheet.problems.empty()) << sheet.problems.front();
    ASSERT_TRUE(sheet.zfw && sheet.cgArm);
    const Result<StationsPatch> patch = PatchStations(corpus.file, SheetWrites(sheet));
    ASSERT_TRUE(patch) << patch.message();

    const AircraftFile written = ParseAircraftFile(patch->bytes);
    double weight = *file.emptyWeight;
    double moment = *file.emptyWeight * *file.emptyArm;
    for (const FileStation& station : written.stations) {
      weight += station.line.weight;
      moment += station.line.weight * station.line.longitudinal;
    }
    EXPECT_NEAR(*sheet.zfw, weight, 0.5);
    EXPECT_NEAR(*sheet.cgArm, moment / weight, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Aircraft, CorpusTest, ::testing::ValuesIn(CorpusFolders()),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                           std::string name = row.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace balvestra
