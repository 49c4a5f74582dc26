#include "aircraftfile/StationNames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>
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

constexpr StationUse kOut = StationUse::kLeftOut;
constexpr StationUse kBag = StationUse::kBaggage;
constexpr StationUse kFirstUse = StationUse::kFirst;
constexpr StationUse kBusinessUse = StationUse::kBusiness;
constexpr StationUse kPremiumUse = StationUse::kPremium;
constexpr StationUse kCoachUse = StationUse::kCoach;

// Words in lower case; accented letters as UTF-8.
constexpr std::array kKeywords = {
    // Flight deck.
    Keyword{"pilot", kOut, 0, "pilot"},
    Keyword{"pilote", kOut, 0, "pilot"},
    Keyword{"piloto", kOut, 0, "pilot"},
    Keyword{"pilota", kOut, 0, "pilot"},
    Keyword{"captain", kOut, 0, "pilot"},
    Keyword{"capt", kOut, 0, "pilot"},
    Keyword{"capitaine", kOut, 0, "pilot"},
    Keyword{"commandant", kOut, 0, "pilot"},
    Keyword{"comandante", kOut, 0, "pilot"},
    Keyword{"kapitän", kOut, 0, "pilot"},
    Keyword{"copilot", kOut, 0, "co-pilot"},
    Keyword{"copilote", kOut, 0, "co-pilot"},
    Keyword{"copiloto", kOut, 0, "co-pilot"},
    Keyword{"copilota", kOut, 0, "co-pilot"},
    Keyword{"kopilot", kOut, 0, "co-pilot"},
    Keyword{"fo", kOut, 0, "co-pilot"},
    Keyword{"crew", kOut, 0, "crew"},
    Keyword{"équipage", kOut, 0, "crew"},
    Keyword{"equipage", kOut, 0, "crew"},
    Keyword{"besatzung", kOut, 0, "crew"},
    Keyword{"tripulación", kOut, 0, "crew"},
    Keyword{"tripulacion", kOut, 0, "crew"},
    Keyword{"tripulante", kOut, 0, "crew"},
    Keyword{"tripulação", kOut, 0, "crew"},
    Keyword{"tripulacao", kOut, 0, "crew"},
    Keyword{"equipaggio", kOut, 0, "crew"},
    Keyword{"officer", kOut, 0, "crew"},
    Keyword{"engineer", kOut, 0, "crew"},
    Keyword{"observer", kOut, 0, "crew"},
    Keyword{"instructor", kOut, 0, "crew"},
    Keyword{"gunner", kOut, 0, "crew"},
    Keyword{"loadmaster", kOut, 0, "crew"},
    Keyword{"medic", kOut, 0, "crew"},
    Keyword{"operator", kOut, 0, "crew"},
    Keyword{"jumpseat", kOut, 0, "crew"},
    Keyword{"jump", kOut, 0, "crew"},
    Keyword{"cockpit", kOut, 0, "crew"},
    // Cabin crew.
    Keyword{"attendant", kOut, 0, "attendant"},
    Keyword{"purser", kOut, 0, "attendant"},
    Keyword{"steward", kOut, 0, "attendant"},
    Keyword{"stewardess", kOut, 0, "attendant"},
    Keyword{"hôtesse", kOut, 0, "attendant"},
    Keyword{"hotesse", kOut, 0, "attendant"},
    Keyword{"flugbegleiter", kOut, 0, "attendant"},
    Keyword{"flugbegleiterin", kOut, 0, "attendant"},
    Keyword{"azafata", kOut, 0, "attendant"},
    Keyword{"auxiliar", kOut, 0, "attendant"},
    Keyword{"assistente", kOut, 0, "attendant"},
    Keyword{"comissário", kOut, 0, "attendant"},
    Keyword{"comissaria", kOut, 0, "attendant"},
    // Weight that is no payload.
    Keyword{"ballast", kOut, 0, "ballast"},
    Keyword{"lest", kOut, 0, "ballast"},
    Keyword{"lastre", kOut, 0, "ballast"},
    Keyword{"zavorra", kOut, 0, "ballast"},
    Keyword{"lastro", kOut, 0, "ballast"},
    Keyword{"equipment", kOut, 0, "equipment"},
    Keyword{"équipement", kOut, 0, "equipment"},
    Keyword{"ausrüstung", kOut, 0, "equipment"},
    Keyword{"avionics", kOut, 0, "equipment"},
    Keyword{"galley", kOut, 0, "equipment"},
    Keyword{"fuel", kOut, 0, "fuel"},
    // Holds.
    Keyword{"cargo", kBag, 1, ""},
    Keyword{"cgo", kBag, 1, ""},
    Keyword{"baggage", kBag, 1, ""},
    Keyword{"bag", kBag, 1, ""},
    Keyword{"luggage", kBag, 1, ""},
    Keyword{"hold", kBag, 1, ""},
    Keyword{"bulk", kBag, 1, ""},
    Keyword{"freight", kBag, 1, ""},
    Keyword{"container", kBag, 1, ""},
    Keyword{"uld", kBag, 1, ""},
    Keyword{"pod", kBag, 1, ""},
    Keyword{"cpt", kBag, 1, ""},
    Keyword{"trunk", kBag, 1, ""},
    Keyword{"bagage", kBag, 1, ""},
    Keyword{"soute", kBag, 1, ""},
    Keyword{"fret", kBag, 1, ""},
    Keyword{"cargaison", kBag, 1, ""},
    Keyword{"gepäck", kBag, 1, ""},
    Keyword{"gepaeck", kBag, 1, ""},
    Keyword{"gepäckraum", kBag, 1, ""},
    Keyword{"fracht", kBag, 1, ""},
    Keyword{"frachtraum", kBag, 1, ""},
    Keyword{"laderaum", kBag, 1, ""},
    Keyword{"equipaje", kBag, 1, ""},
    Keyword{"carga", kBag, 1, ""},
    Keyword{"bodega", kBag, 1, ""},
    Keyword{"bagaglio", kBag, 1, ""},
    Keyword{"bagagli", kBag, 1, ""},
    Keyword{"bagagliaio", kBag, 1, ""},
    Keyword{"stiva", kBag, 1, ""},
    Keyword{"carico", kBag, 1, ""},
    Keyword{"merci", kBag, 1, ""},
    Keyword{"bagagem", kBag, 1, ""},
    Keyword{"bagagens", kBag, 1, ""},
    Keyword{"porão", kBag, 1, ""},
    Keyword{"porao", kBag, 1, ""},
    // Classes.
    Keyword{"first", kFirstUse, 2, ""},
    Keyword{"première", kFirstUse, 2, ""},
    Keyword{"premiere", kFirstUse, 2, ""},
    Keyword{"erste", kFirstUse, 2, ""},
    Keyword{"primera", kFirstUse, 2, ""},
    Keyword{"prima", kFirstUse, 2, ""},
    Keyword{"primeira", kFirstUse, 2, ""},
    Keyword{"business", kBusinessUse, 3, ""},
    Keyword{"affaires", kBusinessUse, 3, ""},
    Keyword{"ejecutiva", kBusinessUse, 3, ""},
    Keyword{"executiva", kBusinessUse, 3, ""},
    Keyword{"premium", kPremiumUse, 3, ""},
    Keyword{"prem", kPremiumUse, 3, ""},
    Keyword{"premiumeconomy", kPremiumUse, 3, ""},
    Keyword{"economy", kCoachUse, 4, ""},
    Keyword{"eco", kCoachUse, 4, ""},
    Keyword{"econ", kCoachUse, 4, ""},
    Keyword{"coach", kCoachUse, 4, ""},
    Keyword{"tourist", kCoachUse, 4, ""},
    Keyword{"touriste", kCoachUse, 4, ""},
    Keyword{"turista", kCoachUse, 4, ""},
    Keyword{"économie", kCoachUse, 4, ""},
    Keyword{"economie", kCoachUse, 4, ""},
    Keyword{"économique", kCoachUse, 4, ""},
    Keyword{"economica", kCoachUse, 4, ""},
    Keyword{"económica", kCoachUse, 4, ""},
    Keyword{"econômica", kCoachUse, 4, ""},
    Keyword{"passenger", kCoachUse, 4, "people"},
    Keyword{"pax", kCoachUse, 4, "people"},
    Keyword{"pass", kCoachUse, 4, "people"},
    Keyword{"psgr", kCoachUse, 4, "people"},
    Keyword{"psg", kCoachUse, 4, "people"},
    Keyword{"passager", kCoachUse, 4, "people"},
    Keyword{"passagier", kCoachUse, 4, "people"},
    Keyword{"passagiere", kCoachUse, 4, "people"},
    Keyword{"fluggast", kCoachUse, 4, "people"},
    Keyword{"fluggäste", kCoachUse, 4, "people"},
    Keyword{"pasajero", kCoachUse, 4, "people"},
    Keyword{"passeggero", kCoachUse, 4, "people"},
    Keyword{"passeggeri", kCoachUse, 4, "people"},
    Keyword{"passageiro", kCoachUse, 4, "people"},
    Keyword{"cabin", kCoachUse, 4, ""},
    Keyword{"cabine", kCoachUse, 4, ""},
    Keyword{"kabine", kCoachUse, 4, ""},
    Keyword{"cabina", kCoachUse, 4, ""},
    Keyword{"zone", kCoachUse, 4, ""},
    Keyword{"row", kCoachUse, 4, ""},
    Keyword{"reihe", kCoachUse, 4, ""},
    Keyword{"rangée", kCoachUse, 4, ""},
    Keyword{"fila", kCoachUse, 4, ""},
    Keyword{"fileira", kCoachUse, 4, ""},
    Keyword{"seat", kCoachUse, 4, "people"},
    Keyword{"siège", kCoachUse, 4, "people"},
    Keyword{"siege", kCoachUse, 4, "people"},
    Keyword{"sitz", kCoachUse, 4, "people"},
    Keyword{"sitze", kCoachUse, 4, "people"},
    Keyword{"sitzplatz", kCoachUse, 4, "people"},
    Keyword{"asiento", kCoachUse, 4, "people"},
    Keyword{"posto", kCoachUse, 4, "people"},
    Keyword{"posti", kCoachUse, 4, "people"},
    Keyword{"assento", kCoachUse, 4, "people"},
    Keyword{"couch", kCoachUse, 4, ""},
    Keyword{"divan", kCoachUse, 4, ""},
    Keyword{"sofa", kCoachUse, 4, ""},
    // "Passenger compartment" is a cabin, "Compartment A" a hold.
    Keyword{"compartment", kBag, 5, ""},
    Keyword{"compartiment", kBag, 5, ""},
};

