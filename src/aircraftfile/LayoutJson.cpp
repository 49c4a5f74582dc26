#include "aircraftfile/LayoutJson.h"

#include <algorithm>
#include <optional>

#include "aircraftfile/AsciiText.h"
#include "platform/FileSystem.h"

namespace balvestra {
namespace {

constexpr int kMaxDepth = 200;

struct Span {
  std::size_t at = 0;
  std::size_t length = 0;
};

// A strict JSON reader that only remembers what layout.json's check needs.
class Scanner {
 public:
  Scanner(std::string_view text, std::string_view path) : text_(text), path_(path) {}

  Result<std::vector<LayoutNumbers>> Run() {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    Blanks();
    if (!Peek('{')) return balvestra::Fail("it does not begin with \"{\"");
    if (!TopObject()) return balvestra::Fail(why_);
    Blanks();
    if (at_ != text_.size()) return balvestra::Fail("there is more after its closing \"}\"");
    if (!sawContent_) return balvestra::Fail("it has no \"content\" list");
    return std::move(entries_);
  }

 private:
  bool Error(std::string why) {
    if (why_.empty()) why_ = std::move(why) + " (at byte " + std::to_string(at_) + ")";
    return false;
  }

  void Blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  bool Expect(char c) {
    Blanks();
    if (!Peek(c)) return Error(std::string("\"") + c + "\" is missing");
    ++at_;
    return true;
  }

  // Calls `member(key)` for each member of an object, the value still to read.
  template <typename Member>
  bool Members(Member member) {
    if (!Expect('{')) return false;
    Blanks();
    if (Peek('}')) return ++at_, true;
    for (;;) {
      Blanks();
      std::string key;
      if (!String(&key) || !Expect(':') || !member(key)) return false;
      Blanks();
      if (Peek(',')) {
        ++at_;
        continue;
      }
      return Expect('}');
    }
  }

  bool TopObject() {
    return Members([&](const std::string& key) {
      if (key != "content") return Value(1);
      if (sawContent_) return Error("it has two \"content\" lists");
      sawContent_ = true;
      return Content();
    });
  }

  bool Content() {
    Blanks();
    if (!Peek('[')) return Error("its \"content\" is not a list");
    ++at_;
    Blanks();
    if (Peek(']')) return ++at_, true;
    for (;;) {
      Blanks();
      if (!Peek('{')) return Error("an entry of its \"content\" is not an object");
      if (!Entry()) return false;
      Blanks();
      if (Peek(',')) {
        ++at_;
        continue;
      }
      return Expect(']');
    }
  }

  bool Entry() {
    std::optional<std::string> path;
    std::vector<Span> sizes;
    std::vector<Span> dates;
    const bool read = Members([&](const std::string& key) {
      Blanks();
      if (key == "path" && !path) {
        path.emplace();
        return String(&*path);
      }
      if (key == "size" || key == "date") {
        const std::size_t from = at_;
        if (!Value(3)) return false;
        (key == "size" ? sizes : dates).push_back({from, at_ - from});
        return true;
      }
      return Value(3);
    });
    if (!read || !path || !SamePath(*path)) return read;
    const auto whole = [&](const std::vector<Span>& spans) {
      if (spans.size() != 1) return false;
      const std::string_view number = text_.substr(spans[0].at, spans[0].length);
      return std::all_of(number.begin(), number.end(), ascii::IsDigit);
    };
    if (!whole(sizes) || !whole(dates)) {
      return Error("the entry for \"" + *path + "\" has no single whole-number size and date");
    }
    entries_.push_back({sizes[0].at, sizes[0].length, dates[0].at, dates[0].length});
    return true;
  }

  bool SamePath(std::string path) const {
    std::replace(path.begin(), path.end(), '\\', '/');
    return ascii::EqualsIgnoringCase(path, path_);
  }

