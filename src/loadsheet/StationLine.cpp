#include "loadsheet/StationLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "core/DecimalNumber.h"
#include "core/Text.h"

namespace balvestra {
namespace {

constexpr std::string_view kKey = "station_load.";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A field: where its trimmed text starts and how long it is.
struct Field {
  std::size_t at = 0;
  std::size_t length = 0;
};

// Where the fields end: at a ";" or "//" comment, or at the end of the line.
std::size_t FieldsEnd(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == ';') return i;
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') return i;
  }
  return text.size();
}

std::vector<Field> SplitFields(std::string_view text, std::size_t from, std::size_t end) {
  std::vector<Field> fields;
  std::size_t start = from;
  for (std::size_t i = from; i <= end; ++i) {
    if (i < end && text[i] != ',') continue;
    std::size_t first = SkipBlanks(text, start);
    std::size_t last = i;
    while (last > first && IsBlank(text[last - 1])) --last;
    if (first > last) first = last;
    fields.push_back({first, last - first});
    start = i + 1;
  }
  return fields;
}

int DecimalsOf(std::string_view number) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) return -1;
  std::size_t digits = 0;
  for (std::size_t i = point + 1; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
    ++digits;
  }
  return static_cast<int>(digits);
}

}  // namespace

Result<StationLine> ParseStationLine(std::string_view line) {
  StationLine station;
  station.text = std::string(line);
  const std::size_t keyAt = SkipBlanks(line, 0);
  if (line.size() - keyAt < kKey.size() ||
      !EqualsIgnoringCase(line.substr(keyAt, kKey.size()), kKey)) {
    return Fail("it does not begin with station_load.");
  }
  const std::size_t equals = line.find('=', keyAt);
  if (equals == std::string_view::npos) return Fail("it has no \"=\"");
  const std::string_view index =
      TrimEnd(line.substr(keyAt + kKey.size(), equals - keyAt - kKey.size()), kBlanks);
  const auto [indexEnd, indexError] =
      std::from_chars(index.data(), index.data() + index.size(), station.index);
  if (index.empty() || indexError != std::errc{} || indexEnd != index.data() + index.size() ||
      station.index < 0) {
    return Fail("the index after station_load. is not a whole number");
  }

  // Microsoft Flight Simulator's own files put the fields in double quotes.
  std::size_t fieldsFrom = equals + 1;
  std::size_t fieldsEnd = 0;
  const std::size_t valueAt = SkipBlanks(line, equals + 1);
  if (valueAt < line.size() && line[valueAt] == '"') {
    fieldsFrom = valueAt + 1;
    fieldsEnd = line.find('"', fieldsFrom);
    if (fieldsEnd == std::string_view::npos) return Fail("its opening quote is not closed");
  } else {
    fieldsEnd = FieldsEnd(line, fieldsFrom);
  }
  const std::vector<Field> fields = SplitFields(line, fieldsFrom, fieldsEnd);
  if (fields.size() < 4) return Fail("it has fewer than four fields after \"=\"");
  constexpr std::array<const char*, 4> kNames = {"the weight", "the longitudinal arm",
                                                 "the lateral arm", "the vertical arm"};
  std::array<double*, 4> values = {&station.weight, &station.longitudinal, &station.lateral,
                                   &station.vertical};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<double> value =
        DecimalNumber(line.substr(fields[i].at, fields[i].length), TinyNumbers::Refused);
    if (!value) return Fail(std::string(kNames[i]) + " is not a number");
    *values[i] = *value;
  }
  station.weightAt = fields[0].at;
  station.weightLength = fields[0].length;
  station.weightDecimals = DecimalsOf(line.substr(fields[0].at, fields[0].length));
  if (fields.size() > 4) station.name = std::string(line.substr(fields[4].at, fields[4].length));
  if (fields.size() > 5) {
    const std::string_view code = line.substr(fields[5].at, fields[5].length);
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    if (!code.empty() && error == std::errc{} && end == code.data() + code.size()) {
      station.typeCode = value;
    }
  }
  return station;
}

std::string WeightText(double pounds, int decimals) {
  if (pounds == 0 || !std::isfinite(pounds)) pounds = 0;  // no "-0"
  // As many decimals as the file's weight had, however many that is.
  std::string text = FixedDecimals(pounds, decimals);
  if (decimals == 0) text += '.';
  return text;
}

std::string WithWeight(const StationLine& station, double pounds) {
  std::string line = station.text;
  line.replace(station.weightAt, station.weightLength, WeightText(pounds, station.weightDecimals));
  return line;
}

std::string WithoutWeight(const StationLine& station) {
  std::string line = station.text;
  line.erase(station.weightAt, station.weightLength);
  return std::string(TrimBlanks(line));
}

}  // namespace balvestra
