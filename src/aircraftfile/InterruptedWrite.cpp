#include <memory>

#include "aircraftfile/IntentRecord.h"
#include "aircraftfile/LoadWrite.h"
#include "aircraftfile/SafeReplace.h"

namespace balvestra {
namespace {

constexpr std::size_t kMaxRecordBytes = 1u << 20;
constexpr std::size_t kMaxLayoutBytes = 64u << 20;

// Brings the layout.json of a record up to date with the file as it is now.
// Empty when it needed nothing or was written; else why not.
std::string BringUpToDate(FileSystem& files, const WriteIntent::Layout& layout,
                          const FileStamp& now, const LocalTime& time, bool& changed,
                          std::filesystem::path& backup) {
  std::string message;
  const std::unique_ptr<FileLock> lock = LockForWriting(files, layout.file, message);
  if (!lock) return message;
  const FileRead read = files.Read(layout.file, kMaxLayoutBytes);
  if (!read.ok()) return "it cannot be read (" + read.error + ").";
  const LayoutScan scan = ScanLayout(read.bytes, layout.entry);
  if (!scan.ok) return "it is not of the shape of a layout.json any more (" + scan.why + ").";
  if (scan.entries.empty()) return "it no longer lists the file.";
  PendingReplace pending;
  pending.file = layout.file;
  pending.original = read.bytes;
  pending.stamp = read.stamp;
  pending.content =
      WithLayoutNumbers(read.bytes, scan.entries, now.size, FileTimeOf(now.modifiedNs));
  if (pending.content == read.bytes) return {};
  RemoveStaleTemporaries(files, pending.file);
  if (MakeBackup(files, pending, time, message) && WriteTemporary(files, pending, message) &&
      SyncBeforeCommit(files, pending, message) && StillAsRead(files, pending, message) &&
      Commit(files, pending, message)) {
    changed = true;
    backup = pending.backup;
    return {};
  }
  Discard(files, pending);
  return message;
}

}  // namespace

std::string FinishInterruptedWrite(FileSystem& files, const std::filesystem::path& path) {
  const std::filesystem::path target = files.Resolve(path);
  if (files.Stamp(IntentPath(target)).status() == FileStatus::kNotFound) return {};
  std::string message;
  const std::unique_ptr<FileLock> lock = LockForWriting(files, target, message);
  // Another run holds the lock: it is writing, or finishing this itself.
  if (!lock) return {};
  return FinishInterruptedWriteLocked(files, target);
}

std::string FinishInterruptedWriteLocked(FileSystem& files, const std::filesystem::path& target) {
  const std::filesystem::path record = IntentPath(target);
  const FileRead read = files.Read(record, kMaxRecordBytes);
  if (!read.ok()) return {};
  const std::optional<WriteIntent> intent = ParseIntent(read.bytes);
  if (!intent || intent->file != target) {
    RemoveIntentRecord(files, target);
    return {};
  }
  RemoveStaleTemporaries(files, target);
  const FileRead file = files.Read(target, kMaxAircraftFileBytes);
  const FileRead backup = files.Read(intent->backup, kMaxAircraftFileBytes);
  const std::string start = "An earlier write into " + QuotedPathText(target) + " was cut off ";
  if (file.ok() && backup.ok() &&
      file.bytes == backup.bytes) {
    RemoveIntentRecord(files, target);
    return start +
           "before it changed the file: the file and its package's layout.json are as "
           "they were before it.";
  }
  if (!file.ok()) {
    return start +
           "between the file and its package's layout.json, and the file cannot be "
           "read now (" +
           file.error + "): write the load again once it can.";
  }
  const LocalTime time = files.Now();
  std::string done;
  for (const WriteIntent::Layout& layout : intent->layouts) {
    bool changed = false;
    std::filesystem::path layoutBackup;
    const std::string why = BringUpToDate(files, layout, file.stamp, time, changed, layoutBackup);
    if (!why.empty()) {
      return start + "after the file was written and before its package's layout.json " +
             QuotedPathText(layout.file) + " was, and that cannot be finished now: " + why +
             " The simulator may not load the package like this: copy the backup " +
             QuotedPathText(intent->backup) + " over the file to undo that write.";
    }
    if (changed) {
      done += (done.empty() ? "" : "; ") + QuotedPathText(layout.file) +
              " (its backup: " + QuotedPathText(layoutBackup) + ")";
    }
  }
  RemoveIntentRecord(files, target);
  if (done.empty()) return start + "just after it was done: nothing was left to finish.";
  return start +
         "after the file was written and before its package's layout.json was: "
         "Balvestra finished it now and brought " +
         done + " up to date with the file.";
}

}  // namespace balvestra
