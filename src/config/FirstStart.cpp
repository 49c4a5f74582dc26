#include "config/FirstStart.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "platform/Process.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;

// Anything at all under that name counts, a broken link included: whatever
// the user put there is theirs.
bool NameIsTaken(const fs::path& path, std::error_code& error) {
  const fs::file_status status = fs::symlink_status(path, error);
  if (status.type() == fs::file_type::not_found) {
    error.clear();
    return false;
  }
  return !error;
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
void RemoveLeftoverCopies(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(kTemporaryStart)) continue;
    const std::string_view rest = std::string_view(name).substr(kTemporaryStart.size());
    std::uint64_t id = 0;
    const auto [at, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (failed != std::errc{} || at == rest.data() || at == rest.data() + rest.size() ||
        *at != '-') {
      continue;
    }
    if (id == platform::CurrentProcessId() || platform::ProcessRunning(id)) continue;
    std::error_code ignored;
    if (entry->is_regular_file(ignored) || entry->is_symlink(ignored))
      fs::remove(entry->path(), ignored);
  }
}

Error Failure(const fs::path& programFolder, std::error_code error) {
  std::string reason = error ? error.message() : "the system did not say why";
  if (!reason.empty())
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return Fail("Cannot make Configs.ini in " + QuotedPathText(programFolder) +
              " from the shipped Configs.ini.new: " + reason +
              ". Copy Configs.ini.new to Configs.ini there by hand, or start Balvestra from a "
              "folder you may write to.");
}

}  // namespace

Result<FirstStartOutcome> ProvideConfigFile(const fs::path& programFolder, FileSystem& files) {
  const fs::path config = programFolder / "Configs.ini";
  const fs::path shipped = programFolder / kShippedConfigName;

  RemoveLeftoverCopies(programFolder);
  std::error_code error;
  if (NameIsTaken(config, error)) return FirstStartOutcome::AlreadyThere;
  if (error) return Failure(programFolder, error);
  if (!NameIsTaken(shipped, error)) {
    if (error) return Failure(programFolder, error);
    return FirstStartOutcome::NothingShipped;
  }

  // copy_file without options creates the temporary file exclusively and
  // fails on anything that is not a readable regular file.
  const fs::path temporary = TemporaryNameIn(programFolder);
  if (!fs::copy_file(shipped, temporary, fs::copy_options::none, error)) {
    if (!error) error = std::make_error_code(std::errc::io_error);
    // A copy that broke off half-way goes; a file that had the name already is not ours.
    std::error_code ignored;
    if (error != std::errc::file_exists) fs::remove(temporary, ignored);
    return Failure(programFolder, error);
  }
  // The copy takes the permissions of Configs.ini.new; the user must be able
  // to edit the list all the same.
  fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                  error);
  if (!error) error = files.FlushToDisk(temporary);
  if (!error) error = files.MoveWithoutReplacing(temporary, config);

  std::error_code ignored;
  fs::remove(temporary, ignored);
  // Configs.ini appeared meanwhile, most likely made by the other program
  // started at the same moment: it stands as it is.
  if (error == std::errc::file_exists) return FirstStartOutcome::AlreadyThere;
  if (error) return Failure(programFolder, error);
  return FirstStartOutcome::Provided;
}

}  // namespace balvestra
