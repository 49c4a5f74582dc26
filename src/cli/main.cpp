#include <iostream>
#include <string>
#include <vector>

#include "cli/CliApp.h"
#include "platform/ConsoleText.h"

int main(int argc, char** argv) {
  balvestra::platform::UseUtf8Console();
  const std::vector<std::string> words = balvestra::platform::Utf8Arguments(argc, argv);
  std::vector<const char*> arguments;
  for (const std::string& word : words) arguments.push_back(word.c_str());
  arguments.push_back(nullptr);
  const int status = balvestra::cli::RunCli(static_cast<int>(words.size()), arguments.data(),
                                            std::cout, std::cerr);
  std::cout.flush();
  // Output that could not be written (a full disk, a closed pipe) is no success.
  if (status == 0 && !std::cout) return 1;
  return status;
}
