#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace balvestra {

// The file-system steps a safe rewrite of a user's file is made of, one call
// each, so that the logic can be run against a fake that fails any of them.
// SystemFileSystem() is the real one: FileSystemPosix.cpp on Linux,
// FileSystemWindows.cpp on Windows. Error texts are short UTF-8 reasons
// ("permission denied", "the disk is full") that a message can quote.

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

enum class FileStatus {
  kOk,
  kNotFound,    // the file or a folder on its path does not exist
  kExists,      // CreateNew: the name is taken
  kNotRegular,  // a folder, device, pipe, ...
  kTooLarge,    // Read: more than the bytes asked for at most
  kBusy,        // Lock: another program held the lock for all the time waited
  kFailed,      // anything else; the error text says what
};

struct FileRead {
  FileStatus status = FileStatus::kFailed;
  std::string bytes;
  FileStamp stamp;
  std::string error;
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

  // The whole of a regular file of at most `maxBytes` bytes, with its stamp.
  // Never blocks on a pipe or device: those are kNotRegular.
  virtual FileRead Read(const std::filesystem::path& file, std::size_t maxBytes) = 0;
  // The stamp of a file as it is now on disk.
  virtual FileStatus Stamp(const std::filesystem::path& file, FileStamp& stamp,
                           std::string& error) = 0;
  // The file a path finally stands for, symbolic links followed; the path
  // itself when it cannot be resolved.
  virtual std::filesystem::path Resolve(const std::filesystem::path& file) = 0;
  // Creates a new file that must not exist yet (kExists when it does), with
  // the given permissions (FileStamp::permissions; 0: the system's default).
  virtual std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& file,
                                                  std::uint32_t permissions, FileStatus& status,
                                                  std::string& error) = 0;
  // Renames `from` over `to` in one step, replacing `to`.
  virtual bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string& error) = 0;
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

// The computer's own file system.
FileSystem& SystemFileSystem();

// A path as UTF-8 text, for messages.
inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Whether a path holds a line break or another control character, which
// would break a line of output apart.
bool HasControlCharacters(const std::filesystem::path& path);

// A path as UTF-8 text in double quotes, for messages, a control character
// written as an escape (\n, \t, \x01) and a backslash or double quote in the
// name of such a path escaped too, so that it stays on its line.
std::string QuotedPathText(const std::filesystem::path& path);

// A path for a line of output of its own ("backup PATH"): as it is, or
// quoted and escaped when it holds a control character.
std::string PathLineText(const std::filesystem::path& path);

}  // namespace balvestra
