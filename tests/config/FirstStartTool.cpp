// Runs the first-start step on a program folder and says what it did, for the
// packaging tests while the programs do not yet run it themselves.
#include <iostream>

#include "config/FirstStart.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " PROGRAM_FOLDER\n";
    return 2;
  }
  const balvestra::FirstStartResult result = balvestra::ProvideConfigFile(argv[1]);
  switch (result.outcome) {
    case balvestra::FirstStartOutcome::AlreadyThere:
      std::cout << "Configs.ini is there already\n";
      return 0;
    case balvestra::FirstStartOutcome::NothingShipped:
      std::cout << "no Configs.ini and no Configs.ini.new\n";
      return 0;
    case balvestra::FirstStartOutcome::Provided:
      std::cout << "Configs.ini made from Configs.ini.new\n";
      return 0;
    case balvestra::FirstStartOutcome::Failed:
      break;
  }
  std::cout << "Configs.ini could not be made: " << result.error.message() << "\n";
  return 1;
}
