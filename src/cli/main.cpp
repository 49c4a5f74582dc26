#include <iostream>

#include "cli/CliApp.h"

int main(int argc, char** argv) {
  const int status = balvestra::cli::RunCli(argc, argv, std::cout, std::cerr);
  std::cout.flush();
  // Output that could not be written (a full disk, a closed pipe) is no success.
  if (status == 0 && !std::cout) return 1;
  return status;
}
