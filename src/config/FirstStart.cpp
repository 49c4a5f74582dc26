#include "config/FirstStart.h"

#include <cstdint>
#include <random>
#include <string>

#include "platform/FileCommit.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;

class SystemCommitSteps final : public ICommitSteps {
 public:
  std::error_code FlushToDisk(const fs::path& file) override { return platform::FlushToDisk(file); }
  std::error_code MoveWithoutReplacing(const fs::path& from, const fs::path& to) override {
    return platform::MoveWithoutReplacing(from, to);
  }
};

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

// A name of its own for each start, so that two programs started at once
// never write into the same temporary file.
fs::path TemporaryNameIn(const fs::path& folder) {
  std::random_device entropy;
  const std::uint64_t tag = (std::uint64_t{entropy()} << 32) ^ entropy();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = "Configs.ini.tmp-";
  for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(tag >> shift) & 0xF];
  return folder / name;
}

FirstStartResult Failure(std::error_code error) { return {FirstStartOutcome::Failed, error}; }

}  // namespace

FirstStartResult ProvideConfigFile(const fs::path& programFolder) {
  SystemCommitSteps steps;
  return ProvideConfigFile(programFolder, steps);
}

FirstStartResult ProvideConfigFile(const fs::path& programFolder, ICommitSteps& steps) {
  const fs::path config = programFolder / "Configs.ini";
  const fs::path shipped = programFolder / kShippedConfigName;

  std::error_code error;
  if (NameIsTaken(config, error)) return {FirstStartOutcome::AlreadyThere, {}};
  if (error) return Failure(error);
  if (!NameIsTaken(shipped, error)) {
    if (error) return Failure(error);
    return {FirstStartOutcome::NothingShipped, {}};
  }

  // copy_file without options creates the temporary file exclusively and
  // fails on anything that is not a readable regular file.
  const fs::path temporary = TemporaryNameIn(programFolder);
  if (!fs::copy_file(shipped, temporary, fs::copy_options::none, error)) {
    if (!error) error = std::make_error_code(std::errc::io_error);
    // A copy that broke off half-way goes; a file that had the name already is not ours.
    std::error_code ignored;
    if (error != std::errc::file_exists) fs::remove(temporary, ignored);
    return Failure(error);
  }
  // The copy takes the permissions of Configs.ini.new; the user must be able
  // to edit the list all the same.
  fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                  error);
  if (!error) error = steps.FlushToDisk(temporary);
  if (!error) error = steps.MoveWithoutReplacing(temporary, config);

  std::error_code ignored;
  fs::remove(temporary, ignored);
  // Configs.ini appeared meanwhile, most likely made by the other program
  // started at the same moment: it stands as it is.
  if (error == std::errc::file_exists) return {FirstStartOutcome::AlreadyThere, {}};
  if (error) return Failure(error);
  return {FirstStartOutcome::Provided, {}};
}

}  // namespace balvestra