// Uppercase Latin-1 letters in UTF-8 (C3 80 to C3 9E, but for the
// multiplication sign) to their lowercase forms.
std::string LoweredWord(std::string_view word) {
  std::string lowered = ascii::Lowered(word);
  for (std::size_t i = 0; i + 1 < lowered.size(); ++i) {
    const auto lead = static_cast<unsigned char>(lowered[i]);
    const auto next = static_cast<unsigned char>(lowered[i + 1]);
    if (lead == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
      lowered[i + 1] = static_cast<char>(next + 0x20);
    }
  }
  return lowered;
}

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
    words.push_back(LoweredWord(name.substr(i, end - i)));
    i = end;
  }
  return words;
}

bool Counts(std::string_view word, std::string_view keyword) {
  if (!word.starts_with(keyword)) return false;
  const std::string_view rest = word.substr(keyword.size());
  return rest.empty() || rest == "s" || rest == "es" || rest == "class";
}

const Keyword* KeywordNamed(std::string_view word) {
  static const std::unordered_map<std::string_view, const Keyword*> index = [] {
    std::unordered_map<std::string_view, const Keyword*> words;
    for (const Keyword& keyword : kKeywords) words.emplace(keyword.word, &keyword);
    return words;
  }();
  const auto found = index.find(word);
  return found == index.end() ? nullptr : found->second;
}

