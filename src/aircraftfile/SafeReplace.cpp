#include "aircraftfile/SafeReplace.h"

#include <array>
#include <cstdio>
#include <random>

namespace balvestra {
namespace {

constexpr std::string_view kUnfinished = ".balvestra-unfinished-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr int kMaxNameTries = 1000;

std::string TwoDigits(int value) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%02d", value % 100);
  return text.data();
}

// Creates `path`, writes `bytes` into it and syncs it; on any failure the new
// file is removed again.
FileStatus WriteNewFile(FileSystem& files, const std::filesystem::path& path,
                        std::string_view bytes, std::uint32_t permissions, std::string& error) {
  FileStatus status = FileStatus::kFailed;
  std::unique_ptr<WritableFile> file = files.CreateNew(path, permissions, status, error);
  if (!file) return status;
  if (file->Write(bytes, error) && file->Sync(error) && file->Close(error)) {
    return FileStatus::kOk;
  }
  file.reset();
  std::string ignored;
  files.Remove(path, ignored);
  return FileStatus::kFailed;
}

std::string RandomToken() {
  static std::mt19937 random{std::random_device{}()};
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%08x", static_cast<unsigned>(random()));
  return text.data();
}

}  // namespace

std::filesystem::path BackupPath(const std::filesystem::path& file, const LocalTime& time,
                                 int number) {
  std::string name = PathText(file.filename()) + ".balvestra-" + std::to_string(time.year) +
                     TwoDigits(time.month) + TwoDigits(time.day) + "-" + TwoDigits(time.hour) +
                     TwoDigits(time.minute) + TwoDigits(time.second);
  if (number > 1) name.append("-").append(std::to_string(number));
  name += ".bak";
  return file.parent_path() / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::filesystem::path FreeBackupPath(FileSystem& files, const std::filesystem::path& file,
                                     const LocalTime& time) {
  for (int number = 1; number < kMaxNameTries; ++number) {
    const std::filesystem::path backup = BackupPath(file, time, number);
    FileStamp ignored;
    std::string error;
    if (files.Stamp(backup, ignored, error) == FileStatus::kNotFound) return backup;
  }
  return BackupPath(file, time);
}

bool IsUnfinishedName(const std::filesystem::path& name) {
  const std::string text = PathText(name.filename());
  return text.find(kUnfinished) != std::string::npos && text.ends_with(kTemporaryEnd);
}

void RemoveStaleTemporaries(FileSystem& files, const std::filesystem::path& folder) {
  for (const std::filesystem::path& name : files.ListFolder(folder)) {
    if (!IsUnfinishedName(name)) continue;
    std::string ignored;
    files.Remove(folder / name, ignored);
  }
}

std::string ReadOnlyMessage(const std::filesystem::path& file, std::string_view more) {
  return QuotedPathText(file) +
         " is read-only: clear its read-only mark in the file's properties first if Balvestra is "
         "to write into it." +
         std::string(more) + " Nothing was written.";
}

bool StillAsRead(FileSystem& files, const PendingReplace& pending, std::string& message) {
  const FileRead now = files.Read(pending.file, pending.original.size() + 1);
  if (now.status == FileStatus::kNotFound) {
    message = QuotedPathText(pending.file) +
              " is no longer there: was it moved or deleted? Nothing was written.";
    return false;
  }
  if (now.status != FileStatus::kOk && now.status != FileStatus::kTooLarge) {
    message = "Cannot read " + QuotedPathText(pending.file) +
              " again before writing: " + now.error + ". Nothing was written.";
    return false;
  }
  // Size, time and identity first; the bytes too, as a change within the
  // clock's resolution keeps the time.
  if (now.status == FileStatus::kTooLarge || !SameVersion(now.stamp, pending.stamp) ||
      now.bytes != pending.original) {
    message = QuotedPathText(pending.file) +
              " was changed on disk after Balvestra read it, by another program or the "
              "simulator: choose the file again to write the load into it as it is now. Nothing "
              "was written.";
    return false;
  }
  if (!now.stamp.writable) {
    message = ReadOnlyMessage(pending.file);
    return false;
  }
  return true;
}

bool MakeBackup(FileSystem& files, PendingReplace& pending, const LocalTime& time,
                std::string& message) {
  for (int number = 1; number < kMaxNameTries; ++number) {
    const std::filesystem::path backup = BackupPath(pending.file, time, number);
    std::string error;
    const FileStatus status =
        WriteNewFile(files, backup, pending.original, pending.stamp.permissions, error);
    if (status == FileStatus::kExists) continue;
    if (status != FileStatus::kOk) {
      message = "Cannot make the backup " + QuotedPathText(backup) + ": " + error + ".";
      return false;
    }
    pending.backup = backup;
    return true;
  }
  message = "Cannot find a free name for the backup of " + QuotedPathText(pending.file) + ".";
  return false;
}

bool WriteTemporary(FileSystem& files, PendingReplace& pending, std::string& message) {
  const std::string prefix = PathText(pending.file.filename()) + std::string(kUnfinished);
  for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
    const std::string name = prefix + RandomToken() + std::string(kTemporaryEnd);
    const std::filesystem::path temporary =
        pending.file.parent_path() / std::filesystem::path(std::u8string(name.begin(), name.end()));
    std::string error;
    const FileStatus status =
        WriteNewFile(files, temporary, pending.content, pending.stamp.permissions, error);
    if (status == FileStatus::kExists) continue;
    if (status != FileStatus::kOk) {
      message =
          "Cannot write the new content of " + QuotedPathText(pending.file) + ": " + error + ".";
      return false;
    }
    pending.temporary = temporary;
    if (files.Stamp(temporary, pending.temporaryStamp, error) != FileStatus::kOk) {
      message =
          "Cannot check the new content of " + QuotedPathText(pending.file) + ": " + error + ".";
      return false;
    }
    return true;
  }
  message =
      "Cannot find a free name for a temporary file beside " + QuotedPathText(pending.file) + ".";
  return false;
}

bool SyncBeforeCommit(FileSystem& files, const PendingReplace& pending, std::string& message) {
  std::string error;
  if (files.SyncFolder(pending.file.parent_path(), error)) return true;
  message =
      "Cannot save the folder of " + QuotedPathText(pending.file) + " to disk: " + error + ".";
  return false;
}

bool Commit(FileSystem& files, PendingReplace& pending, std::string& message) {
  std::string error;
  if (!files.Replace(pending.temporary, pending.file, error)) {
    message =
        "Cannot replace " + QuotedPathText(pending.file) + " with its new content: " + error + ".";
    return false;
  }
  pending.replaced = true;
  pending.temporary.clear();
  // The rename is done; should the folder fail to sync, the system still
  // writes it out in its own time.
  files.SyncFolder(pending.file.parent_path(), error);
  return true;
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
