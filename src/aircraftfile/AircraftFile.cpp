#include "aircraftfile/AircraftFile.h"

#include <charconv>
#include <map>
#include <string_view>
#include <utility>

#include "aircraftfile/AsciiText.h"
#include "config/IniText.h"

namespace balvestra {
namespace {

using ascii::StartsWithIgnoringCase;
using ascii::Trim;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kSection = "WEIGHT_AND_BALANCE";
constexpr std::string_view kStationKey = "station_load.";
constexpr std::string_view kNameKey = "station_name.";

bool IsComment(std::string_view trimmed) {
  return trimmed.starts_with(';') || trimmed.starts_with("//");
}

// The N of "station_load.N" or "station_name.N", when it is a whole number.
std::optional<int> KeyIndex(std::string_view key, std::string_view prefix) {
  const std::string_view digits = Trim(key.substr(prefix.size()));
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || index < 0) {
    return std::nullopt;
  }
  return index;
}

// The value of station_name.N = "Forward cabin" ; comment
std::string_view NameValue(std::string_view value) {
  value = Trim(value);
  if (value.starts_with('"')) {
    const std::size_t close = value.find('"', 1);
    return close == std::string_view::npos ? Trim(value.substr(1)) : value.substr(1, close - 1);
  }
  std::size_t end = value.size();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == ';' || value.substr(i).starts_with("//")) {
      end = i;
      break;
    }
  }
  return Trim(value.substr(0, end));
}

// The text of a comment after a station line's fields, where older aircraft
// name their stations: "station_load.0 = 170, 48, -1.5, 2 //Pilot".
std::string_view TrailingComment(std::string_view line) {
  std::size_t at = line.find('=');
  if (at == std::string_view::npos) return {};
  at = line.find_first_not_of(" \t", at + 1);
  if (at != std::string_view::npos && line[at] == '"') at = line.find('"', at + 1);
  for (; at < line.size(); ++at) {
    if (line[at] == ';' || line.substr(at).starts_with("//")) {
      const std::size_t text = line.find_first_not_of(";/", at);
      return text == std::string_view::npos ? std::string_view() : Trim(line.substr(text));
    }
  }
  return {};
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
    file_.encoding = IsUtf8Text(all.substr(at)) ? TextEncoding::kUtf8 : TextEncoding::kWindows1252;
    // A line ends in LF, CR LF or a lone CR (files saved on an old Mac).
    while (at < all.size()) {
      std::size_t end = all.find_first_of("\r\n", at);
      if (end == std::string_view::npos) end = all.size();
      Line(at, all.substr(at, end - at));
      at = end + (all.substr(end).starts_with("\r\n") ? 2 : 1);
    }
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

  void Line(std::size_t at, std::string_view raw) {
    const std::string_view trimmed = Trim(raw);
    if (trimmed.starts_with('[')) {
      const std::size_t close = trimmed.find(']');
      if (close != std::string_view::npos) {
        inSection_ = ascii::EqualsIgnoringCase(Trim(trimmed.substr(1, close - 1)), kSection);
        file_.hasSection = file_.hasSection || inSection_;
        return;
      }
    }
    if (!inSection_ || IsComment(trimmed)) return;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = Trim(trimmed.substr(0, equals));
    if (StartsWithIgnoringCase(key, kStationKey)) {
      Station(at, raw, KeyIndex(key, kStationKey));
    } else if (StartsWithIgnoringCase(key, kNameKey)) {
      const std::optional<int> index = KeyIndex(key, kNameKey);
      if (index) names_.emplace(*index, Decoded(NameValue(trimmed.substr(equals + 1))));
    }
  }

  void Station(std::size_t at, std::string_view raw, std::optional<int> keyIndex) {
    std::string why;
    std::string text = Decoded(raw);
    const std::optional<StationLine> bytes = ParseStationLine(raw, &why);
    std::optional<StationLine> line = bytes ? ParseStationLine(text, &why) : std::nullopt;
    if (!line) {
      file_.unreadable.push_back({keyIndex, std::move(text), std::move(why)});
      return;
    }
    FileStation station;
    station.index = line->index;
    station.lineAt = at;
    station.lineLength = raw.size();
    station.weightAt = at + bytes->weightAt;
    station.weightLength = bytes->weightLength;
    station.weightDecimals = bytes->weightDecimals;
    station.name = line->name;
    station.line = std::move(*line);
    file_.stations.push_back(std::move(station));
  }

  AircraftFile& file_;
  bool inSection_ = false;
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

std::optional<AircraftFile> ReadAircraftFile(const std::filesystem::path& path, FileSystem& files,
                                             std::string& message) {
  const std::filesystem::path target = files.Resolve(path);
  FileRead read = files.Read(target, kMaxAircraftFileBytes);
  switch (read.status) {
    case FileStatus::kOk:
      break;
    case FileStatus::kNotFound:
      message = "There is no file " + QuotedPathText(path) + ".";
      return std::nullopt;
    case FileStatus::kNotRegular:
      message = QuotedPathText(path) +
                " is not a file but a folder or a device. Choose the aircraft's aircraft.cfg or "
                "flight_model.cfg.";
      return std::nullopt;
    case FileStatus::kTooLarge:
      message = QuotedPathText(path) + " is larger than " +
                std::to_string(kMaxAircraftFileBytes >> 20) +
                " MiB, far larger than an aircraft.cfg or flight_model.cfg. Is it the right file?";
      return std::nullopt;
    default:
      message = "Cannot read " + QuotedPathText(path) + ": " + read.error + ".";
      return std::nullopt;
  }
  const std::string_view bytes = read.bytes;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    message = QuotedPathText(path) +
              " is saved as UTF-16 text, which Balvestra does not read. Save it as UTF-8 in a "
              "text editor first.";
    return std::nullopt;
  }
  AircraftFile file = ParseAircraftFile(std::move(read.bytes));
  file.path = path;
  file.target = target;
  file.stamp = read.stamp;
  return file;
}

std::optional<AircraftFile> ReadAircraftFile(const std::filesystem::path& path,
                                             std::string& message) {
  return ReadAircraftFile(path, SystemFileSystem(), message);
}

}  // namespace balvestra
