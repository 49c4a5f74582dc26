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
#include "core/Result.h"
#include "core/Utf8.h"

namespace balvestra {
namespace {

constexpr std::string_view kMiscSection = "Misc";
constexpr std::string_view kCountKey = "NumOfAircraft";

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
    case IniFileState::BrokenLink:
      return AircraftCountProblem::FileBrokenLink;
    case IniFileState::Folder:
      return AircraftCountProblem::FileIsFolder;
    case IniFileState::NotPermitted:
      return AircraftCountProblem::FileNotPermitted;
    case IniFileState::NotRegular:
      return AircraftCountProblem::FileNotRegular;
    case IniFileState::LinkLoop:
      return AircraftCountProblem::FileLinkLoop;
    case IniFileState::TooLarge:
      return AircraftCountProblem::FileTooLarge;
    case IniFileState::Unreadable:
      return AircraftCountProblem::FileUnreadable;
    case IniFileState::OutOfMemory:
      return AircraftCountProblem::FileOutOfMemory;
    case IniFileState::Readable:
      break;
  }
  if (!reader.Find(kMiscSection, kCountKey)) return AircraftCountProblem::KeyMissing;
  return AircraftCountProblem::NotANumber;
}

// The sections [Misc] NumOfAircraft covers, `text` as read; an error names the
// file and why the count cannot be used.
Result<CoveredSections> SectionsOfCount(IniReader& reader, const std::string& text) {
  const std::optional<double> requested = StrictNumber(text);
  if (!requested) return Fail(AircraftCountMessage(DiagnoseCount(reader), reader.PathText(), text));
  return SectionsCoveredBy(*requested);
}

// A seat count as written, when it is not a plain whole number of 0 or more:
// the leading-value rule still reads it, but not as the file seems to mean.
std::optional<std::string> OddSeatCount(std::string_view key, const std::string& text) {
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return {};
  return std::string(key) + " \"" + ListedName(text) + "\" as " + PlainText(LeadingValue(text));
}

std::string OddSeatsMessage(const std::string& aircraft, std::string_view path,
                            const std::vector<std::string>& odd) {
  std::string text = "Some seat counts of \"" + aircraft + "\" in " + std::string(path) +
                     " are not whole numbers of 0 or more, and are read as: ";
  for (std::size_t i = 0; i < odd.size(); ++i) text += (i > 0 ? ", " : "") + odd[i];
  return text + ".\r\nWrite whole numbers of seats, such as 12.";
}

std::string GoneMessage(const std::string& chosen, std::string_view path) {
  return "\"" + chosen + "\" is no longer an aircraft type of " + std::string(path) +
         ": it was renamed or removed after the list was filled.\r\nIts seats are cleared; "
         "pick another aircraft, or start Balvestra again to list them anew.";
}

}  // namespace

std::string ListedName(std::string name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) name[i] = ' ';
    // U+0080..U+009F, the controls that stray Windows-1252 bytes become.
    if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(name[i + 1]) <= 0x9F) {
      name.replace(i, 2, " ");
    }
  }
  return name;
}

AircraftListing ListAircraft(IniReader& reader) {
  const IniReader::Batch batch(reader);
  AircraftListing listing;
  const std::optional<std::string> count = ReadConfig(reader, kMiscSection, kCountKey);
  if (!count) {
    listing.emptyValue = EmptyValue{std::string(kMiscSection), std::string(kCountKey)};
    return listing;
  }
  const Result<CoveredSections> sections = SectionsOfCount(reader, *count);
  if (!sections) {
    listing.messages.push_back(sections.message());
    return listing;
  }
  listing.names.reserve(static_cast<std::size_t>(sections->count));
  for (int section = 1; section <= sections->count; ++section) {
    std::optional<std::string> name = ReadConfig(reader, SectionName(section), "Name");
    // The names read before a value that cannot be read are still listed.
    if (!name) {
      listing.emptyValue = EmptyValue{SectionName(section), "Name"};
      return listing;
    }
    listing.names.push_back(ListedName(std::move(*name)));
  }
  if (sections->capped) {
    listing.messages.push_back(AircraftLimitMessage(reader.PathText(), *count, kMaxListedAircraft));
  }
  return listing;
}

AircraftChoice ChooseAircraft(LoadState& state, IniReader& reader, const std::string& chosen) {
  const IniReader::Batch batch(reader);
  AircraftChoice choice;
  const auto ended = [&choice](std::string section, std::string_view key) {
    choice.outcome = ChooseOutcome::Ended;
    choice.emptyValue = EmptyValue{std::move(section), std::string(key)};
    return choice;
  };
  const std::optional<std::string> count = ReadConfig(reader, kMiscSection, kCountKey);
  if (!count) return ended(std::string(kMiscSection), kCountKey);
  state.AircraftName = chosen;
  const Result<CoveredSections> sections = SectionsOfCount(reader, *count);
  if (!sections) {
    choice.outcome = ChooseOutcome::ConfigError;
    choice.messages = {sections.message()};
    return choice;
  }

  // A name equal to the chosen text wins; failing that, the first name that
  // begins with it.
  const std::size_t chosenLength = CharacterCount(chosen);
  std::optional<int> match;
  std::string matchedName;
  for (int section = 1; section <= sections->count; ++section) {
    std::optional<std::string> read = ReadConfig(reader, SectionName(section), "Name");
    if (!read) return ended(SectionName(section), "Name");
    std::string name = ListedName(std::move(*read));
    const bool equal = name == chosen;
    if (equal || (!match && FirstCharacters(name, chosenLength) == chosen)) {
      match = section;
      matchedName = std::move(name);
    }
    if (equal) break;
  }
  if (!match) {
    for (const SeatClass seatClass : kSeatClasses) state.SeatText(seatClass) = LooseValue();
    choice.outcome = ChooseOutcome::NoMatch;
    choice.messages = {GoneMessage(chosen, reader.PathText())};
    return choice;
  }

  std::vector<std::string> odd;
  // The seat keys of an aircraft section are the classes' names, read in their order.
  for (const SeatClass seatClass : kSeatClasses) {
    const std::string_view key = SeatClassName(seatClass);
    const std::string section = SectionName(*match);
    std::optional<std::string> seats = ReadConfig(reader, section, key);
    if (!seats) return ended(section, key);
    // A missing key reads as no seats, as documented; only a written count is checked.
    if (reader.Find(section, key)) {
      if (auto reading = OddSeatCount(key, *seats)) odd.push_back(std::move(*reading));
    }
    state.SeatText(seatClass) = std::move(*seats);
  }
  double maximum = 0;
  for (const SeatClass seatClass : kSeatClasses) {
    maximum += LeadingValue(state.SeatText(seatClass).AsText());
  }
  choice.outcome = ChooseOutcome::Matched;
  choice.maximum = PlainText(maximum);
  choice.section = SectionName(*match);
  choice.name = matchedName;
  if (!odd.empty()) choice.messages.push_back(OddSeatsMessage(matchedName, reader.PathText(), odd));
  return choice;
}

}  // namespace balvestra
