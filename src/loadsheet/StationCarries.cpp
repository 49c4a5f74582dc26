#include "loadsheet/StationCarries.h"

#include <cmath>
#include <vector>

#include "core/Conversions.h"
#include "loadsheet/SheetNumbers.h"

namespace balvestra {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Words split at blanks; a "+" is a word of its own even when it touches
// its neighbours ("Coach 60+Business 4").
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
    } else if (text[i] == '+') {
      words.push_back(text.substr(i, 1));
      ++i;
    } else {
      const std::size_t start = i;
      while (i < text.size() && !IsBlank(text[i]) && text[i] != '+') ++i;
      words.push_back(text.substr(start, i - start));
    }
  }
  return words;
}

std::string Quoted(std::string_view word) {
  std::string text;
  text.reserve(word.size() + 2);
  text += '"';
  text += word;
  text += '"';
  return text;
}

// Walks the words of one carries text; every step either moves on or says
// what is wrong.
class CarriesReader {
 public:
  explicit CarriesReader(std::string_view text) : words_(Words(text)) {}

  Result<StationCarries> Read() {
    if (words_.empty()) {
      return Fail(
          "nothing after \"|\" says what the station carries; write e.g. \"Coach 66\" or "
          "\"Baggage 40\"");
    }
    for (;;) {
      if (const Result<void> item = ReadItem(); !item) return item.error();
      if (AtEnd()) break;
      if (Next() == "+") {
        ++at_;
        if (AtEnd()) {
          return Fail("\"+\" must be followed by a class and its seats, e.g. \"+ Coach 60\"");
        }
        continue;
      }
      if (SameWord(Next(), "max")) {
        if (const Result<void> max = ReadMax(); !max) return max.error();
        break;
      }
      return Fail(UnknownWord(Next()));
    }
    if (carries_.fixed && (namedClasses_ != PerClass<bool>{} || namedBaggage_ || carries_.cargo ||
                           carries_.maxPounds || words_.size() > 1)) {
      return Fail(
          "\"Fixed\" stands alone: a station that keeps the weight of its line carries nothing "
          "else");
    }
    return carries_;
  }

 private:
  bool AtEnd() const { return at_ >= words_.size(); }
  std::string_view Next() const { return words_[at_]; }

  static std::string UnknownWord(std::string_view word) {
    return Quoted(word) +
           " is not something a station carries; write First, Business or Coach with its seats, "
           "Baggage with its percent, Cargo, or Fixed";
  }

  // First, Business, Coach or Baggage and its number; Cargo; Fixed or Crew.
  Result<void> ReadItem() {
    const std::string_view word = Next();
    if (SameWord(word, "max")) {
      return Fail("\"max\" must follow what the station carries, e.g. \"Baggage 40 max 4650\"");
    }
    if (SameWord(word, "Fixed") || SameWord(word, "Crew")) {
      if (carries_.fixed) return Fail("Fixed is named twice; write it once");
      carries_.fixed = true;
      ++at_;
      return {};
    }
    if (SameWord(word, "Cargo")) {
      if (carries_.cargo) return Fail("Cargo is named twice; write it once");
      carries_.cargo = true;
      ++at_;
      return {};
    }
    std::optional<SeatClass> seatClass;
    for (const SeatClass each : kSeatClasses) {
      if (SameWord(word, SeatClassName(each))) seatClass = each;
    }
    if (!seatClass && !SameWord(word, "Baggage")) return Fail(UnknownWord(word));
    const std::string name = seatClass ? std::string(SeatClassName(*seatClass)) : "Baggage";
    bool& named = seatClass ? namedClasses_[*seatClass] : namedBaggage_;
    if (named) return Fail(name + " is named twice; write it once");
    named = true;
    ++at_;
    if (AtEnd() || Next() == "+") {
      return Fail(seatClass ? Quoted(name) + " needs its number of seats after it, e.g. \"" + name +
                                  " 66\""
                            : "\"Baggage\" needs its percent of the checked baggage after it, "
                              "e.g. \"Baggage 40\"");
    }
    std::string_view number = Next();
    ++at_;
    return seatClass ? ReadSeats(*seatClass, number) : ReadPercent(number);
  }

  Result<void> ReadSeats(SeatClass seatClass, std::string_view number) {
    const std::optional<double> seats = StrictNumber(number);
    if (!seats || *seats < 0 || *seats > static_cast<double>(kMaxStationSeats) ||
        *seats != std::floor(*seats)) {
      return Fail("the seats of " + std::string(SeatClassName(seatClass)) +
                  " must be a whole number from 0 to " + std::to_string(kMaxStationSeats) +
                  ", not " + Quoted(number));
    }
    carries_.seats[seatClass] = static_cast<std::int64_t>(*seats);
    return {};
  }

  Result<void> ReadPercent(std::string_view number) {
    const std::string_view written = number;
    if (number.size() > 1 && number.back() == '%') {
      number.remove_suffix(1);
    } else if (!AtEnd() && Next() == "%") {
      ++at_;
    }
    const std::optional<double> percent = StrictNumber(number);
    if (!percent || *percent <= 0 || *percent > 100) {
      return Fail("the baggage percent must be a number more than 0 and at most 100, not " +
                  Quoted(written));
    }
    carries_.baggagePercent = *percent;
    return {};
  }

  // "max" and pounds, optionally followed by "lbs"; nothing may follow.
  Result<void> ReadMax() {
    ++at_;
    if (AtEnd()) return Fail("\"max\" needs a weight in pounds after it, e.g. \"max 4650\"");
    const std::string_view number = Next();
    ++at_;
    const std::optional<double> pounds = StrictNumber(number);
    if (!pounds || *pounds <= 0) {
      return Fail("the maximum after \"max\" must be a number of pounds more than 0, not " +
                  Quoted(number));
    }
    carries_.maxPounds = *pounds;
    if (!AtEnd() && (SameWord(Next(), "lbs") || SameWord(Next(), "lb"))) ++at_;
    if (!AtEnd() && (SameWord(Next(), "kg") || SameWord(Next(), "kgs"))) {
      return Fail(
          "the maximum after \"max\" is in pounds; write e.g. \"max 4650\" or \"max "
          "4650 lbs\"");
    }
    if (!AtEnd()) {
      return Fail("\"max " + std::string(number) +
                  "\" must stand at the end of what the station carries");
    }
    return {};
  }

  std::vector<std::string_view> words_;
  std::size_t at_ = 0;
  StationCarries carries_;
  PerClass<bool> namedClasses_;
  bool namedBaggage_ = false;
};

}  // namespace

Result<StationCarries> ParseStationCarries(std::string_view text) {
  return CarriesReader(text).Read();
}

std::string CarriesText(const StationCarries& carries) {
  std::string text;
  const auto add = [&text](const std::string& item) {
    if (!text.empty()) text += " + ";
    text += item;
  };
  if (carries.fixed) add("Fixed");
  for (const SeatClass seatClass : kSeatClasses) {
    if (carries.seats[seatClass] == 0) continue;
    add(std::string(SeatClassName(seatClass)) + " " + std::to_string(carries.seats[seatClass]));
  }
  if (carries.baggagePercent) add("Baggage " + FigureText(*carries.baggagePercent) + "%");
  if (carries.cargo) add("Cargo");
  if (text.empty()) text = "no seats";
  if (carries.maxPounds) text += ", max " + WeightFigure(*carries.maxPounds, WeightUnit::Pounds);
  return text;
}

}  // namespace balvestra
