#include "aircraftfile/FileSave.h"

#include <system_error>

#include "aircraftfile/SafeReplace.h"

namespace balvestra {

bool SaveFile(FileSystem& files, const std::filesystem::path& file, std::string content,
              std::string& message) {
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
    message = "Cannot write " + QuotedPathText(file) +
              ": it is a folder or something else that is not a file. Nothing was written.";
    return false;
  } else if (status == FileStatus::kOk && !pending.stamp.writable) {
    message = "Cannot write " + QuotedPathText(file) + ": it is read-only. Nothing was written.";
    return false;
  } else if (status != FileStatus::kOk) {
    message = "Cannot write " + QuotedPathText(file) + ": " + look.error + ". Nothing was written.";
    return false;
  }
  if (WriteTemporary(files, pending, message) && SyncBeforeCommit(files, pending, message) &&
      Commit(files, pending, message)) {
    return true;
  }
  Discard(files, pending);
  message += " Nothing was written.";
  return false;
}

bool SavePdfStep(const std::string& bytes, const std::filesystem::path& start,
                 IFileChooser& chooser, IMessageBox& messages, FileSystem& files) {
  const std::optional<std::filesystem::path> chosen =
      chooser.ChooseToSave(kSavePdfTitle, start, kPdfFilter);
  if (!chosen) return false;
  std::string message;
  if (SaveFile(files, *chosen, bytes, message)) return true;
  messages.Show(message, kAppTitle);
  return false;
}

}  // namespace balvestra
