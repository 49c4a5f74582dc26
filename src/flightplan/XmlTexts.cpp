#include "flightplan/XmlTexts.h"

#include <algorithm>
#include <cstdint>

namespace balvestra {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kNoDocumentType =
    "it declares a document type or entities (<!DOCTYPE, <!ENTITY), which a flight plan never "
    "does; such entity tricks are refused";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool EndsName(char c) {
  return IsBlank(c) || c == '/' || c == '>' || c == '<' || c == '=' || c == '"' || c == '\'' ||
         c == '&';
}

// The code point as UTF-8.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// A character XML allows in a document.
bool IsXmlChar(std::uint32_t code) {
  if (code < 0x20) return code == 0x9 || code == 0xA || code == 0xD;
  if (code >= 0xD800 && code <= 0xDFFF) return false;
  return code <= 0x10FFFF && code != 0xFFFE && code != 0xFFFF;
}

// "&#65;" or "&#x41;" without the "&#" and ";".
std::optional<std::uint32_t> CharacterReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && digits.front() == 'x') {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t code = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    code = code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  if (!IsXmlChar(code)) return std::nullopt;
  return code;
}

class Reader {
 public:
  Reader(std::string_view bytes, const std::vector<std::string_view>& wanted)
      : text_(bytes), wanted_(wanted) {}

  Result<XmlTexts> Run() {
    if (text_.starts_with("\xFF\xFE") || text_.starts_with("\xFE\xFF")) {
      return Fail("it is saved as UTF-16 text, not as UTF-8");
    }
    if (text_.starts_with(kUtf8Bom)) at_ = kUtf8Bom.size();
    while (fault_.empty() && at_ < text_.size()) Step();
    if (fault_.empty() && !open_.empty()) {
      fault_ = "it ends inside the element <" + open_.back() + ">: the file is cut short";
    }
    if (fault_.empty() && result_.root.empty()) fault_ = "it holds no XML element";
    if (!fault_.empty()) return Fail(fault_);
    return std::move(result_);
  }

 private:
  void Step() {
    if (text_[at_] == '<') {
      Markup();
    } else {
      Text();
    }
  }

  bool Starts(std::string_view what) const { return text_.substr(at_).starts_with(what); }

  // Moves past the next `end`; false (and a fault) when there is none.
  bool SkipPast(std::string_view end, const char* unclosed) {
    const std::size_t found = text_.find(end, at_);
    if (found == std::string_view::npos) {
      fault_ = std::string(unclosed) + " is not closed: the file is cut short";
      return false;
    }
    at_ = found + end.size();
    return true;
  }

  void Markup() {
    if (Starts("<?")) {
      SkipPast("?>", "a processing instruction (<?)");
    } else if (Starts("<!--")) {
      SkipPast("-->", "a comment (<!--)");
    } else if (Starts("<![CDATA[")) {
      if (open_.empty()) {
        fault_ = "a CDATA section stands outside the root element";
        return;
      }
      const std::size_t from = at_ + 9;
      if (!SkipPast("]]>", "a CDATA section (<![CDATA[)")) return;
      AddText(text_.substr(from, at_ - 3 - from));
    } else if (Starts("<!")) {
      // <!DOCTYPE, <!ENTITY, <!ELEMENT, ...: a document type and what it
      // declares, which this reader never follows.
      fault_ = kNoDocumentType;
    } else if (Starts("</")) {
      EndTag();
    } else {
      StartTag();
    }
  }

  std::string_view Name() {
    const std::size_t from = at_;
    while (at_ < text_.size() && !EndsName(text_[at_])) ++at_;
    return text_.substr(from, at_ - from);
  }

