#include <memory>

#include "aircraftfile/IntentRecord.h"
#include "aircraftfile/LoadWrite.h"
#include "aircraftfile/SafeReplace.h"

namespace balvestra {
namespace {

constexpr std::size_t kMaxRecordBytes = 1u << 20;
constexpr std::size_t kMaxLayoutBytes = 64u << 20;

// Brings the layout.json of a record up to date with the file as it is now:
// the backup of the layout.json when it was written, nothing when it needed
// nothing; an Error says why not.
Result<std::optional<std::filesystem::path>> BringUpToDate(FileSystem& files,
                                                           const WriteIntent::Layout& layout,
                                                           const FileStamp& now,
                                                           const LocalTime& time) {
  const Result<std::unique_ptr<FileLock>> lock = LockForWriting(files, layout.file);
  if (!lock) return lock.error();
  const FileRead read = files.Read(layout.file, kMaxLayoutBytes);
  if (!read.ok()) return Fail("it cannot be read (" + read.error + ").");
  const Result<std::vector<LayoutNumbers>> entries = ScanLayout(read.bytes, layout.entry);
  if (!entries) {
    return Fail("it is not of the shape of a layout.json any more (" + entries.message() + ").");
  }
  if (entries->empty()) return Fail("it no longer lists the file.");
  PendingReplace pending;
  pending.file = layout.file;
  pending.original = read.bytes;
  pending.stamp = read.stamp;
  pending.content = WithLayoutNumbers(read.bytes, *entries, now.size, FileTimeOf(now.modifiedNs));
  if (pending.content == read.bytes) return std::optional<std::filesystem::path>();
  RemoveStaleTemporaries(files, pending.file);
  Result<void> step = MakeBackup(files, pending, time);
  if (step) step = WriteTemporary(files, pending);
  if (step) step = SyncBeforeCommit(files, pending);
  if (step) step = StillAsRead(files, pending);
  if (step) step = Commit(files, pending);
  if (step) return std::optional<std::filesystem::path>(pending.backup);
  Discard(files, pending);
  return step.error();
}

}  // namespace

std::string FinishInterruptedWrite(FileSystem& files, const std::filesystem::path& path) {
  const std::filesystem::path target = files.Resolve(path);
  if (files.Stamp(IntentPath(target)).status() == FileStatus::kNotFound) return {};
  const Result<std::unique_ptr<FileLock>> lock = LockForWriting(files, target);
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
  if (file.ok() && backup.ok() && file.bytes == backup.bytes) {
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
    const Result<std::optional<std::filesystem::path>> layoutBackup =
        BringUpToDate(files, layout, file.stamp, time);
    if (!layoutBackup) {
      return start + "after the file was written and before its package's layout.json " +
             QuotedPathText(layout.file) +
             " was, and that cannot be finished now: " + layoutBackup.message() +
             " The simulator may not load the package like this: copy the backup " +
             QuotedPathText(intent->backup) + " over the file to undo that write.";
    }
    if (*layoutBackup) {
      done += (done.empty() ? "" : "; ") + QuotedPathText(layout.file) +
              " (its backup: " + QuotedPathText(**layoutBackup) + ")";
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
