#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace balvestra {

// One parse of a profile file ("[Section]" headers and "key=value" lines),
// answering lookups the way the Windows profile functions that users' files
// were written for do:
//  - section and key names compare without regard to (ASCII) case;
//  - the first matching section, and within it the first matching key, win;
//  - a line whose first non-blank character is ';' is a comment;
//  - blanks around names and values are removed, and a value enclosed in a
//    matching pair of single or double quotes loses them;
//  - LF and CR LF both end a line; lines without '=' are ignored.
class ProfileFile {
 public:
  // `bytes` is the raw file content; it is decoded with DecodeProfileText.
  static ProfileFile Parse(std::string_view bytes);

  // The value, or nothing when the section or the key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  std::size_t SectionCount() const { return sections_.size(); }

 private:
  struct Section {
    std::unordered_map<std::string, std::string> values;  // folded key -> value
  };
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section
};

}  // namespace balvestra
