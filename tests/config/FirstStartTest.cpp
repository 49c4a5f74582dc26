#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FileBytes.h"
#include "ForwardingFileSystem.h"
#include "SymbolicLinks.h"
#include "TempFolder.h"
#include "config/FirstStart.h"
#include "platform/Process.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::SymbolicLinksWork;
using testsupport::TempFolder;
using namespace std::string_literals;

// What a folder holds, name by name: "file:" and the bytes, "link:" and the
// link's text, or "folder".
using Listing = std::map<std::string, std::string>;

const std::string kShipped = "[Misc]\r\nNumOfAircraft=1\r\n[1]\r\nName=Caf\xE9\0 A320\r\n"s;
const std::string kEdited = "[Misc]\nNumOfAircraft=2\n[2]\nName=My own aircraft\n";

Listing ListFolder(const fs::path& folder) {
  Listing listing;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      listing[name] = "link:" + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      listing[name] = "folder";
    } else {
      listing[name] = "file:" + ReadBytes(entry.path());
    }
  }
  return listing;
}

void MakeFolder(const fs::path& folder, const Listing& listing) {
  for (const auto& [name, what] : listing) {
    const fs::path path = folder / name;
    if (what.starts_with("link:")) {
      fs::create_symlink(what.substr(5), path);
    } else if (what == "folder") {
      fs::create_directory(path);
    } else {
      TempFolder::WriteBytes(path, what.substr(5));
    }
  }
}

const char* OutcomeName(FirstStartOutcome outcome) {
  switch (outcome) {
    case FirstStartOutcome::AlreadyThere:
      return "AlreadyThere";
    case FirstStartOutcome::NothingShipped:
      return "NothingShipped";
    case FirstStartOutcome::Provided:
      return "Provided";
  }
  return "?";
}

}  // namespace

void PrintTo(FirstStartOutcome outcome, std::ostream* out);
void PrintTo(FirstStartOutcome outcome, std::ostream* out) { *out << OutcomeName(outcome); }

namespace {

class FirstStartTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(program); }

  TempFolder folder;
  fs::path program = folder.Path() / "program";
};

struct FolderCase {
  std::string_view rule;
  Listing before;
  std::optional<FirstStartOutcome> outcome;  // nothing: it fails
  Listing after;
};

void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.rule; }

class FirstStartFolderTest : public FirstStartTest,
                             public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FirstStartFolderTest, LeavesTheFolderAsTheRuleSays) {
  const FolderCase& row = GetParam();
  const bool hasLink = std::any_of(row.before.begin(), row.before.end(), [](const auto& entry) {
    return entry.second.starts_with("link:");
  });
  if (hasLink && !SymbolicLinksWork(program)) GTEST_SKIP() << "no symbolic links on this system";
  MakeFolder(program, row.before);
  const Result<FirstStartOutcome> result = ProvideConfigFile(program, SystemFileSystem());
  if (row.outcome) {
    EXPECT_TRUE(result.ok()) << result.message();
    if (result) {
      EXPECT_EQ(*result, *row.outcome);
    }
  } else {
    EXPECT_FALSE(result.ok());
  }
  EXPECT_EQ(ListFolder(program), row.after);
}

const Listing kOnlyShipped = {{"Configs.ini.new", "file:" + kShipped}};

