#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "config/Catalogue.h"
#include "config/ConfigLookup.h"
#include "config/IniReader.h"
#include "core/LoadState.h"
#include "core/Text.h"

namespace balvestra::fixtures {

// A program folder with (or without) a Configs.ini, the reader on it and a
// fresh load state. The folder's name is long enough that the file's path
// exceeds the 50 characters a value keeps.
class ConfigFileTest : public ::testing::Test {
 protected:
  void WriteConfig(std::string_view text) { testsupport::TempFolder::WriteBytes(configFile, text); }

  // The path as the program shows it, and what a lookup yields for anything
  // it cannot find: its first 50 characters, without spaces at the ends.
  std::string PathText() const { return configFile.string(); }
  std::string CutPath() const { return std::string(Trim(PathText().substr(0, 50), " ")); }

  testsupport::TempFolder folder;
  std::filesystem::path programFolder = folder.Path() / "a program folder with a long name";
  std::filesystem::path configFile = ConfigFilePath(programFolder);
  IniReader reader{SystemFileSystem(), configFile};
  std::unique_ptr<LoadState> state = std::make_unique<LoadState>();
};

}  // namespace balvestra::fixtures