// The keyword a word counts for (Counts), the first of the table when
// several do.
const Keyword* Counted(std::string_view word) {
  const Keyword* best = KeywordNamed(word);
  for (const std::string_view rest : {"s", "es", "class"}) {
    if (!word.ends_with(rest) || word.size() == rest.size()) continue;
    const Keyword* keyword = KeywordNamed(word.substr(0, word.size() - rest.size()));
    if (keyword != nullptr && (best == nullptr || keyword < best)) best = keyword;
  }
  return best;
}

const Keyword* KeywordOf(const std::vector<std::string>& words, std::size_t i) {
  // "Co-pilot" and "co pilot" are two words.
  if (i > 0 && words[i - 1] == "co") {
    for (const std::string_view pilot : {"pilot", "pilote", "piloto", "pilota"}) {
      if (Counts(words[i], pilot)) return KeywordNamed("copilot");
    }
  }
  // "F/O" is the first officer.
  if (i > 0 && words[i - 1] == "f" && words[i] == "o") return KeywordNamed("fo");
  return Counted(words[i]);
}

enum class Unit { kPounds, kKilograms, kOther };

struct Figure {
  double value = 0;
  Unit unit = Unit::kPounds;
  std::string unitText;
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
  figure.unitText = std::string(text.substr(at, unitEnd - at));
  const std::string unit = ascii::Lowered(figure.unitText);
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

// The figure after a "/" that follows `figure`: "2110kg/4650lb".
std::optional<Figure> PartnerOf(std::string_view text, const Figure& figure) {
  std::size_t next = figure.end;
  while (next < text.size() && ascii::IsBlank(text[next])) ++next;
  if (next >= text.size() || text[next] != '/') return std::nullopt;
  return FigureAt(text, next + 1);
}

constexpr double kPoundsPerKilogram = 2.20462262185;

std::string Written(const Figure& figure) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), figure.value);
  return std::string(buffer.data(), result.ptr) + figure.unitText;
}

