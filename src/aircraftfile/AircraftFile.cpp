#include "aircraftfile/AircraftFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "aircraftfile/AsciiText.h"
#include "aircraftfile/StationNames.h"
#include "config/IniText.h"

namespace balvestra {
namespace {

using ascii::StartsWithIgnoringCase;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kSection = "WEIGHT_AND_BALANCE";
constexpr std::string_view kGeometry = "AIRPLANE_GEOMETRY";
constexpr std::string_view kStationKey = "station_load.";
constexpr std::string_view kNameKey = "station_name.";

// Whether every byte is ASCII, which most aircraft files are: then they are
// UTF-8 without a closer look.
bool IsAscii(std::string_view bytes) {
  // Eight bytes at a time: any high bit among them.
  std::uint64_t any = 0;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    any |= word;
  }
  for (; at < bytes.size(); ++at) any |= static_cast<unsigned char>(bytes[at]);
  return (any & 0x8080808080808080ULL) == 0;
}

// Where `byte` next stands in `all` from `at` on; all.size() when nowhere.
std::size_t NextOf(std::string_view all, char byte, std::size_t at) {
  const void* found = std::memchr(all.data() + at, byte, all.size() - at);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - all.data())
               : all.size();
}

// Whether a comment ("//" or ";") starts at `at` of `text`.
bool CommentAt(std::string_view text, std::size_t at) {
  return text[at] == ';' || (text[at] == '/' && at + 1 < text.size() && text[at + 1] == '/');
}

bool IsComment(std::string_view trimmed) {
  return trimmed.starts_with(';') || trimmed.starts_with("//");
}

// The N of "station_load.N" or "station_name.N", when it is a whole number.
std::optional<int> KeyIndex(std::string_view key, std::string_view prefix) {
  const std::string_view digits = TrimBlanks(key.substr(prefix.size()));
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || index < 0) {
    return std::nullopt;
  }
  return index;
}

// The value of station_name.N = "Forward cabin" ; comment
std::string_view NameValue(std::string_view value) {
  value = TrimBlanks(value);
  if (value.starts_with('"')) {
    const std::size_t close = value.find('"', 1);
    return close == std::string_view::npos ? TrimBlanks(value.substr(1))
                                           : value.substr(1, close - 1);
  }
  std::size_t end = value.size();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (CommentAt(value, i)) {
      end = i;
      break;
    }
  }
  return TrimBlanks(value.substr(0, end));
}

// A name field without the double quotes some files put around it:
// station_load.0 = 170, -3.0, -1.2, 2.0, "Pilot", 1
std::string Unquoted(std::string_view name) {
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
    name = TrimBlanks(name.substr(1, name.size() - 2));
  }
  return std::string(name);
}

// The text of a comment after a station line's fields, where older aircraft
// name their stations: "station_load.0 = 170, 48, -1.5, 2 //Pilot".
std::string_view TrailingComment(std::string_view line) {
  std::size_t at = line.find('=');
  if (at == std::string_view::npos) return {};
  at = line.find_first_not_of(" \t", at + 1);
  if (at != std::string_view::npos && line[at] == '"') at = line.find('"', at + 1);
  for (; at < line.size(); ++at) {
    if (CommentAt(line, at)) {
      const std::size_t text = line.find_first_not_of(";/", at);
      return text == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(text));
    }
  }
  return {};
}

// The number a figure's value starts with: "93000", "-1.5, 0, 0 ; comment".
std::optional<double> LeadingNumber(std::string_view value) {
  value = TrimBlanks(value);
  if (value.starts_with('"')) value = TrimBlanks(value.substr(1));
  std::size_t end = 0;
  while (end < value.size() &&
         (ascii::IsDigit(value[end]) || value[end] == '.' || value[end] == '-' ||
          value[end] == '+' || value[end] == 'e' || value[end] == 'E')) {
    ++end;
  }
  double number = 0;
  const auto [stop, error] = std::from_chars(value.data(), value.data() + end, number);
  if (end == 0 || error != std::errc{} || stop == value.data()) return std::nullopt;
  return number;
}

struct FigureKey {
  std::string_view section;
  std::string_view key;
  std::optional<double> FileFigures::*figure;
};

constexpr FigureKey kFigureKeys[] = {
    {kSection, "empty_weight", &FileFigures::emptyWeight},
    {kSection, "empty_weight_CG_position", &FileFigures::emptyArm},
    {kSection, "max_gross_weight", &FileFigures::maxGrossWeight},
    {kSection, "max_zero_fuel_weight", &FileFigures::maxZeroFuelWeight},
    {kSection, "max_zerofuel_weight", &FileFigures::maxZeroFuelWeight},
    {kSection, "CG_forward_limit", &FileFigures::cgForwardLimit},
    {kSection, "CG_aft_limit", &FileFigures::cgAftLimit},
    {kGeometry, "wing_area", &FileFigures::wingArea},
    {kGeometry, "wing_span", &FileFigures::wingSpan},
    {kGeometry, "wing_root_chord", &FileFigures::wingRootChord},
    {kGeometry, "wing_pos_apex_lon", &FileFigures::wingApexLon},
    {kGeometry, "wing_sweep", &FileFigures::wingSweep},
};

