#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "platform/FileSystem.h"

namespace balvestra {

// The steps of replacing a user's file without ever leaving it half written,
// all of them while holding the file's lock (LockForWriting), so that two
// programs never write it at once:
//   1. StillAsRead: the file on disk is still the one read (and writable,
//      with one name only);
//   2. MakeBackup: its bytes as read go into a new backup beside it,
//      NAME.balvestra-YYYYMMDD-HHMMSS.bak (-2, -3, ... when taken), on disk;
//   3. WriteTemporary: the new content goes into a new temporary file in the
//      same folder, NAME.balvestra-unfinished-PID-XXXXXXXX.tmp, with the
//      file's owner, mode and attributes, on disk, and is read back;
//   4. StillAsRead once more, then Commit: the temporary file is renamed over
//      the file in one step and the folder synced.
// After a failure, Discard removes what was made, so the folder is as it was.
// A process killed between 3 and 4 leaves the file intact and its temporary
// file behind; RemoveStaleTemporaries, run under the lock before every write,
// clears those.
// Each step's Error is a sentence for the user; those of StillAsRead end in
// "Nothing was written.", the others only say what failed, for the caller to
// say what became of the files.
struct PendingReplace {
  std::filesystem::path file;  // the file to replace (links already followed)
  std::string_view original;   // its bytes as read
  FileStamp stamp;             // its stamp as read
  std::string content;         // what it is to hold
  // True when there is no file yet (SaveFile): the temporary file keeps the
  // owner and mode a new file gets, and `original` and `stamp` are unused.
  bool newFile = false;

  std::filesystem::path backup;     // set by MakeBackup
  std::filesystem::path temporary;  // set by WriteTemporary
  FileStamp temporaryStamp;         // the temporary file as written
  bool replaced = false;            // set by Commit
};

// The name a backup made at `time` gets, `number` > 1 for a name taken.
std::filesystem::path BackupPath(const std::filesystem::path& file, const LocalTime& time,
                                 int number = 1);
// The first backup name for `time` not taken yet.
std::filesystem::path FreeBackupPath(FileSystem& files, const std::filesystem::path& file,
                                     const LocalTime& time);
// Whether a file name is one of the temporary files made here.
bool IsUnfinishedName(const std::filesystem::path& name);

// The lock file beside a file, NAME.balvestra-lock, there while it is written.
std::filesystem::path LockPath(const std::filesystem::path& file);
// How long a write waits for another program's write of the same file.
inline constexpr std::chrono::milliseconds kLockWait{10'000};
// The lock on `file`; an Error when another program holds it for longer than
// kLockWait or it cannot be taken.
Result<std::unique_ptr<FileLock>> LockForWriting(FileSystem& files,
                                                 const std::filesystem::path& file);

// Removes the temporary files of `file` that earlier runs left behind: with
// the file's lock held, no other run is writing it.
void RemoveStaleTemporaries(FileSystem& files, const std::filesystem::path& file);
// Why `file` cannot be written at all, as a message ending in "Nothing was
// written."; empty when nothing is seen to stand in the way.
std::string WriteBlockedMessage(FileSystem& files, const std::filesystem::path& file,
                                const FileStamp& stamp);
Result<void> StillAsRead(FileSystem& files, const PendingReplace& pending);
// "FILE is read-only: ...`more` Nothing was written."
std::string ReadOnlyMessage(const std::filesystem::path& file, std::string_view more = "");
Result<void> MakeBackup(FileSystem& files, PendingReplace& pending, const LocalTime& time);
Result<void> WriteTemporary(FileSystem& files, PendingReplace& pending);
// Syncs the folder so that the backup and temporary file are listed on disk
// before the file is replaced.
Result<void> SyncBeforeCommit(FileSystem& files, const PendingReplace& pending);
Result<void> Commit(FileSystem& files, PendingReplace& pending);
// Removes the temporary file, and the backup unless the file was replaced.
void Discard(FileSystem& files, PendingReplace& pending);

}  // namespace balvestra
