#pragma once

#include <filesystem>
#include <string>

#include "core/Result.h"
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

}  // namespace balvestra
