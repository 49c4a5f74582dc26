#include "cli/SheetPdf.h"

#include <array>
#include <cstdio>
#include <string>

#include "aircraftfile/FileSave.h"
#include "cli/ExitCodes.h"

namespace balvestra::cli {
namespace {

std::string DateText(const LocalTime& time) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", time.year % 10000, time.month % 100,
                time.day % 100);
  return text.data();
}

}  // namespace

SheetHeader HeaderOf(const BuiltLoad& load, const LocalTime& today) {
  SheetHeader header;
  header.aircraft = load.aircraft;
  header.profile = load.profile;
  header.date = DateText(today);
  if (load.flightPlan) {
    header.flightNumber = load.flightPlan->flightNumber;
    header.origin = load.flightPlan->origin;
    header.destination = load.flightPlan->destination;
  }
  return header;
}

int WriteSheetPdf(const BuiltLoad& load, WeightUnit unit, const std::filesystem::path& file,
                  FileSystem& files, std::ostream& err) {
  const Result<void> saved =
      SaveFile(files, file, LoadTrimSheetPdf(load.sheet, HeaderOf(load, files.Now()), unit));
  if (!saved) {
    err << saved.message() << '\n';
    return kExitLoadFailed;
  }
  return kExitDone;
}

}  // namespace balvestra::cli
