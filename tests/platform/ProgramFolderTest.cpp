#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ProgramFolder.h"

#ifndef BALVESTRA_TEST_EXECUTABLE_NAME
#error "BALVESTRA_TEST_EXECUTABLE_NAME must name this test program's file"
#endif

namespace balvestra::platform {
namespace {

// The folder comes from the system, not from argv[0]: started through PATH,
// argv[0] names no folder at all, or a misleading one.
TEST(ProgramFolderTest, IsTheFolderOfTheRunningExecutableWhateverArgv0Says) {
  for (const char* argv0 :
       {"balvestra-cli", "", "elsewhere/balvestra-cli", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(argv0 ? argv0 : "nullptr");
    const std::filesystem::path folder = ProgramFolder(argv0);
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / BALVESTRA_TEST_EXECUTABLE_NAME))
        << folder;
  }
}

}  // namespace
}  // namespace balvestra::platform