  void SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  }

  bool ValidName(std::string_view name) const {
    if (name.empty()) return false;
    const char first = name.front();
    return !(first >= '0' && first <= '9') && first != '-' && first != '.';
  }

  void StartTag() {
    ++at_;
    const std::string_view name = Name();
    if (!ValidName(name)) {
      fault_ = "a \"<\" does not start an element name";
      return;
    }
    if (open_.empty() && !result_.root.empty()) {
      fault_ = "a second root element <" + std::string(name) + "> follows the first";
      return;
    }
    if (!Attributes(name)) return;
    bool empty = false;
    if (text_[at_] == '/') {
      empty = true;
      ++at_;
      if (at_ >= text_.size() || text_[at_] != '>') {
        fault_ = "the tag <" + std::string(name) + "> is broken";
        return;
      }
    }
    ++at_;  // '>'
    Open(name);
    if (empty && fault_.empty()) Close();
  }

  // Skips the attributes up to the tag's "/>" or ">", checking their form.
  bool Attributes(std::string_view element) {
    for (;;) {
      const std::size_t before = at_;
      SkipBlanks();
      if (at_ >= text_.size()) {
        fault_ = "it ends inside the tag <" + std::string(element) + ">: the file is cut short";
        return false;
      }
      const char c = text_[at_];
      if (c == '>' || c == '/') return true;
      const std::string_view name = Name();
      if (at_ == before || !ValidName(name)) {
        fault_ = "the tag <" + std::string(element) + "> is broken";
        return false;
      }
      SkipBlanks();
      if (at_ >= text_.size() || text_[at_] != '=') {
        fault_ = "the attribute " + std::string(name) + " of <" + std::string(element) +
                 "> has no value";
        return false;
      }
      ++at_;
      SkipBlanks();
      if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
        fault_ = "the attribute " + std::string(name) + " of <" + std::string(element) +
                 "> has no value in quotes";
        return false;
      }
      const char quote = text_[at_++];
      const std::size_t close = text_.find(quote, at_);
      if (close == std::string_view::npos) {
        fault_ = "it ends inside the tag <" + std::string(element) + ">: the file is cut short";
        return false;
      }
      std::string ignored;
      if (!Decode(text_.substr(at_, close - at_), ignored, true)) return false;
      at_ = close + 1;
      if (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '>' && text_[at_] != '/') {
        fault_ = "the tag <" + std::string(element) + "> is broken";
        return false;
      }
    }
  }

  void EndTag() {
    at_ += 2;
    const std::string_view name = Name();
    SkipBlanks();
    if (at_ >= text_.size()) {
      fault_ = "it ends inside the tag </" + std::string(name) + ">: the file is cut short";
      return;
    }
    if (text_[at_] != '>') {
      fault_ = "the tag </" + std::string(name) + "> is broken";
      return;
    }
    ++at_;
    if (open_.empty()) {
      fault_ = "</" + std::string(name) + "> closes an element that was never opened";
      return;
    }
    if (name != open_.back()) {
      fault_ = "the element <" + open_.back() + "> is closed by </" + std::string(name) + ">";
      return;
    }
    Close();
  }

  void Open(std::string_view name) {
    if (open_.size() >= kMaxXmlDepth) {
      fault_ = "its elements are nested more than " + std::to_string(kMaxXmlDepth) + " deep";
      return;
    }
    if (open_.empty()) result_.root = std::string(name);
    pathLengths_.push_back(path_.size());
    if (!path_.empty()) path_ += '/';
    path_ += name;
    open_.emplace_back(name);
    if (capturing_ == 0 && !result_.texts.contains(path_) &&
        std::find(wanted_.begin(), wanted_.end(), path_) != wanted_.end()) {
      capturing_ = open_.size();
      captured_.clear();
    }
  }

  void Close() {
    if (capturing_ == open_.size()) {
      result_.texts.emplace(path_, std::move(captured_));
      captured_.clear();
      capturing_ = 0;
    }
    open_.pop_back();
    path_.resize(pathLengths_.back());
    pathLengths_.pop_back();
  }

  void Text() {
    const std::size_t end = std::min(text_.find('<', at_), text_.size());
    const std::string_view run = text_.substr(at_, end - at_);
    at_ = end;
    if (open_.empty()) {
      if (std::all_of(run.begin(), run.end(), IsBlank)) return;
      fault_ = result_.root.empty() ? "it does not start with an XML element"
                                    : "text follows the end of the root element";
      return;
    }
    std::string decoded;
    if (!Decode(run, decoded, false)) return;
    AddText(decoded);
  }

  void AddText(std::string_view text) {
    if (capturing_ != 0 && capturing_ == open_.size()) captured_ += text;
  }

  // The text with its references replaced; false (and a fault) on a
  // reference this reader does not know.
  bool Decode(std::string_view run, std::string& out, bool inAttribute) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      const char c = run[i];
      if (c == '<' && inAttribute) {
        fault_ = "an attribute value holds a \"<\"";
        return false;
      }
      if (c != '&') {
        out.push_back(c);
        continue;
      }
      const std::size_t semicolon = run.find(';', i);
      const std::string_view name = semicolon == std::string_view::npos
                                        ? run.substr(i + 1, 12)
                                        : run.substr(i + 1, semicolon - i - 1);
      if (semicolon == std::string_view::npos || name.empty() || name.size() > 12) {
        fault_ = "a \"&\" starts no reference (write it as &amp;)";
        return false;
      }
      if (name == "lt") {
        out.push_back('<');
      } else if (name == "gt") {
        out.push_back('>');
      } else if (name == "amp") {
        out.push_back('&');
      } else if (name == "quot") {
        out.push_back('"');
      } else if (name == "apos") {
        out.push_back('\'');
      } else if (name.front() == '#') {
        const std::optional<std::uint32_t> code = CharacterReference(name.substr(1));
        if (!code) {
          fault_ = "the character reference &" + std::string(name) + "; is not a character";
          return false;
        }
        AppendUtf8(*code, out);
      } else {
        fault_ = "it uses the entity &" + std::string(name) +
                 ";, which is not one of XML's own five; such entity tricks are refused";
        return false;
      }
      i = semicolon;
    }
    return true;
  }

  std::string_view text_;
  const std::vector<std::string_view>& wanted_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  std::string path_;
  std::vector<std::size_t> pathLengths_;
  std::size_t capturing_ = 0;  // depth of the element whose text is taken; 0: none
  std::string captured_;
  XmlTexts result_;
  std::string fault_;
};

}  // namespace

Result<XmlTexts> ReadXmlTexts(std::string_view bytes, const std::vector<std::string_view>& wanted) {
  return Reader(bytes, wanted).Run();
}

}  // namespace balvestra
