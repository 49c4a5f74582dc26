#pragma once

#include <filesystem>
#include <ostream>

#include "cli/LoadBuilder.h"
#include "platform/FileSystem.h"
#include "report/LoadTrimSheet.h"

namespace balvestra::cli {

// The printed sheet's header for a built load: its aircraft and profile, the
// flight plan's flight number and route where the load comes from one, and
// `today` as the date.
SheetHeader HeaderOf(const BuiltLoad& load, const LocalTime& today);

// --pdf FILE: the load & trim sheet written into `file` the safe way
// (SaveFile), dated files.Now(). On failure the message goes to `err` and
// the exit status is kExitLoadFailed.
int WriteSheetPdf(const BuiltLoad& load, WeightUnit unit, const std::filesystem::path& file,
                  FileSystem& files, std::ostream& err);

}  // namespace balvestra::cli
