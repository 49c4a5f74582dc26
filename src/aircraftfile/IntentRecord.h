#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Result.h"
#include "platform/FileSystem.h"

namespace balvestra {

// A write into the aircraft's file and its package's layout.json renames two
// files, which no system does in one step. Before the first rename a small
// record, NAME.balvestra-intent beside the aircraft's file, says what is
// about to change; it is removed after the last. A run that finds one knows
// that an earlier write was cut off in between.
struct WriteIntent {
  std::filesystem::path file;    // the aircraft's file (links followed)
  std::filesystem::path backup;  // its backup of this write
  struct Layout {
    std::filesystem::path file;    // the layout.json (links followed)
    std::string entry;             // the path of its entry for the aircraft's file
    std::filesystem::path backup;  // its backup of this write
  };
  std::vector<Layout> layouts;
};

std::filesystem::path IntentPath(const std::filesystem::path& file);

// The record's text, and back: one "key value" line each, paths in UTF-8 with
// "\\" and line breaks escaped.
std::string IntentText(const WriteIntent& intent);
std::optional<WriteIntent> ParseIntent(std::string_view text);

// Writes the record to disk (synced, with its folder); an Error gives the
// reason in short.
Result<void> WriteIntentRecord(FileSystem& files, const WriteIntent& intent);
// Removes it, and syncs its folder.
void RemoveIntentRecord(FileSystem& files, const std::filesystem::path& file);

// FinishInterruptedWrite (LoadWrite.h) for a caller that holds the lock of
// `target`, the file with links followed.
std::string FinishInterruptedWriteLocked(FileSystem& files, const std::filesystem::path& target);

}  // namespace balvestra
