#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ConfigFileFixture.h"
#include "config/Catalogue.h"
#include "config/IniReader.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using fixtures::ConfigFileTest;

constexpr std::string_view kOneType =
    "[Misc]\nNumOfAircraft=1\n[1]\nName=A320\nFirst=0\nBusiness=12\nCoach=138\n";

// Something at the configuration file's path that is no aircraft list to
// read: what the reader calls it, and the message that names it.
struct FileStateCase {
  const char* what;
  // Turns the path, which holds kOneType, into it.
  std::function<void(const fs::path& file)> make;
  IniFileState state;
  std::string says;  // the message after "The configuration file <path>"
};

void PrintTo(const FileStateCase& row, std::ostream* out) { *out << row.what; }

void Replace(const fs::path& file, const std::function<void()>& make) {
  fs::remove(file);
  make();
}

void Grow(const fs::path& file, off_t size) { ASSERT_EQ(::truncate(file.c_str(), size), 0); }

class ConfigFileStateTest : public ConfigFileTest,
                            public ::testing::WithParamInterface<FileStateCase> {
 protected:
  std::string Message() const {
    return "The aircraft list cannot be loaded.\r\nThe configuration file " + PathText() +
           GetParam().says;
  }

  void ExpectOneMessage(const std::vector<std::string>& messages, const char* when) {
    ASSERT_EQ(messages.size(), 1u) << when;
    EXPECT_EQ(messages[0], Message()) << when;
    EXPECT_EQ(reader.State(), GetParam().state) << when;
  }
};

// The file turns into it after the list was filled: the choice says what it
// is and keeps the seats, and listing again lists nothing and says it too.
TEST_P(ConfigFileStateTest, NamesWhatThePathIsWhenChoosingAndListing) {
  WriteConfig(kOneType);
  const AircraftListing first = ListAircraft(reader);
  ASSERT_EQ(first.names.size(), 1u);
  ASSERT_TRUE(first.messages.empty());
  GetParam().make(configFile);
  if (HasFatalFailure()) return;

  const AircraftChoice choice = ChooseAircraft(*state, reader, "A320");
  EXPECT_EQ(choice.outcome, ChooseOutcome::ConfigError);
  EXPECT_EQ(choice.maximum, "");
  EXPECT_FALSE(choice.emptyValue);
  ExpectOneMessage(choice.messages, "choosing");

  const AircraftListing again = ListAircraft(reader);
  EXPECT_TRUE(again.names.empty());
  EXPECT_FALSE(again.emptyValue);
  ExpectOneMessage(again.messages, "listing");
}

INSTANTIATE_TEST_SUITE_P(
    States, ConfigFileStateTest,
    ::testing::Values(
        FileStateCase{"deleted", [](const fs::path& file) { fs::remove(file); },
                      IniFileState::Missing, " is missing."},
        FileStateCase{
            "a folder",
            [](const fs::path& file) { Replace(file, [&] { fs::create_directory(file); }); },
            IniFileState::Folder, " is a folder, not a file."},
        FileStateCase{"a FIFO",
                      [](const fs::path& file) {
                        Replace(file, [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); });
                      },
                      IniFileState::NotRegular,
                      " is not a regular file (it is a pipe, a device or the like), so it is not "
                      "read."},
        FileStateCase{"a link to a device",
                      [](const fs::path& file) {
                        Replace(file, [&] { fs::create_symlink("/dev/zero", file); });
                      },
                      IniFileState::NotRegular,
                      " is not a regular file (it is a pipe, a device or the like), so it is not "
                      "read."},
        FileStateCase{"a link to nothing",
                      [](const fs::path& file) {
                        Replace(file, [&] { fs::create_symlink("Configs.old", file); });
                      },
                      IniFileState::BrokenLink,
                      " is a link that leads nowhere: the file it points to does not exist."},
        FileStateCase{
            "a link to itself",
            [](const fs::path& file) { Replace(file, [&] { fs::create_symlink(file, file); }); },
            IniFileState::LinkLoop,
            " is a link that leads in a circle: following it never reaches a file."},
        FileStateCase{
            "grown one byte beyond 64 MiB",
            [](const fs::path& file) { Grow(file, static_cast<off_t>(kMaxIniFileBytes) + 1); },
            IniFileState::TooLarge,
            " is too large to be an aircraft list (files over 64 MB are not read)."},
        FileStateCase{"grown to 100 GB", [](const fs::path& file) { Grow(file, off_t{100} << 30); },
                      IniFileState::TooLarge,
                      " is too large to be an aircraft list (files over 64 MB are not read)."}));

}  // namespace
}  // namespace balvestra