// The comment after a key line's value, "" without one.
std::string_view CommentAfterValue(std::string_view trimmed) {
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    if (CommentAt(trimmed, i)) {
      const std::size_t text = trimmed.find_first_not_of(";/", i);
      return text == std::string_view::npos ? std::string_view() : trimmed.substr(text);
    }
  }
  return {};
}

// Whether `word` (lower case) stands at `at` of `text` as a word of its own,
// without regard to case.
bool WordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (at + word.size() > text.size()) return false;
  if (!ascii::EqualsIgnoringCase(text.substr(at, word.size()), word)) return false;
  const std::size_t end = at + word.size();
  return end >= text.size() || !ascii::IsLetter(text[end]);
}

// Figures a comment of the two sections states: the maximum zero-fuel
// weight, the maximum payload and the mean aerodynamic chord. One pass over
// the comment's words.
void ReadCommentFigures(std::string_view comment, FileFigures& figures) {
  std::optional<std::size_t> zfw;
  std::optional<std::size_t> payload;
  bool mac = false;
  for (std::size_t at = 0; at < comment.size(); ++at) {
    const char c = ascii::Lower(comment[at]);
    if ((c != 'm' && c != 'z') || (at > 0 && ascii::IsLetter(comment[at - 1]))) continue;
    if (!zfw && (WordAt(comment, at, "mzfw") || WordAt(comment, at, "zfw") ||
                 WordAt(comment, at, "zero fuel") || WordAt(comment, at, "zerofuel"))) {
      zfw = at;
    }
    if (!payload &&
        (WordAt(comment, at, "max payload") || WordAt(comment, at, "maximum payload"))) {
      payload = at;
    }
    mac = mac || WordAt(comment, at, "mac");
  }
  if (zfw && !figures.maxZeroFuelWeight)
    figures.maxZeroFuelWeight = StatedPounds(comment.substr(*zfw));
  if (payload && !figures.maxPayload) figures.maxPayload = StatedPounds(comment.substr(*payload));
  if (mac && !figures.macChord) figures.macChord = StatedFeet(comment);
}

class Parser {
 public:
  explicit Parser(AircraftFile& file) : file_(file) {}

