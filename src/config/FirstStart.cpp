#include "config/FirstStart.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "config/IniReader.h"
#include "platform/Process.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;

// Anything at all under that name counts, a broken link included: whatever
// the user put there is theirs. Empty: the name is free; else why it cannot
// be told.
std::optional<bool> NameIsTaken(FileSystem& files, const fs::path& path, std::string& error) {
  const FileRead look = files.Stamp(path);
  if (look.problem == FileProblem::Missing) return false;
  if (look.problem == FileProblem::NotPermitted || look.problem == FileProblem::ReadFailed) {
    error = look.error;
    return std::nullopt;
  }
  return true;
}

constexpr std::string_view kTemporaryStart = "Configs.ini.tmp-";

// A name of its own for each start, so that two programs started at once
// never write into the same temporary file: Configs.ini.tmp-PID-TAG, the
// process id telling when it is left over.
fs::path TemporaryNameIn(const fs::path& folder) {
  std::random_device entropy;
  const std::uint64_t tag = (std::uint64_t{entropy()} << 32) ^ entropy();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name =
      std::string(kTemporaryStart) + std::to_string(platform::CurrentProcessId()) + "-";
  for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(tag >> shift) & 0xF];
  return folder / name;
}

// Removes the temporary files of starts that were cut off: those whose
// process has ended. Another program starting at the same moment keeps its own.
void RemoveLeftoverCopies(FileSystem& files, const fs::path& folder) {
  for (const fs::path& entry : files.ListFolder(folder)) {
    const std::string name = PathText(entry);
    if (!name.starts_with(kTemporaryStart)) continue;
    const std::string_view rest = std::string_view(name).substr(kTemporaryStart.size());
    std::uint64_t id = 0;
    const auto [at, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (failed != std::errc{} || at == rest.data() || at == rest.data() + rest.size() ||
        *at != '-') {
      continue;
    }
    if (id == platform::CurrentProcessId() || platform::ProcessRunning(id)) continue;
    // A file or a link goes; a folder of that name stays (the system refuses).
    std::string ignored;
    files.Remove(folder / entry, ignored);
  }
}

// The reason of a system error as the middle of a sentence.
std::string ReasonOf(std::error_code error) {
  std::string reason = error.message();
  if (!reason.empty())
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

Error Failure(const fs::path& programFolder, const std::string& reason) {
  return Fail("Cannot make Configs.ini in " + QuotedPathText(programFolder) +
              " from the shipped Configs.ini.new: " +
              (reason.empty() ? "the system did not say why" : reason) +
              ". Copy Configs.ini.new to Configs.ini there by hand, or start Balvestra from a "
              "folder you may write to.");
}

// Writes `bytes` into the new file `temporary` with `permissions`; the
// reason when it cannot, and then no file of that name is left that this
// made.
std::optional<std::string> WriteCopy(FileSystem& files, const fs::path& temporary,
                                     const std::string& bytes, std::uint32_t permissions) {
  FileStatus status = FileStatus::kFailed;
  std::string error;
  std::unique_ptr<WritableFile> copy = files.CreateNew(temporary, permissions, status, error);
  // A file that had the name already is not ours.
  if (!copy) return error;
  if (copy->Write(bytes, error) && copy->Close(error)) return std::nullopt;
  copy.reset();
  std::string ignored;
  files.Remove(temporary, ignored);
  return error;
}

}  // namespace

Result<FirstStartOutcome> ProvideConfigFile(const fs::path& programFolder, FileSystem& files) {
  const fs::path config = programFolder / "Configs.ini";
  const fs::path shipped = programFolder / kShippedConfigName;

  RemoveLeftoverCopies(files, programFolder);
  std::string why;
  const std::optional<bool> installed = NameIsTaken(files, config, why);
  if (!installed) return Failure(programFolder, why);
  if (*installed) return FirstStartOutcome::AlreadyThere;
  const std::optional<bool> shippedThere = NameIsTaken(files, shipped, why);
  if (!shippedThere) return Failure(programFolder, why);
  if (!*shippedThere) return FirstStartOutcome::NothingShipped;

  // Only a readable regular file is copied; the copy is a new file of its own.
  const FileRead list = files.Read(shipped, kMaxIniFileBytes);
  if (!list.ok()) return Failure(programFolder, list.error);
  const fs::path temporary = TemporaryNameIn(programFolder);
  // The copy takes the permissions of Configs.ini.new; the user must be able
  // to edit the list all the same.
  const std::uint32_t permissions =
      list.stamp.permissions != 0 ? list.stamp.permissions | 0600u : 0;
  if (const std::optional<std::string> failed =
          WriteCopy(files, temporary, list.bytes, permissions)) {
    return Failure(programFolder, *failed);
  }
  std::error_code error = files.FlushToDisk(temporary);
  if (!error) error = files.MoveWithoutReplacing(temporary, config);

  std::string ignored;
  files.Remove(temporary, ignored);
  // Configs.ini appeared meanwhile, most likely made by the other program
  // started at the same moment: it stands as it is.
  if (error == std::errc::file_exists) return FirstStartOutcome::AlreadyThere;
  if (error) return Failure(programFolder, ReasonOf(error));
  return FirstStartOutcome::Provided;
}

}  // namespace balvestra
