#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/PathText.h"

namespace balvestra {

// The program's one way to the disk: bounded reads that never wait, the
// stamps that tell one version of a file from another, the lock, and the
// steps a safe rewrite of a user's file is made of, one call each, so that
// the logic can be run against a fake that fails any of them. Every function
// that reads or writes a file takes a FileSystem&; only the program's entry
// points (the CLI's and the window's main) take SystemFileSystem(), the real
// one: FileSystemPosix.cpp on Linux, FileSystemWindows.cpp on Windows. Error
// texts are short UTF-8 reasons ("permission denied", "the disk is full")
// that a message can quote.

// What tells one version of a file from another on disk.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;    // last write, nanoseconds since 1970-01-01 UTC
  std::uint64_t volume = 0;       // device (POSIX) or volume serial number (Windows)
  std::uint64_t fileId = 0;       // inode (POSIX) or file index (Windows)
  bool writable = true;           // false: marked read-only, or not writable for us
  std::uint32_t permissions = 0;  // POSIX mode bits (07777); 0 on Windows
  std::uint32_t links = 1;        // how many names the file has (hard links)
  std::uint32_t owner = 0;        // POSIX user and group ids; 0 on Windows
  std::uint32_t group = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Whether two stamps are of the same version of the same file: size, time and
// identity (not the permissions).
inline bool SameVersion(const FileStamp& a, const FileStamp& b) {
  return a.size == b.size && a.modifiedNs == b.modifiedNs && a.volume == b.volume &&
         a.fileId == b.fileId;
}

// Windows' FILETIME (and layout.json's dates) count 100-nanosecond steps since
// 1601-01-01 UTC; this many of them lie before 1970-01-01.
inline constexpr std::int64_t kUnixEpochInFileTime = 116'444'736'000'000'000;

// Why a path cannot be read as a regular file.
enum class FileProblem {
  Missing,       // nothing at that path, or a folder on the way is missing
  BrokenLink,    // a symbolic link whose target does not exist
  Folder,        // a folder of that name
  NotPermitted,  // reading it, or reaching it, is not permitted
  NotRegular,    // a pipe, a device, a socket: reading it could wait for ever
  LinkLoop,      // symbolic links that lead in a circle (or through too many links)
  TooLarge,      // more bytes than the caller reads
  ReadFailed,    // the system failed the open or the read, or they would have to wait
};

// What the steps of a write say, and a read or a look in short.
enum class FileStatus {
  kOk,
  kNotFound,    // the file or a folder on its path does not exist
  kExists,      // CreateNew: the name is taken
  kNotRegular,  // a folder, device, pipe, ...
  kTooLarge,    // Read: more than the bytes asked for at most
  kBusy,        // Lock: another program held the lock for all the time waited
  kFailed,      // anything else; the error text says what
};

// FileProblem in the terms of FileStatus: a broken link is not found, a
// folder is not regular.
FileStatus StatusOf(std::optional<FileProblem> problem);
// The short reason a message quotes for a problem ("permission denied").
std::string ProblemText(FileProblem problem);

// What a look at a path (Stamp) or a read of a file (Read) found.
struct FileRead {
  // Nothing: a regular file, and for Read `bytes` holds the whole of it.
  std::optional<FileProblem> problem = FileProblem::ReadFailed;
  // Of the file looked at or opened; Stamp gives it for a folder too.
  FileStamp stamp;
  std::string bytes;
  std::string error;  // when there is a problem: the reason in short

  bool ok() const { return !problem; }
  FileStatus status() const { return StatusOf(problem); }
};

// A file being written. Destroying it before Close() closes it quietly.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual bool Write(std::string_view bytes, std::string& error) = 0;
  // Waits until what was written is on the disk (fsync, FlushFileBuffers).
  virtual bool Sync(std::string& error) = 0;
  virtual bool Close(std::string& error) = 0;
  // Gives the file the owner, group, mode bits, access control list and
  // extended attributes of `original` (called before Close). A backup
  // (`forBackup`) gets no setuid or setgid bit. False, with the reason, when
  // one of them cannot be kept: then the file must not take the original's
  // place. Where the system keeps them by itself (Windows' ReplaceFileW), a
  // no-op.
  virtual bool TakeAttributesOf(const std::filesystem::path& original, bool forBackup,
                                std::string& error) = 0;
};

