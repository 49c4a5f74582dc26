#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace balvestra {

// The steps of replacing a user's file without ever leaving it half written:
//   1. StillAsRead: the file on disk is still the one read (and writable);
//   2. MakeBackup: its bytes as read go into a new backup beside it,
//      NAME.balvestra-YYYYMMDD-HHMMSS.bak (-2, -3, ... when taken), on disk;
//   3. WriteTemporary: the new content goes into a new temporary file in the
//      same folder, NAME.balvestra-unfinished-XXXXXXXX.tmp, on disk;
//   4. StillAsRead once more, then Commit: the temporary file is renamed over
//      the file in one step and the folder synced.
// After a failure, Discard removes what was made, so the folder is as it was.
// A process killed between 3 and 4 leaves the file intact and its temporary
// file behind; RemoveStaleTemporaries, run before every write, clears those.
// Messages are sentences for the user; those of StillAsRead end in "Nothing was
// written.", the others only say what failed, for the caller to say what
// became of the files.
struct PendingReplace {
  std::filesystem::path file;  // the file to replace (links already followed)
  std::string_view original;   // its bytes as read
  FileStamp stamp;             // its stamp as read
  std::string content;         // what it is to hold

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

void RemoveStaleTemporaries(FileSystem& files, const std::filesystem::path& folder);
bool StillAsRead(FileSystem& files, const PendingReplace& pending, std::string& message);
// "FILE is read-only: ...`more` Nothing was written."
std::string ReadOnlyMessage(const std::filesystem::path& file, std::string_view more = "");
bool MakeBackup(FileSystem& files, PendingReplace& pending, const LocalTime& time,
                std::string& message);
bool WriteTemporary(FileSystem& files, PendingReplace& pending, std::string& message);
// Syncs the folder so that the backup and temporary file are listed on disk
// before the file is replaced.
bool SyncBeforeCommit(FileSystem& files, const PendingReplace& pending, std::string& message);
bool Commit(FileSystem& files, PendingReplace& pending, std::string& message);
// Removes the temporary file, and the backup unless the file was replaced.
void Discard(FileSystem& files, PendingReplace& pending);

}  // namespace balvestra
