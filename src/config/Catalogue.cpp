#include "config/Catalogue.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "config/ConfigMessages.h"
#include "config/IniText.h"
#include "core/Conversions.h"

namespace balvestra {
namespace {

constexpr std::string_view kMiscSection = "Misc";
constexpr std::string_view kCountKey = "NumOfAircraft";

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool Lookup(LoadState& state, ConfigContext& context, LooseValue section, std::string_view key) {
  state.ConfigSection = std::move(section);
  state.ConfigKey = std::string(key);
  return ReadConfig(state, context);
}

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

// [Misc] NumOfAircraft as read. `sections` stays empty when the lookup ended
// the program, or when the count is unusable (then the message naming the
// file has been shown).
struct CountLookup {
  bool ended = false;
  std::optional<CoveredSections> sections;
  std::string text;  // the value as read
};

CountLookup LookUpAircraftCount(LoadState& state, ConfigContext& context) {
  CountLookup result;
  if (!Lookup(state, context, std::string(kMiscSection), kCountKey)) {
    result.ended = true;
    return result;
  }
  result.text = state.ConfigValue.AsText();
  const std::optional<double> requested = StrictNumber(result.text);
  if (!requested) {
    const std::string path = context.reader.Path().string();
    context.messages.Show(AircraftCountMessage(DiagnoseCount(context.reader), path, result.text),
                          kAppTitle);
    return result;
  }
  result.sections = SectionsCoveredBy(*requested);
  return result;
}

}  // namespace

std::filesystem::path ConfigFilePath(const std::filesystem::path& programDirectory) {
  const std::filesystem::path file = programDirectory / "Configs.ini";
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(file, error);
  return error ? file : full;
}

bool ReadConfig(LoadState& state, ConfigContext& context) {
  std::string copied =
      context.reader.ValueOrFallback(state.ConfigSection.AsText(), state.ConfigKey.AsText(),
                                      context.reader.PathText(), kConfigBufferSize);
  if (copied.empty()) {
    context.messages.Show(std::string(kConfigLoadErrorText), kAppTitle, MessageButtons::Ok,
                          MessageIcon::None);
    context.program.End();
    return false;
  }
  const std::string_view trimmed = TrimSpaces(copied);
  if (trimmed.size() != copied.size()) copied = std::string(trimmed);
  state.ConfigValue = std::move(copied);
  return true;
}

void ListAircraft(LoadState& state, ConfigContext& context, IComboBox& cboAircraft) {
  const IniReader::Batch batch(context.reader);
  const CountLookup count = LookUpAircraftCount(state, context);
  if (count.ended || !count.sections) return;
  // The names go into the combo box in one go; a lookup that ends the program
  // still leaves the names read before it.
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count.sections->count));
  for (int section = 1; section <= count.sections->count; ++section) {
    if (!Lookup(state, context, static_cast<double>(section), "Name")) break;
    names.push_back(state.ConfigValue.TakeText());
  }
  // The names were moved out of ConfigValue; it keeps the last one read.
  if (!names.empty()) state.ConfigValue = names.back();
  cboAircraft.AppendEntries(std::move(names));
  if (context.program.Ended()) return;
  if (count.sections->capped) {
    context.messages.Show(
        AircraftLimitMessage(context.reader.Path().string(), count.text, kMaxListedAircraft),
        kAppTitle);
  }
}

ChooseOutcome ChooseAircraft(LoadState& state, ConfigContext& context, const IComboBox& cboAircraft,
                             ITextBox& txtPasNum) {
  const IniReader::Batch batch(context.reader);
  const CountLookup count = LookUpAircraftCount(state, context);
  if (count.ended) return ChooseOutcome::Ended;
  state.AircraftName = cboAircraft.Text();
  if (!count.sections) return ChooseOutcome::ConfigError;

  // A name equal to the chosen text wins; failing that, the first name that
  // begins with it.
  const std::string& chosen = state.AircraftName;
  const std::size_t chosenLength = CharacterCount(chosen);
  std::optional<int> match;
  for (state.PaxIndex = 1; state.PaxIndex <= static_cast<float>(count.sections->count);
       state.PaxIndex += 1) {
    const int section = static_cast<int>(state.PaxIndex);
    if (!Lookup(state, context, static_cast<double>(section), "Name")) return ChooseOutcome::Ended;
    // ReadConfig leaves a text; compared in place, not copied.
    const std::string_view name = *state.ConfigValue.StoredText();
    if (name == chosen) {
      match = section;
      break;
    }
    if (!match && FirstCharacters(name, chosenLength) == chosen) match = section;
  }
  if (!match) return ChooseOutcome::NoMatch;

  const double section = *match;
  if (!Lookup(state, context, section, "First")) return ChooseOutcome::Ended;
  state.FirstSeats = state.ConfigValue.AsText();
  if (!Lookup(state, context, section, "Business")) return ChooseOutcome::Ended;
  state.BusinessSeats = state.ConfigValue.AsText();
  if (!Lookup(state, context, section, "Coach")) return ChooseOutcome::Ended;
  state.CoachSeats = state.ConfigValue.AsText();

  txtPasNum.SetText(PlainText(LeadingValue(state.FirstSeats.AsText()) +
                              LeadingValue(state.BusinessSeats.AsText()) +
                              LeadingValue(state.CoachSeats.AsText())));
  return ChooseOutcome::Matched;
}

}  // namespace balvestra
