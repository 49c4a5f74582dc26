#include "aircraftfile/StationNames.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "aircraftfile/AsciiText.h"

namespace balvestra {
namespace {

struct Keyword {
  std::string_view word;
  StationUse use;
  int rank;  // lower wins when a name holds words of several kinds
  std::string_view kind;
};

constexpr std::array kKeywords = {
    Keyword{"pilot", StationUse::kLeftOut, 0, "pilot"},
    Keyword{"captain", StationUse::kLeftOut, 0, "pilot"},
    Keyword{"copilot", StationUse::kLeftOut, 0, "co-pilot"},
    Keyword{"crew", StationUse::kLeftOut, 0, "crew"},
    Keyword{"officer", StationUse::kLeftOut, 0, "crew"},
    Keyword{"engineer", StationUse::kLeftOut, 0, "crew"},
    Keyword{"observer", StationUse::kLeftOut, 0, "crew"},
    Keyword{"jumpseat", StationUse::kLeftOut, 0, "crew"},
    Keyword{"jump", StationUse::kLeftOut, 0, "crew"},
    Keyword{"cockpit", StationUse::kLeftOut, 0, "crew"},
    Keyword{"attendant", StationUse::kLeftOut, 0, "attendant"},
    Keyword{"purser", StationUse::kLeftOut, 0, "attendant"},
    Keyword{"steward", StationUse::kLeftOut, 0, "attendant"},
    Keyword{"stewardess", StationUse::kLeftOut, 0, "attendant"},
    Keyword{"ballast", StationUse::kLeftOut, 0, "ballast"},
    Keyword{"fuel", StationUse::kLeftOut, 0, "fuel"},
    Keyword{"cargo", StationUse::kBaggage, 1, ""},
    Keyword{"baggage", StationUse::kBaggage, 1, ""},
    Keyword{"luggage", StationUse::kBaggage, 1, ""},
    Keyword{"hold", StationUse::kBaggage, 1, ""},
    Keyword{"bulk", StationUse::kBaggage, 1, ""},
    Keyword{"freight", StationUse::kBaggage, 1, ""},
    Keyword{"first", StationUse::kFirst, 2, ""},
    Keyword{"business", StationUse::kBusiness, 3, ""},
    Keyword{"premium", StationUse::kBusiness, 3, ""},
    Keyword{"economy", StationUse::kCoach, 4, ""},
    Keyword{"eco", StationUse::kCoach, 4, ""},
    Keyword{"coach", StationUse::kCoach, 4, ""},
    Keyword{"tourist", StationUse::kCoach, 4, ""},
    Keyword{"passenger", StationUse::kCoach, 4, ""},
    Keyword{"pax", StationUse::kCoach, 4, ""},
    Keyword{"cabin", StationUse::kCoach, 4, ""},
    Keyword{"zone", StationUse::kCoach, 4, ""},
    Keyword{"row", StationUse::kCoach, 4, ""},
    Keyword{"seat", StationUse::kCoach, 4, ""},
    // "Passenger compartment" is a cabin, "Compartment A" a hold.
    Keyword{"compartment", StationUse::kBaggage, 5, ""},
};

bool IsWordByte(char c) { return ascii::IsLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < name.size();) {
    if (!IsWordByte(name[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < name.size() && IsWordByte(name[end])) ++end;
    words.push_back(ascii::Lowered(name.substr(i, end - i)));
    i = end;
  }
  return words;
}

bool Counts(std::string_view word, std::string_view keyword) {
  if (!word.starts_with(keyword)) return false;
  const std::string_view rest = word.substr(keyword.size());
  return rest.empty() || rest == "s" || rest == "es" || rest == "class";
}

const Keyword* KeywordOf(const std::vector<std::string>& words, std::size_t i) {
  // "Co-pilot" and "co pilot" are two words.
  if (i > 0 && words[i - 1] == "co" && Counts(words[i], "pilot")) return &kKeywords[2];
  for (const Keyword& keyword : kKeywords) {
    if (Counts(words[i], keyword.word)) return &keyword;
  }
  return nullptr;
}

enum class Unit { kPounds, kKilograms, kOther };

struct Figure {
  double value = 0;
  Unit unit = Unit::kPounds;
  std::size_t end = 0;
};

// A number such as 4650, 4,650 or 2110.5, and the unit after it.
std::optional<Figure> FigureAt(std::string_view text, std::size_t at) {
  while (at < text.size() && ascii::IsBlank(text[at])) ++at;
  if (at >= text.size() || !ascii::IsDigit(text[at])) return std::nullopt;
  std::string digits;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    // A thousands separator: a comma followed by exactly three digits.
    const bool group = c == ',' && at + 3 < text.size() && ascii::IsDigit(text[at + 1]) &&
                       ascii::IsDigit(text[at + 2]) && ascii::IsDigit(text[at + 3]) &&
                       (at + 4 == text.size() || !ascii::IsDigit(text[at + 4]));
    if (ascii::IsDigit(c)) {
      digits += c;
    } else if (group) {
      continue;
    } else {
      break;
    }
  }
  if (at + 1 < text.size() && text[at] == '.' && ascii::IsDigit(text[at + 1])) {
    digits += '.';
    for (++at; at < text.size() && ascii::IsDigit(text[at]); ++at) digits += text[at];
  }
  Figure figure;
  std::from_chars(digits.data(), digits.data() + digits.size(), figure.value);
  while (at < text.size() && ascii::IsBlank(text[at])) ++at;
  std::size_t unitEnd = at;
  while (unitEnd < text.size() && ascii::IsLetter(text[unitEnd])) ++unitEnd;
  const std::string unit = ascii::Lowered(text.substr(at, unitEnd - at));
  if (unit.empty() || unit == "lb" || unit == "lbs" || unit == "pound" || unit == "pounds") {
    figure.unit = Unit::kPounds;
  } else if (unit == "kg" || unit == "kgs" || unit.starts_with("kilo")) {
    figure.unit = Unit::kKilograms;
  } else {
    figure.unit = Unit::kOther;
  }
  figure.end = unitEnd;
  return figure;
}

constexpr double kPoundsPerKilogram = 2.20462262185;

}  // namespace

NamedUse UseFromName(std::string_view name) {
  const std::vector<std::string> words = Words(name);
  const Keyword* best = nullptr;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Keyword* keyword = KeywordOf(words, i);
    if (keyword != nullptr && (best == nullptr || keyword->rank < best->rank)) best = keyword;
  }
  if (best == nullptr) return {};
  return {best->use, std::string(best->kind)};
}