INSTANTIATE_TEST_SUITE_P(
    Rules, FirstStartFolderTest,
    ::testing::Values(
        FolderCase{"a fresh folder gets a copy of the shipped list",
                   kOnlyShipped,
                   FirstStartOutcome::Provided,
                   {{"Configs.ini", "file:" + kShipped}, {"Configs.ini.new", "file:" + kShipped}}},
        FolderCase{"an empty shipped list is copied as it is",
                   {{"Configs.ini.new", "file:"}},
                   FirstStartOutcome::Provided,
                   {{"Configs.ini", "file:"}, {"Configs.ini.new", "file:"}}},
        FolderCase{"an edited list stays beside a newer shipped one",
                   {{"Configs.ini", "file:" + kEdited}, {"Configs.ini.new", "file:" + kShipped}},
                   FirstStartOutcome::AlreadyThere,
                   {{"Configs.ini", "file:" + kEdited}, {"Configs.ini.new", "file:" + kShipped}}},
        FolderCase{"a broken link named Configs.ini is left alone",
                   {{"Configs.ini", "link:/etc/balvestra/Configs.ini"},
                    {"Configs.ini.new", "file:" + kShipped}},
                   FirstStartOutcome::AlreadyThere,
                   {{"Configs.ini", "link:/etc/balvestra/Configs.ini"},
                    {"Configs.ini.new", "file:" + kShipped}}},
        FolderCase{"a folder named Configs.ini is left alone",
                   {{"Configs.ini", "folder"}, {"Configs.ini.new", "file:" + kShipped}},
                   FirstStartOutcome::AlreadyThere,
                   {{"Configs.ini", "folder"}, {"Configs.ini.new", "file:" + kShipped}}},
        FolderCase{"an installed list without a shipped one is left alone",
                   {{"Configs.ini", "file:" + kEdited}},
                   FirstStartOutcome::AlreadyThere,
                   {{"Configs.ini", "file:" + kEdited}}},
        FolderCase{"an empty folder stays empty", {}, FirstStartOutcome::NothingShipped, {}},
        FolderCase{"a shipped list that is a folder is not copied",
                   {{"Configs.ini.new", "folder"}},
                   std::nullopt,
                   {{"Configs.ini.new", "folder"}}},
        FolderCase{"a shipped list that is a broken link is not copied",
                   {{"Configs.ini.new", "link:Configs.ini.old"}},
                   std::nullopt,
                   {{"Configs.ini.new", "link:Configs.ini.old"}}}),
    [](const auto& row) {
      std::string name(row.param.rule);
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(FirstStartTest, MakesNoFolderThatIsNotThere) {
  const fs::path missing = program / "not unpacked";
  EXPECT_EQ(ProvideConfigFile(missing, SystemFileSystem()).value(),
            FirstStartOutcome::NothingShipped);
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(FirstStartTest, CopiesOnceAndKeepsTheEditedCopy) {
  MakeFolder(program, kOnlyShipped);
  ASSERT_EQ(ProvideConfigFile(program, SystemFileSystem()).value(), FirstStartOutcome::Provided);
  TempFolder::WriteBytes(program / "Configs.ini", kEdited);
  TempFolder::WriteBytes(program / "Configs.ini.new", "a newer shipped list");
  EXPECT_EQ(ProvideConfigFile(program, SystemFileSystem()).value(),
            FirstStartOutcome::AlreadyThere);
  EXPECT_EQ(ReadBytes(program / "Configs.ini"), kEdited);
}

TEST_F(FirstStartTest, TheCopyIsTheUsersToEditEvenFromAReadOnlyShippedList) {
  MakeFolder(program, kOnlyShipped);
  fs::permissions(program / "Configs.ini.new", fs::perms::owner_read | fs::perms::group_read);
  ASSERT_EQ(ProvideConfigFile(program, SystemFileSystem()).value(), FirstStartOutcome::Provided);
  const fs::perms perms = fs::status(program / "Configs.ini").permissions();
  EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
#ifndef _WIN32
  // Windows keeps one read-only flag for everyone, no group's rights.
  EXPECT_EQ(perms & fs::perms::group_write, fs::perms::none);
#endif
}

// The system's steps, each of which a test may replace.
class ScriptedSteps : public testsupport::ForwardingFileSystem {
 public:
  ScriptedSteps() : ForwardingFileSystem(SystemFileSystem()) {}

  std::error_code FlushToDisk(const fs::path& file) override {
    calls.push_back("flush " + file.filename().string());
    flushedBytes = ReadBytes(file);
    flushedFolder = file.parent_path();
    return flushError ? flushError : ForwardingFileSystem::FlushToDisk(file);
  }
  std::error_code MoveWithoutReplacing(const fs::path& from, const fs::path& to) override {
    calls.push_back("move " + from.filename().string() + " " + to.filename().string());
    if (beforeMove) beforeMove(to);
    return moveError ? moveError : ForwardingFileSystem::MoveWithoutReplacing(from, to);
  }

  std::error_code flushError;
  std::error_code moveError;
  std::function<void(const fs::path& to)> beforeMove;
  std::vector<std::string> calls;
  std::string flushedBytes;
  fs::path flushedFolder;
};

TEST_F(FirstStartTest, FlushesTheWholeCopyBesideConfigsIniBeforeNamingIt) {
  MakeFolder(program, kOnlyShipped);
  ScriptedSteps steps;
  ASSERT_EQ(ProvideConfigFile(program, steps).value(), FirstStartOutcome::Provided);
  ASSERT_EQ(steps.calls.size(), 2u);
  const std::string temporary = steps.calls[0].substr(6);
  EXPECT_NE(temporary, "Configs.ini");
  EXPECT_NE(temporary, "Configs.ini.new");
  EXPECT_EQ(steps.calls[1], "move " + temporary + " Configs.ini");
  EXPECT_EQ(steps.flushedFolder, program);
  EXPECT_EQ(steps.flushedBytes, kShipped);
}

TEST_F(FirstStartTest, AFailedFlushOrMoveLeavesNoFileBehind) {
  for (const bool flushFails : {true, false}) {
    SCOPED_TRACE(flushFails ? "the flush fails" : "the move fails");
    MakeFolder(program, kOnlyShipped);
    ScriptedSteps steps;
    const std::error_code refused = std::make_error_code(std::errc::read_only_file_system);
    (flushFails ? steps.flushError : steps.moveError) = refused;
    const Result<FirstStartOutcome> result = ProvideConfigFile(program, steps);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.message().find(": read-only file system. "), std::string::npos)
        << result.message();
    EXPECT_EQ(ListFolder(program), kOnlyShipped);
    fs::remove_all(program);
    fs::create_directory(program);
  }
}

TEST_F(FirstStartTest, AConfigsIniThatAppearsMeanwhileIsNotReplaced) {
  MakeFolder(program, kOnlyShipped);
  ScriptedSteps steps;
  steps.beforeMove = [](const fs::path& to) { TempFolder::WriteBytes(to, kEdited); };
  const Result<FirstStartOutcome> result = ProvideConfigFile(program, steps);
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_EQ(*result, FirstStartOutcome::AlreadyThere);
  EXPECT_EQ(ListFolder(program),
            (Listing{{"Configs.ini", "file:" + kEdited}, {"Configs.ini.new", "file:" + kShipped}}));
}

TEST_F(FirstStartTest, RemovesOnlyTheCopiesOfStartsThatHaveEnded) {
  MakeFolder(program, kOnlyShipped);
  // No process has an id that large; this one runs; the last is not of this
  // program's naming.
  const std::string ended = "Configs.ini.tmp-4294967290-00000000000000ab";
  const std::string running =
      "Configs.ini.tmp-" + std::to_string(platform::CurrentProcessId()) + "-00000000000000cd";
  const std::string other = "Configs.ini.tmp-notes";
  for (const std::string& name : {ended, running, other}) {
    TempFolder::WriteBytes(program / name, "half a cop");
  }
  TempFolder::WriteBytes(program / "Configs.ini", kEdited);
  EXPECT_EQ(ProvideConfigFile(program, SystemFileSystem()).value(),
            FirstStartOutcome::AlreadyThere);
  EXPECT_EQ(ListFolder(program), (Listing{{"Configs.ini", "file:" + kEdited},
                                          {"Configs.ini.new", "file:" + kShipped},
                                          {running, "file:half a cop"},
                                          {other, "file:half a cop"}}));
}

TEST_F(FirstStartTest, SaysWhereConfigsIniCouldNotBeMadeAndWhy) {
  MakeFolder(program, kOnlyShipped);
  ScriptedSteps steps;
  steps.moveError = std::make_error_code(std::errc::permission_denied);
  const Result<FirstStartOutcome> result = ProvideConfigFile(program, steps);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.message(),
            "Cannot make Configs.ini in \"" + program.string() +
                "\" from the shipped Configs.ini.new: permission denied"
                ". Copy Configs.ini.new to Configs.ini there by hand, or start Balvestra from a "
                "folder you may write to.");
  EXPECT_TRUE(ProvideConfigFile(program, SystemFileSystem()).ok());
}

}  // namespace
}  // namespace balvestra
