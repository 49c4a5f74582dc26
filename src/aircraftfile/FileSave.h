#pragma once

#include <filesystem>
#include <string>

#include "core/Result.h"
#include "dialogs/Dialogs.h"
#include "platform/FileSystem.h"

namespace balvestra {

// Saves `content` as `file`, a file the user names to be written whole (the
// printed load sheet): into a new temporary file beside it (SafeReplace's
// WriteTemporary), on disk and read back, then renamed over the name in one
// step. A file there is replaced only by that rename and keeps its owner and
// mode; a link is followed to its file; a folder or anything else that is
// not a regular file is refused. After a failure no temporary file is left
// and a file there is as it was. An Error, naming the file, when it was not
// saved.
Result<void> SaveFile(FileSystem& files, const std::filesystem::path& file, std::string content);

inline constexpr const char* kSavePdfTitle = "Save the load sheet as PDF";
inline constexpr const char* kPdfFilter = "PDF files (*.pdf)";

// "Save as PDF...": the file chosen (starting at `start`) gets `bytes` by
// SaveFile; a message box says why when it cannot. Nothing happens when the
// chooser is cancelled. True when saved.
bool SavePdfStep(const std::string& bytes, const std::filesystem::path& start,
                 IFileChooser& chooser, IMessageBox& messages, FileSystem& files);

}  // namespace balvestra
