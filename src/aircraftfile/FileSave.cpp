#include "aircraftfile/FileSave.h"

#include <system_error>

#include "aircraftfile/SafeReplace.h"

namespace balvestra {

Result<void> SaveFile(FileSystem& files, const std::filesystem::path& file, std::string content) {
  PendingReplace pending;
  // A bare name is in the current folder: the temporary file goes beside it
  // and that folder is synced.
  std::filesystem::path named = file;
  if (named.parent_path().empty()) {
    std::error_code error_code;
    std::filesystem::path absolute = std::filesystem::absolute(named, error_code);
    if (!error_code) named = std::move(absolute);
  }
  pending.file = files.Resolve(named);
  pending.content = std::move(content);
  const FileRead look = files.Stamp(pending.file);
  pending.stamp = look.stamp;
  const FileStatus status = look.status();
  if (status == FileStatus::kNotFound) {
    pending.newFile = true;
  } else if (status == FileStatus::kNotRegular) {
    return Fail("Cannot write " + QuotedPathText(file) +
                ": it is a folder or something else that is not a file. Nothing was written.");
  } else if (status == FileStatus::kOk && !pending.stamp.writable) {
    return Fail("Cannot write " + QuotedPathText(file) + ": it is read-only. Nothing was written.");
  } else if (status != FileStatus::kOk) {
    return Fail("Cannot write " + QuotedPathText(file) + ": " + look.error +
                ". Nothing was written.");
  }
  Result<void> step = WriteTemporary(files, pending);
  if (step) step = SyncBeforeCommit(files, pending);
  if (step) step = Commit(files, pending);
  if (step) return step;
  Discard(files, pending);
  return Fail(step.message() + " Nothing was written.");
}

}  // namespace balvestra
