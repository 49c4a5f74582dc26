#include "aircraftfile/SafeReplace.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <random>

#include "platform/Process.h"

namespace balvestra {
namespace {

constexpr std::string_view kUnfinished = ".balvestra-unfinished-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kLockEnd = ".balvestra-lock";
constexpr int kMaxNameTries = 1000;

std::string TwoDigits(int value) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%02d", value % 100);
  return text.data();
}

std::filesystem::path Beside(const std::filesystem::path& file, std::string_view end) {
  const std::string name = PathText(file.filename()) + std::string(end);
  return file.parent_path() / PathFromUtf8(name);
}

// Creates `path`, writes `bytes` into it, gives it the owner, mode and
// attributes of `like` (none when empty) and syncs it; on any failure the new
// file is removed again.
FileStatus WriteNewFile(FileSystem& files, const std::filesystem::path& path,
                        std::string_view bytes, const std::filesystem::path& like,
                        std::uint32_t permissions, bool forBackup, std::string& error) {
  FileStatus status = FileStatus::kFailed;
  std::unique_ptr<WritableFile> file = files.CreateNew(path, permissions, status, error);
  if (!file) return status;
  if (file->Write(bytes, error) &&
      (like.empty() || file->TakeAttributesOf(like, forBackup, error)) && file->Sync(error) &&
      file->Close(error)) {
    return FileStatus::kOk;
  }
  file.reset();
  std::string ignored;
  files.Remove(path, ignored);
  return FileStatus::kFailed;
}

// PID-XXXXXXXX: the process that made the file, and a random part.
std::string TemporaryToken() {
  static std::mt19937 random{std::random_device{}()};
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%08x", static_cast<unsigned>(random()));
  return std::to_string(platform::CurrentProcessId()) + "-" + text.data();
}

// The process id in a temporary file's name; nothing for a name without one.
std::optional<std::uint64_t> TemporaryOwner(std::string_view name) {
  const std::size_t at = name.find(kUnfinished);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = name.substr(at + kUnfinished.size());
  std::uint64_t id = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  if (error != std::errc{} || end == rest.data() || *end != '-') return std::nullopt;
  return id;
}

std::string FolderText(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  return QuotedPathText(folder.empty() ? std::filesystem::path(".") : folder);
}

}  // namespace

std::filesystem::path BackupPath(const std::filesystem::path& file, const LocalTime& time,
                                 int number) {
  std::string name = PathText(file.filename()) + ".balvestra-" + std::to_string(time.year) +
                     TwoDigits(time.month) + TwoDigits(time.day) + "-" + TwoDigits(time.hour) +
                     TwoDigits(time.minute) + TwoDigits(time.second);
  if (number > 1) name.append("-").append(std::to_string(number));
  name += ".bak";
  return file.parent_path() / PathFromUtf8(name);
}

std::filesystem::path FreeBackupPath(FileSystem& files, const std::filesystem::path& file,
                                     const LocalTime& time) {
  for (int number = 1; number < kMaxNameTries; ++number) {
    const std::filesystem::path backup = BackupPath(file, time, number);
    if (files.Stamp(backup).status() == FileStatus::kNotFound) return backup;
  }
  return BackupPath(file, time);
}

bool IsUnfinishedName(const std::filesystem::path& name) {
  const std::string text = PathText(name.filename());
  return text.find(kUnfinished) != std::string::npos && text.ends_with(kTemporaryEnd);
}

std::filesystem::path LockPath(const std::filesystem::path& file) { return Beside(file, kLockEnd); }

Result<std::unique_ptr<FileLock>> LockForWriting(FileSystem& files,
                                                 const std::filesystem::path& file) {
  FileStatus status = FileStatus::kFailed;
  std::string error;
  std::unique_ptr<FileLock> lock = files.Lock(LockPath(file), kLockWait, status, error);
  if (lock) return lock;
  if (status == FileStatus::kBusy) {
    return Fail(QuotedPathText(file) +
                " is being written by another Balvestra; try again. Nothing was written.");
  }
  if (status == FileStatus::kNotFound) {
    return Fail(QuotedPathText(file) +
                " is no longer there: was it moved or deleted? Nothing was written.");
  }
  return Fail("Cannot lock " + QuotedPathText(file) + " for writing: the lock file " +
              QuotedPathText(LockPath(file)) + " cannot be made beside it (" + error +
              "). Nothing was written.");
}