  bool Value(int depth) {
    if (depth > kMaxDepth) return Error("it nests too deeply");
    Blanks();
    if (at_ >= text_.size()) return Error("it ends too early");
    switch (text_[at_]) {
      case '{':
        return Members([&](const std::string&) { return Value(depth + 1); });
      case '[': {
        ++at_;
        Blanks();
        if (Peek(']')) return ++at_, true;
        for (;;) {
          if (!Value(depth + 1)) return false;
          Blanks();
          if (Peek(',')) {
            ++at_;
            continue;
          }
          return Expect(']');
        }
      }
      case '"':
        return String(nullptr);
      case 't':
        return Literal("true");
      case 'f':
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        return Number();
    }
  }

  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return Error("it holds something that is not JSON");
    at_ += word.size();
    return true;
  }

  bool Digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && ascii::IsDigit(text_[at_])) ++at_;
    return at_ > from;
  }

  bool Number() {
    if (Peek('-')) ++at_;
    if (Peek('0')) {
      ++at_;
    } else if (!Digits()) {
      return Error("it holds something that is not JSON");
    }
    if (Peek('.')) {
      ++at_;
      if (!Digits()) return Error("a number has no digits after its point");
    }
    if (Peek('e') || Peek('E')) {
      ++at_;
      if (Peek('+') || Peek('-')) ++at_;
      if (!Digits()) return Error("a number has no digits in its exponent");
    }
    return true;
  }

  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  std::optional<char32_t> Hex4() {
    if (text_.size() - at_ < 4) return std::nullopt;
    char32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(text_[at_ + i]);
      if (digit < 0) return std::nullopt;
      code = code * 16 + static_cast<char32_t>(digit);
    }
    at_ += 4;
    return code;
  }

  static void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // A string; its decoded text into `out` when given.
  bool String(std::string* out) {
    if (!Peek('"')) return Error("a name or text is not in double quotes");
    ++at_;
    std::string ignored;
    std::string& text = out ? *out : ignored;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) {
        --at_;
        return Error("a text holds a control character");
      }
      if (c != '\\') {
        if (out) text += c;
        continue;
      }
      if (at_ >= text_.size()) break;
      const char escape = text_[at_++];
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          text += escape;
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        case 'u': {
          std::optional<char32_t> code = Hex4();
          if (!code) return Error("a \\u escape is not four hex digits");
          if (*code >= 0xD800 && *code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
            at_ += 2;
            const std::optional<char32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return Error("a \\u escape is broken");
            code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
          }
          AppendUtf8(text, *code);
          break;
        }
        default:
          return Error("a text holds an unknown escape");
      }
    }
    return Error("a text is not closed");
  }

  std::string_view text_;
  std::string_view path_;
  std::size_t at_ = 0;
  bool sawContent_ = false;
  std::string why_;
  std::vector<LayoutNumbers> entries_;
};

}  // namespace

Result<std::vector<LayoutNumbers>> ScanLayout(std::string_view json,
                                              std::string_view relativePath) {
  return Scanner(json, relativePath).Run();
}

std::string WithLayoutNumbers(std::string_view json, const std::vector<LayoutNumbers>& entries,
                              std::uint64_t size, std::uint64_t date) {
  struct Replacement {
    std::size_t at, length;
    std::string text;
  };
  std::vector<Replacement> replacements;
  for (const LayoutNumbers& entry : entries) {
    replacements.push_back({entry.sizeAt, entry.sizeLength, std::to_string(size)});
    replacements.push_back({entry.dateAt, entry.dateLength, std::to_string(date)});
  }
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.at > b.at; });
  std::string text(json);
  for (const Replacement& replacement : replacements) {
    text.replace(replacement.at, replacement.length, replacement.text);
  }
  return text;
}

std::uint64_t FileTimeOf(std::int64_t unixNanoseconds) {
  const std::int64_t steps = unixNanoseconds / 100 + kUnixEpochInFileTime;
  return steps < 0 ? 0 : static_cast<std::uint64_t>(steps);
}

}  // namespace balvestra
