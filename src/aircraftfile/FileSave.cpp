#include "aircraftfile/FileSave.h"

#include "aircraftfile/SafeReplace.h"

namespace balvestra {

bool SaveFile(FileSystem& files, const std::filesystem::path& file, std::string content,
              std::string& message) {
  PendingReplace pending;
  pending.file = files.Resolve(file);
  pending.content = std::move(content);
  std::string error;
  const FileStatus status = files.Stamp(pending.file, pending.stamp, error);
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
    message = "Cannot write " + QuotedPathText(file) + ": " + error + ". Nothing was written.";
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
