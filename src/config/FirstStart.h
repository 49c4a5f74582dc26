#pragma once

#include <filesystem>
#include <string_view>

#include "core/Result.h"
#include "platform/FileSystem.h"

// The portable archives carry the shipped aircraft list as Configs.ini.new
// and no Configs.ini, so that unpacking a newer version over an older folder
// never replaces the user's own list. At a program's start the folder gets
// its Configs.ini from Configs.ini.new, once.
namespace balvestra {

inline constexpr std::string_view kShippedConfigName = "Configs.ini.new";

enum class FirstStartOutcome {
  AlreadyThere,    // Configs.ini exists (as a file, a folder or a link, even a broken one)
  NothingShipped,  // neither Configs.ini nor Configs.ini.new is there
  Provided,        // Configs.ini was made as a copy of Configs.ini.new
};

// Copies Configs.ini.new of `programFolder` to Configs.ini there when the
// folder has no Configs.ini. The copy is written to a temporary file in the
// same folder, flushed to the disk and then given its name, never over a file
// that has it, so a half-written Configs.ini can never appear. After a
// failure no temporary file is left (the folder holds what it held before),
// and the program goes on without Configs.ini as it would without this step;
// the Error is a sentence saying where Configs.ini was to be made, why it
// could not be and what the user can do. A start that was cut off may
// have left its temporary file, Configs.ini.tmp-PID-...: the next start
// removes those whose process has ended. Every step goes through `files`:
// the look at the two names, the read, the new file, FlushToDisk and
// MoveWithoutReplacing.
Result<FirstStartOutcome> ProvideConfigFile(const std::filesystem::path& programFolder,
                                            FileSystem& files);

}  // namespace balvestra