// An exclusive lock held on a lock file until destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// Why a file cannot be written the safe way, as far as can be seen before
// trying.
enum class WriteBlock {
  kNone,
  kReadOnlyDrive,  // the drive (mount) it is on is read-only
  kReadOnlyFile,   // the file has no write permission for us, or is marked read-only
  kOtherOwner,     // owned by another user: the new file could not keep that owner
  kImmutable,      // marked immutable (chattr +i)
  kAppendOnly,     // marked append-only (chattr +a)
  kFolderClosed,   // its folder does not allow new files (the temporary file beside it)
};

struct WriteAccess {
  WriteBlock block = WriteBlock::kNone;
  std::string owner;  // kOtherOwner: the owner's user name (or number)
};

// A local date and time, for names such as backups.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens `file` for reading without ever waiting (not for a pipe's writer, a
  // device or a lock), checks that what was opened is a regular file, and
  // reads it whole when it holds at most `maxBytes` bytes (TooLarge
  // otherwise), with the stamp of what was opened. The file is closed again
  // before this returns, also when an allocation throws std::bad_alloc.
  virtual FileRead Read(const std::filesystem::path& file, std::uint64_t maxBytes) = 0;
  // Looks up what `file` leads to (following symbolic links) without opening
  // it for reading, cheaply enough to run before every lookup: its stamp, or
  // what it is instead of a regular file. `bytes` stays empty.
  virtual FileRead Stamp(const std::filesystem::path& file) = 0;
  // The file a path finally stands for, symbolic links followed; the path
  // itself when it cannot be resolved.
  virtual std::filesystem::path Resolve(const std::filesystem::path& file) = 0;
  // Creates a new file that must not exist yet (kExists when it does, a link
  // there is not followed), with the given permissions
  // (FileStamp::permissions; 0: the system's default).
  virtual std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& file,
                                                  std::uint32_t permissions, FileStatus& status,
                                                  std::string& error) = 0;
  // Renames `from` over `to` in one step, replacing `to`.
  virtual bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string& error) = 0;
  // Makes the bytes of a written and closed `file` durable: they are on the
  // disk when the call returns, so a crash after a later rename cannot leave
  // that name on an empty or half-written file.
  virtual std::error_code FlushToDisk(const std::filesystem::path& file) = 0;
  // Gives the file `from` the name `to` (in the same folder) only while
  // nothing has that name, not even a broken link: then the call fails with
  // std::errc::file_exists and leaves both names as they were. The check and
  // the rename are one step, so a file that appears in between is not
  // replaced.
  virtual std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                               const std::filesystem::path& to) = 0;
  // Makes the folder's list of names durable (a no-op where the system does
  // that itself).
  virtual bool SyncFolder(const std::filesystem::path& folder, std::string& error) = 0;
  virtual bool Remove(const std::filesystem::path& file, std::string& error) = 0;
  // The names of the entries of a folder; none when it cannot be listed.
  virtual std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder) = 0;
  virtual LocalTime Now() = 0;
  // Takes an exclusive lock on `lockFile` (made, empty, when missing; a link
  // there is not followed), waiting at most `wait` for another holder to let
  // go: kBusy then. The lock ends with the process, however it ends.
  virtual std::unique_ptr<FileLock> Lock(const std::filesystem::path& lockFile,
                                         std::chrono::milliseconds wait, FileStatus& status,
                                         std::string& error) = 0;
  // What stands in the way of replacing `file` by a new file beside it.
  virtual WriteAccess CheckWriteAccess(const std::filesystem::path& file) = 0;
  // The user id this program runs as (FileStamp::owner's terms; 0 on Windows).
  virtual std::uint32_t UserId() = 0;
};

// The computer's own file system, for the program's entry points.
FileSystem& SystemFileSystem();

}  // namespace balvestra