void RemoveStaleTemporaries(FileSystem& files, const std::filesystem::path& file) {
  const std::string prefix = PathText(file.filename()) + std::string(kUnfinished);
  const std::filesystem::path folder = file.parent_path();
  for (const std::filesystem::path& name : files.ListFolder(folder)) {
    const std::string text = PathText(name);
    if (!text.starts_with(prefix) || !IsUnfinishedName(name)) continue;
    // This run's own are still in use.
    if (TemporaryOwner(text) == platform::CurrentProcessId()) continue;
    std::string ignored;
    files.Remove(folder / name, ignored);
  }
}

std::string WriteBlockedMessage(FileSystem& files, const std::filesystem::path& file,
                                const FileStamp& stamp) {
  constexpr std::string_view kNothing = " Nothing was written.";
  if (stamp.links > 1) {
    return QuotedPathText(file) + " has " + std::to_string(stamp.links) +
           " names (hard links): a safe write makes a new file, which only this name would "
           "lead to, the other names keeping the old content. Copy the file to a file of its "
           "own first (copy it, delete it and give the copy its name) if Balvestra is to write "
           "into it." +
           std::string(kNothing);
  }
  const WriteAccess access = files.CheckWriteAccess(file);
  switch (access.block) {
    case WriteBlock::kNone:
      break;
    case WriteBlock::kReadOnlyDrive:
      return QuotedPathText(file) +
             " is on a drive that is mounted read-only, so no program may change it there." +
             std::string(kNothing);
    case WriteBlock::kReadOnlyFile:
      return ReadOnlyMessage(file);
    case WriteBlock::kOtherOwner:
      return QuotedPathText(file) + " belongs to the user " + access.owner +
             ": a safe write makes a new file, which could not keep that owner. Write it as " +
             access.owner + ", or make the file your own first." + std::string(kNothing);
    case WriteBlock::kImmutable:
      return QuotedPathText(file) +
             " is marked immutable, so no program may change it: clear the mark first (chattr "
             "-i) if Balvestra is to write into it." +
             std::string(kNothing);
    case WriteBlock::kAppendOnly:
      return QuotedPathText(file) +
             " is marked append-only, so no program may change what it holds: clear the mark "
             "first (chattr -a) if Balvestra is to write into it." +
             std::string(kNothing);
    case WriteBlock::kFolderClosed:
      return QuotedPathText(file) + " may be written, but its folder " + FolderText(file) +
             " does not allow new files: a safe write puts the new content into a temporary "
             "file beside it and keeps a backup there. Allow new files in the folder first if "
             "Balvestra is to write into it." +
             std::string(kNothing);
  }
  return {};
}

std::string ReadOnlyMessage(const std::filesystem::path& file, std::string_view more) {
  return QuotedPathText(file) +
         " is read-only: clear its read-only mark in the file's properties first if Balvestra is "
         "to write into it." +
         std::string(more) + " Nothing was written.";
}

Result<void> StillAsRead(FileSystem& files, const PendingReplace& pending) {
  const FileRead now = files.Read(pending.file, pending.original.size() + 1);
  if (now.status() == FileStatus::kNotFound) {
    return Fail(QuotedPathText(pending.file) +
                " is no longer there: was it moved or deleted? Nothing was written.");
  }
  if (!now.ok() && now.status() != FileStatus::kTooLarge) {
    return Fail("Cannot read " + QuotedPathText(pending.file) +
                " again before writing: " + now.error + ". Nothing was written.");
  }
  // Size, time and identity first; the bytes too, as a change within the
  // clock's resolution keeps the time.
  if (now.status() == FileStatus::kTooLarge || !SameVersion(now.stamp, pending.stamp) ||
      now.bytes != pending.original) {
    return Fail(QuotedPathText(pending.file) +
                " was changed on disk after Balvestra read it, by another program or the "
                "simulator: choose the file again to write the load into it as it is now. Nothing "
                "was written.");
  }
  if (!now.stamp.writable) {
    return Fail(ReadOnlyMessage(pending.file));
  }
  if (now.stamp.links > 1) {
    return Fail(WriteBlockedMessage(files, pending.file, now.stamp));
  }
  return {};
}

