#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "config/Catalogue.h"
#include "config/IniReader.h"
#include "core/LoadState.h"
#include "core/MemoryToolkit.h"

namespace balvestra::fixtures {

// A program folder with (or without) a Configs.ini, the reader on it, the
// main window's controls in memory and a fresh load state. The folder's name
// is long enough that the file's path exceeds the 50 characters a value keeps.
class ConfigFileTest : public ::testing::Test {
 protected:
  void WriteConfig(std::string_view text) { TempFolder::WriteBytes(configFile, text); }

  // The path as the program shows it, and the first 50 characters of it,
  // which is what a lookup yields for anything it cannot find.
  std::string PathText() const { return configFile.string(); }
  std::string CutPath() const { return PathText().substr(0, 50); }

  std::string ReadValue(LooseValue section, std::string key) {
    state->ConfigSection = std::move(section);
    state->ConfigKey = std::move(key);
    EXPECT_TRUE(ReadConfig(*state, context));
    return state->ConfigValue.AsText();
  }

  TempFolder folder;
  std::filesystem::path programFolder = folder.Path() / "a program folder with a long name";
  std::filesystem::path configFile = ConfigFilePath(programFolder);
  IniReader reader{configFile};
  MemoryForm1 form;
  ConfigContext context{reader, form.messages, form.program};
  std::unique_ptr<LoadState> state = std::make_unique<LoadState>();
};

}  // namespace balvestra::fixtures