std::optional<int> StatedMaxPounds(std::string_view name) {
  for (std::size_t at = 0; at + 3 <= name.size(); ++at) {
    if (!ascii::StartsWithIgnoringCase(name.substr(at), "max")) continue;
    if (at > 0 && ascii::IsLetter(name[at - 1])) continue;
    std::size_t after = at + 3;
    if (ascii::StartsWithIgnoringCase(name.substr(after), "imum")) after += 4;
    if (after < name.size() && ascii::IsLetter(name[after])) continue;  // "maxi", "maxed"
    while (after < name.size() && (ascii::IsBlank(name[after]) || name[after] == ':' ||
                                   name[after] == '=' || name[after] == '.')) {
      ++after;
    }
    std::optional<Figure> figure = FigureAt(name, after);
    if (!figure || figure->unit == Unit::kOther) continue;
    if (figure->unit == Unit::kKilograms) {
      // "2110kg/4650lb": the pound figure is the one meant for pounds.
      std::size_t next = figure->end;
      while (next < name.size() && ascii::IsBlank(name[next])) ++next;
      if (next < name.size() && name[next] == '/') {
        const std::optional<Figure> other = FigureAt(name, next + 1);
        if (other && other->unit == Unit::kPounds) figure = other;
      }
    }
    const double pounds =
        figure->unit == Unit::kKilograms ? figure->value * kPoundsPerKilogram : figure->value;
    if (!(pounds >= 1) || pounds > 1e9) continue;
    return static_cast<int>(std::floor(pounds));
  }
  return std::nullopt;
}

}  // namespace balvestra