Result<void> MakeBackup(FileSystem& files, PendingReplace& pending, const LocalTime& time) {
  for (int number = 1; number < kMaxNameTries; ++number) {
    const std::filesystem::path backup = BackupPath(pending.file, time, number);
    std::string error;
    // Never setuid or setgid: a copy of a program must not run as its owner.
    const FileStatus status = WriteNewFile(files, backup, pending.original, pending.file,
                                           pending.stamp.permissions & 01777u, true, error);
    if (status == FileStatus::kExists) continue;
    if (status != FileStatus::kOk) {
      return Fail("Cannot make the backup " + QuotedPathText(backup) + ": " + error + ".");
    }
    pending.backup = backup;
    return {};
  }
  return Fail("Cannot find a free name for the backup of " + QuotedPathText(pending.file) + ".");
}

Result<void> WriteTemporary(FileSystem& files, PendingReplace& pending) {
  const std::string prefix = PathText(pending.file.filename()) + std::string(kUnfinished);
  for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
    const std::string name = prefix + TemporaryToken() + std::string(kTemporaryEnd);
    const std::filesystem::path temporary = pending.file.parent_path() / PathFromUtf8(name);
    std::string error;
    // Created without the setuid and setgid bits, which it only gets once it
    // has the file's owner and group.
    const FileStatus status = WriteNewFile(
        files, temporary, pending.content, pending.newFile ? std::filesystem::path() : pending.file,
        pending.newFile ? 0u : pending.stamp.permissions & 01777u, false, error);
    if (status == FileStatus::kExists) continue;
    if (status != FileStatus::kOk) {
      return Fail("Cannot write the new content of " + QuotedPathText(pending.file) + ": " + error +
                  ".");
    }
    pending.temporary = temporary;
    // Read back: what takes the file's place is what was meant, byte for byte.
    const FileRead back = files.Read(temporary, pending.content.size() + 1);
    if (!back.ok()) {
      return Fail("Cannot check the new content of " + QuotedPathText(pending.file) + ": " +
                  back.error + ".");
    }
    if (back.bytes != pending.content) {
      return Fail("The new content of " + QuotedPathText(pending.file) +
                  " did not read back as it was written: is the disk failing?");
    }
    pending.temporaryStamp = back.stamp;
    return {};
  }
  return Fail("Cannot find a free name for a temporary file beside " +
              QuotedPathText(pending.file) + ".");
}

Result<void> SyncBeforeCommit(FileSystem& files, const PendingReplace& pending) {
  std::string error;
  if (files.SyncFolder(pending.file.parent_path(), error)) return {};
  return Fail("Cannot save the folder of " + QuotedPathText(pending.file) + " to disk: " + error +
              ".");
}

Result<void> Commit(FileSystem& files, PendingReplace& pending) {
  std::string error;
  if (!files.Replace(pending.temporary, pending.file, error)) {
    return Fail("Cannot replace " + QuotedPathText(pending.file) +
                " with its new content: " + error + ".");
  }
  pending.replaced = true;
  pending.temporary.clear();
  // The rename is done; should the folder fail to sync, the system still
  // writes it out in its own time.
  files.SyncFolder(pending.file.parent_path(), error);
  return {};
}

void Discard(FileSystem& files, PendingReplace& pending) {
  std::string ignored;
  if (!pending.temporary.empty() && files.Remove(pending.temporary, ignored)) {
    pending.temporary.clear();
  }
  if (!pending.replaced && !pending.backup.empty() && files.Remove(pending.backup, ignored)) {
    pending.backup.clear();
  }
}

}  // namespace balvestra
