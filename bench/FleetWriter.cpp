// Writes the fleet files the benchmarks read: <root>/<aircraft>/Configs.ini
// for each count given.

#include <cstdio>
#include <exception>
#include <string>

#include "FleetFiles.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ROOT AIRCRAFT...\n", argv[0]);
    return 2;
  }
  try {
    for (int i = 2; i < argc; ++i) {
      const int aircraft = std::stoi(argv[i]);
      if (aircraft < 1) throw std::invalid_argument("aircraft counts start at 1");
      balvestra::bench::WriteFleetFile(argv[1], aircraft);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