// Words that count seats, after or before their number; `lowered` in lower case.
bool IsSeatWord(std::string_view lowered, bool before) {
  static constexpr std::array<std::string_view, 15> kAfter = {
      "seat",       "seats",    "pax",   "passenger", "passengers", "places", "place", "sitze",
      "sitzplätze", "asientos", "posti", "lugares",   "assentos",   "sièges", "plazas"};
  static constexpr std::array<std::string_view, 11> kBefore = {
      "seats", "pax",     "passengers", "places", "sitze", "asientos",
      "posti", "lugares", "assentos",   "sièges", "plazas"};
  if (before) return std::find(kBefore.begin(), kBefore.end(), lowered) != kBefore.end();
  return std::find(kAfter.begin(), kAfter.end(), lowered) != kAfter.end();
}

// Whether a word may be a seat word at all: they all begin with one of these.
bool MayCountSeats(char first) {
  const char c = ascii::Lower(first);
  return c == 's' || c == 'p' || c == 'l' || c == 'a';
}

// A whole number from `at` on; its end in `end`.
std::optional<int> WholeAt(std::string_view text, std::size_t at, std::size_t& end) {
  end = at;
  while (end < text.size() && ascii::IsDigit(text[end])) ++end;
  if (end == at || end - at > 6) return std::nullopt;
  int value = 0;
  std::from_chars(text.data() + at, text.data() + end, value);
  return value;
}

}  // namespace

NamedUse UseFromName(std::string_view name) {
  const std::vector<std::string> words = Words(name);
  const Keyword* best = nullptr;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Keyword* keyword = KeywordOf(words, i);
    if (keyword != nullptr && (best == nullptr || keyword->rank < best->rank)) best = keyword;
  }
  if (best == nullptr) return {};
  NamedUse named;
  named.use = best->use;
  if (best->use == StationUse::kLeftOut) named.kind = std::string(best->kind);
  if (best->use == StationUse::kBaggage) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const Keyword* keyword = KeywordOf(words, i);
      named.withPassengers = named.withPassengers || (keyword && keyword->kind == "people");
    }
  }
  named.passenger = best->use == StationUse::kCoach && best->kind == "people";
  return named;
}

NamedUse UseFromTypeCode(int code) {
  switch (code) {
    case 1:
      return {StationUse::kLeftOut, "pilot"};
    case 2:
      return {StationUse::kLeftOut, "co-pilot"};
    case 3:  // a passenger
    case 4:  // a front passenger
    case 5:  // a rear passenger
      return {StationUse::kCoach, ""};
    case 6:
      return {StationUse::kBaggage, ""};
    default:
      break;
  }
  return {};
}

StatedMax StatedMaxOf(std::string_view name) {
  StatedMax stated;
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
    if (!figure) continue;
    const std::optional<Figure> partner = PartnerOf(name, *figure);
    std::string note;
    if (figure->unit == Unit::kOther) {
      if (!partner || partner->unit == Unit::kOther) {
        stated.note = "the max \"" + Written(*figure) +
                      "\" is in a unit that is not read (lb or kg): add \"max W\" in pounds by "
                      "hand";
        continue;
      }
      note = "the max \"" + Written(*figure) + "\" is in a unit that is not read, so it is " +
             Written(*partner) + " in pounds";
      figure = partner;
    } else if (figure->unit == Unit::kKilograms && partner && partner->unit == Unit::kPounds) {
      // "2110kg/4650lb": the pound figure is the one meant for pounds.
      figure = partner;
    }
    const double pounds =
        figure->unit == Unit::kKilograms ? figure->value * kPoundsPerKilogram : figure->value;
    if (!(pounds >= 1) || pounds > 1e9) continue;
    stated.pounds = static_cast<int>(std::floor(pounds));
    stated.note = note;
    return stated;
  }
  return stated;
}

