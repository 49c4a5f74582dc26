#include "config/Catalogue.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigLookup.h"
#include "config/ConfigMessages.h"
#include "core/Conversions.h"
#include "core/Utf8.h"

namespace balvestra {
namespace {

constexpr std::string_view kMiscSection = "Misc";
constexpr std::string_view kCountKey = "NumOfAircraft";

// The seat keys of an aircraft section, in the order they are read.
constexpr std::pair<ClassCode, std::string_view> kSeatKeys[] = {
    {ClassCode::First, "First"}, {ClassCode::Business, "Business"}, {ClassCode::Coach, "Coach"}};

// The aircraft sections a count covers: sections 1, 2, ... while the section
// number is at most the count, held in single precision.
struct CoveredSections {
  int count = 0;
  bool capped = false;  // the file asks for more than kMaxListedAircraft
};

CoveredSections SectionsCoveredBy(double requested) {
  if (!(requested >= 1)) return {};
  // Checked in double first: a count beyond single precision must not be converted.
  if (requested > kMaxListedAircraft + 1) return {kMaxListedAircraft, true};
  const int covered = static_cast<int>(std::floor(static_cast<float>(requested)));
  if (covered > kMaxListedAircraft) return {kMaxListedAircraft, true};
  return {covered, false};
}

AircraftCountProblem DiagnoseCount(IniReader& reader) {
  switch (reader.State()) {
    case IniFileState::Missing:
      return AircraftCountProblem::FileMissing;
    case IniFileState::Unreadable:
      return AircraftCountProblem::FileUnreadable;
    case IniFileState::Readable:
      break;
  }
  if (!reader.Find(kMiscSection, kCountKey)) return AircraftCountProblem::KeyMissing;
  return AircraftCountProblem::NotANumber;
}

// [Misc] NumOfAircraft as read, and the sections it covers.
struct CountLookup {
  bool ended = false;                       // the value could not be read
  std::optional<CoveredSections> sections;  // nothing when the count is unusable
  std::string text;                         // the value as read
  std::string problem;                      // why it is unusable
};

CountLookup LookUpAircraftCount(IniReader& reader) {
  CountLookup result;
  std::optional<std::string> value = ReadConfig(reader, kMiscSection, kCountKey);
  if (!value) {
    result.ended = true;
    return result;
  }
  result.text = std::move(*value);
  const std::optional<double> requested = StrictNumber(result.text);
  if (!requested) {
    result.problem = AircraftCountMessage(DiagnoseCount(reader), reader.PathText(), result.text);
    return result;
  }
  result.sections = SectionsCoveredBy(*requested);
  return result;
}

}  // namespace

AircraftListing ListAircraft(IniReader& reader) {
  const IniReader::Batch batch(reader);
  AircraftListing listing;
  const CountLookup count = LookUpAircraftCount(reader);
  if (count.ended) {
    listing.messages.emplace_back(kConfigLoadErrorText);
    listing.endProgram = true;
    return listing;
  }
  if (!count.sections) {
    listing.messages.push_back(count.problem);
    return listing;
  }
  listing.names.reserve(static_cast<std::size_t>(count.sections->count));
  for (int section = 1; section <= count.sections->count; ++section) {
    std::optional<std::string> name = ReadConfig(reader, SectionName(section), "Name");
    // The names read before a value that cannot be read are still listed.
    if (!name) {
      listing.messages.emplace_back(kConfigLoadErrorText);
      listing.endProgram = true;
      return listing;
    }
    listing.names.push_back(std::move(*name));
  }
  if (count.sections->capped) {
    listing.messages.push_back(
        AircraftLimitMessage(reader.PathText(), count.text, kMaxListedAircraft));
  }
  return listing;
}

AircraftChoice ChooseAircraft(LoadState& state, IniReader& reader, const std::string& chosen) {
  const IniReader::Batch batch(reader);
  AircraftChoice choice;
  const auto ended = [&choice] {
    choice.outcome = ChooseOutcome::Ended;
    choice.messages = {std::string(kConfigLoadErrorText)};
    return choice;
  };
  const CountLookup count = LookUpAircraftCount(reader);
  if (count.ended) return ended();
  state.AircraftName = chosen;
  if (!count.sections) {
    choice.outcome = ChooseOutcome::ConfigError;
    choice.messages = {count.problem};
    return choice;
  }

  // A name equal to the chosen text wins; failing that, the first name that
  // begins with it.
  const std::size_t chosenLength = CharacterCount(chosen);
  std::optional<int> match;
  for (int section = 1; section <= count.sections->count; ++section) {
    const std::optional<std::string> name = ReadConfig(reader, SectionName(section), "Name");
    if (!name) return ended();
    if (*name == chosen) {
      match = section;
      break;
    }
    if (!match && FirstCharacters(*name, chosenLength) == chosen) match = section;
  }
  if (!match) {
    choice.outcome = ChooseOutcome::NoMatch;
    return choice;
  }

  for (const auto& [code, key] : kSeatKeys) {
    std::optional<std::string> seats = ReadConfig(reader, SectionName(*match), key);
    if (!seats) return ended();
    state.SeatText(code) = std::move(*seats);
  }
  double maximum = 0;
  for (const ClassCode code : kSeatClasses) maximum += LeadingValue(state.SeatText(code).AsText());
  choice.outcome = ChooseOutcome::Matched;
  choice.maximum = PlainText(maximum);
  return choice;
}

}  // namespace balvestra