  void Run() {
    const std::string_view all = file_.bytes;
    std::size_t at = 0;
    if (all.starts_with(kUtf8Bom)) {
      file_.byteOrderMark = true;
      at = kUtf8Bom.size();
    }
    file_.encoding = IsAscii(all.substr(at)) || IsUtf8Text(all.substr(at))
                         ? TextEncoding::kUtf8
                         : TextEncoding::kWindows1252;
    // A line ends in LF, CR LF or a lone CR (files saved on an old Mac).
    // The next LF and CR, each found with memchr and searched for again
    // only once passed: a line ends at whichever comes first.
    std::size_t nextLf = NextOf(all, '\n', at);
    std::size_t nextCr = NextOf(all, '\r', at);
    while (at < all.size()) {
      if (nextLf < at) nextLf = NextOf(all, '\n', at);
      if (nextCr < at) nextCr = NextOf(all, '\r', at);
      const std::size_t end = std::min(nextLf, nextCr);
      Line(at, all.substr(at, end - at));
      at = end + (all.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    // A figure's own key wins over a comment that states it.
    FileFigures& figures = file_.figures;
    if (!figures.maxZeroFuelWeight) figures.maxZeroFuelWeight = commentFigures_.maxZeroFuelWeight;
    figures.maxPayload = commentFigures_.maxPayload;
    figures.macChord = commentFigures_.macChord;
    for (FileStation& station : file_.stations) {
      if (!station.name.empty()) continue;
      const auto name = names_.find(station.index);
      station.name =
          name != names_.end() ? name->second : std::string(TrailingComment(station.line.text));
    }
  }

 private:
  std::string Decoded(std::string_view raw) const {
    return file_.encoding == TextEncoding::kUtf8 ? std::string(raw) : DecodeWindows1252(raw);
  }

  // The comment figures of a line, read from its text as UTF-8.
  void CommentFigures(std::string_view raw) {
    if (raw.empty()) return;
    if (file_.encoding == TextEncoding::kUtf8) {
      ReadCommentFigures(raw, commentFigures_);
    } else {
      ReadCommentFigures(DecodeWindows1252(raw), commentFigures_);
    }
  }

  void Line(std::size_t at, std::string_view raw) {
    const std::string_view trimmed = TrimBlanks(raw);
    if (trimmed.starts_with('[')) {
      const std::size_t close = trimmed.find(']');
      if (close != std::string_view::npos) {
        const std::string_view name = TrimBlanks(trimmed.substr(1, close - 1));
        inSection_ = ascii::EqualsIgnoringCase(name, kSection);
        inGeometry_ = ascii::EqualsIgnoringCase(name, kGeometry);
        file_.hasSection = file_.hasSection || inSection_;
        return;
      }
    }
    if (!inSection_ && !inGeometry_) return;
    if (IsComment(trimmed)) {
      const std::size_t text = trimmed.find_first_not_of(";/");
      if (text != std::string_view::npos) {
        CommentFigures(trimmed.substr(text));
      }
      return;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = TrimBlanks(trimmed.substr(0, equals));
    for (const FigureKey& figure : kFigureKeys) {
      if (!ascii::EqualsIgnoringCase(key, figure.key)) continue;
      if (!ascii::EqualsIgnoringCase(figure.section, inSection_ ? kSection : kGeometry)) continue;
      std::optional<double>& value = file_.figures.*figure.figure;
      if (!value) value = LeadingNumber(trimmed.substr(equals + 1));
      // "wing_root_chord = 39.2 // 278.5in MAC": the comment of a figure's
      // line may state another.
      CommentFigures(CommentAfterValue(trimmed.substr(equals + 1)));
      return;
    }
    if (!inSection_) return;
    if (StartsWithIgnoringCase(key, kStationKey)) {
      Station(at, raw, KeyIndex(key, kStationKey));
    } else if (StartsWithIgnoringCase(key, kNameKey)) {
      const std::optional<int> index = KeyIndex(key, kNameKey);
      if (index) names_.emplace(*index, Decoded(NameValue(trimmed.substr(equals + 1))));
    }
  }

  void Station(std::size_t at, std::string_view raw, std::optional<int> keyIndex) {
    std::string text = Decoded(raw);
    const Result<StationLine> bytes = ParseStationLine(raw);
    // UTF-8 text is the bytes themselves: the fields stand where they stand.
    Result<StationLine> line =
        bytes && file_.encoding != TextEncoding::kUtf8 ? ParseStationLine(text) : bytes;
    if (!line) {
      file_.unreadable.push_back({keyIndex, std::move(text), line.message()});
      return;
    }
    FileStation station;
    station.index = line->index;
    station.lineAt = at;
    station.lineLength = raw.size();
    station.weightAt = at + bytes->weightAt;
    station.weightLength = bytes->weightLength;
    station.weightDecimals = bytes->weightDecimals;
    station.name = Unquoted(line->name);
    station.comment = Decoded(TrailingComment(raw));
    station.line = std::move(*line);
    file_.stations.push_back(std::move(station));
  }

  AircraftFile& file_;
  bool inSection_ = false;
  bool inGeometry_ = false;
  FileFigures commentFigures_;
  std::map<int, std::string> names_;  // the first station_name.N of each N
};

}  // namespace

int AircraftFile::CountOf(int index) const {
  int count = 0;
  for (const FileStation& station : stations) count += station.index == index ? 1 : 0;
  return count;
}

const FileStation* AircraftFile::Find(int index) const {
  for (const FileStation& station : stations) {
    if (station.index == index) return &station;
  }
  return nullptr;
}

AircraftFile ParseAircraftFile(std::string bytes) {
  AircraftFile file;
  file.bytes = std::move(bytes);
  Parser(file).Run();
  return file;
}

Result<AircraftFile> ReadAircraftFile(const std::filesystem::path& path, FileSystem& files) {
  const std::filesystem::path target = files.Resolve(path);
  FileRead read = files.Read(target, kMaxAircraftFileBytes);
  switch (read.status()) {
    case FileStatus::kOk:
      break;
    case FileStatus::kNotFound:
      return Fail("There is no file " + QuotedPathText(path) + ".");
    case FileStatus::kNotRegular:
      return Fail(QuotedPathText(path) +
                  " is not a file but a folder or a device. Choose the aircraft's aircraft.cfg or "
                  "flight_model.cfg.");
    case FileStatus::kTooLarge:
      return Fail(
          QuotedPathText(path) + " is larger than " + std::to_string(kMaxAircraftFileBytes >> 20) +
          " MiB, far larger than an aircraft.cfg or flight_model.cfg. Is it the right file?");
    default:
      return Fail("Cannot read " + QuotedPathText(path) + ": " + read.error + ".");
  }
  const std::string_view bytes = read.bytes;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return Fail(QuotedPathText(path) +
                " is saved as UTF-16 text, which Balvestra does not read. Save it as UTF-8 in a "
                "text editor first.");
  }
  AircraftFile file = ParseAircraftFile(std::move(read.bytes));
  file.path = path;
  file.target = target;
  file.stamp = read.stamp;
  return file;
}

}  // namespace balvestra
