#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace balvestra {

// One parse of a INI file ("[Section]" headers and "key=value" lines),
// answering lookups the way the Windows profile functions that users' files
// were written for do:
//  - section and key names compare without regard to (ASCII) case;
//  - the first matching section, and within it the first matching key, win;
//  - a line whose first non-blank character is ';' is a comment;
//  - blanks around names and values are removed, and a value enclosed in a
//    matching pair of single or double quotes loses them;
//  - LF and CR LF both end a line; lines without '=' are ignored.
class IniFile {
 public:
  // `bytes` is the raw file content; it is decoded with DecodeIniText.
  static IniFile Parse(std::string_view bytes);
  // The same, taking over the buffer: a file that is already UTF-8 is parsed
  // in place instead of copied (a large file then costs one buffer, not two).
  static IniFile ParseOwned(std::string bytes);

  // The value, or nothing when the section or the key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  std::size_t SectionCount() const { return sections_.size(); }

 private:
  static IniFile FromText(std::string decoded);
  // One key line of a section: the folded key and the value as written.
  struct Entry {
    std::string_view key;
    std::string_view value;
  };
  // A section's key lines are contiguous in entries_, in file order.
  struct Section {
    std::size_t firstEntry = 0;
    std::size_t entryCount = 0;
  };

  // The decoded text (values point into it) and the folded section and key
  // names; both live on the heap so that the views survive a move.
  std::unique_ptr<const std::string> text_;
  std::unique_ptr<char[]> names_;
  std::vector<Entry> entries_;
  // The sections by folded name. The standard map meets the configuration
  // goals of bench/run.sh (listing and choosing the last of 10,000 aircraft
  // within 3x one read and parse); a hash table of our own measured faster
  // there, but is not needed for them.
  std::unordered_map<std::string_view, Section> sections_;
};

}  // namespace balvestra