std::optional<int> StatedMaxPounds(std::string_view name) { return StatedMaxOf(name).pounds; }

std::optional<double> StatedPounds(std::string_view text) {
  std::optional<double> kilograms;
  std::optional<double> pounds;
  for (std::size_t at = 0; at < text.size() && !(kilograms && pounds); ++at) {
    if (!ascii::IsDigit(text[at]) ||
        (at > 0 && (ascii::IsDigit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == ','))) {
      continue;
    }
    const std::optional<Figure> figure = FigureAt(text, at);
    if (!figure || figure->unitText.empty()) continue;
    if (figure->unit == Unit::kPounds && !pounds) pounds = figure->value;
    if (figure->unit == Unit::kKilograms && !kilograms) kilograms = figure->value;
  }
  // "40000 kg/141757 lbs": figures that disagree (by more than 1%) state no
  // weight at all.
  if (pounds && kilograms &&
      std::fabs(*kilograms * kPoundsPerKilogram - *pounds) > 0.01 * *pounds) {
    return std::nullopt;
  }
  if (pounds) return pounds;
  if (kilograms) return std::floor(*kilograms * kPoundsPerKilogram);
  return std::nullopt;
}

std::optional<double> StatedFeet(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!ascii::IsDigit(text[at]) ||
        (at > 0 && (ascii::IsDigit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == ','))) {
      continue;
    }
    const std::optional<Figure> figure = FigureAt(text, at);
    if (!figure) continue;
    const std::string unit = ascii::Lowered(figure->unitText);
    if (unit == "in" || unit == "inch" || unit == "inches") return figure->value / 12.0;
    if (unit == "ft" || unit == "feet" || unit == "foot") return figure->value;
  }
  return std::nullopt;
}

std::optional<int> StatedSeats(std::string_view text) {
  // The words of the text with where they stand.
  struct Word {
    std::size_t at;
    std::size_t end;
  };
  std::vector<Word> words;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsWordByte(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsWordByte(text[end])) ++end;
    words.push_back({i, end});
    i = end;
  }
  for (const Word& word : words) {
    if (!MayCountSeats(text[word.at])) continue;
    const std::string_view shown = text.substr(word.at, word.end - word.at);
    const std::string lowered = LoweredWord(shown);
    // "36 seats", "28PAX": a number just before the word.
    if (IsSeatWord(lowered, false)) {
      std::size_t before = word.at;
      while (before > 0 && ascii::IsBlank(text[before - 1])) --before;
      std::size_t start = before;
      while (start > 0 && ascii::IsDigit(text[start - 1])) --start;
      std::size_t end = 0;
      // Not the "6" of "rows 1-6" before a word, nor part of a decimal.
      const bool joined = start > 0 && (text[start - 1] == '.' || text[start - 1] == ',');
      if (start < before && !joined) {
        if (const std::optional<int> seats = WholeAt(text, start, end); seats && *seats > 0) {
          return seats;
        }
      }
    }
    // "seats: 36", "PAX=28"; not "PAX 3", which numbers a seat.
    if (IsSeatWord(lowered, true)) {
      std::size_t after = word.end;
      bool marked = false;
      while (after < text.size() &&
             (ascii::IsBlank(text[after]) || text[after] == ':' || text[after] == '=')) {
        marked = marked || !ascii::IsBlank(text[after]);
        ++after;
      }
      if (!marked && lowered != "seats") continue;
      std::size_t end = 0;
      const std::optional<int> seats = WholeAt(text, after, end);
      const bool decimal = end < text.size() && (text[end] == '.' || text[end] == ',') &&
                           end + 1 < text.size() && ascii::IsDigit(text[end + 1]);
      if (seats && *seats > 0 && !decimal) return seats;
    }
  }
  return std::nullopt;
}

}  // namespace balvestra
