// Draws the load sheet window for a load and saves it as a PNG, for the
// README and "How To Use.txt". Run by scripts/screenshot-load-sheet.sh,
// offscreen.
//
//   balvestra_load_sheet_screenshot OUTPUT.png [AIRCRAFT [SEED]]
//
// The load is the one balvestra-cli makes from the Configs.ini beside this
// program with the "Vacation" profile and the seed (default 7); its stations
// come from the aircraft's section of that file, the seat draws from the
// load's seed, as the programs do.

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <sstream>
#include <string>

#include "cli/LoadBuilder.h"
#include "config/IniReader.h"
#include "core/Conversions.h"
#include "loadsheet/LoadSheet.h"
#include "ui/LoadSheetWindow.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "balvestra_load_sheet_screenshot: %s\n", message.c_str());
  return 1;
}

// The number of the section whose Name is `aircraft`, or 0.
int SectionOf(balvestra::IniReader& reader, const std::string& aircraft) {
  const int count =
      static_cast<int>(balvestra::LeadingValue(reader.Find("Misc", "NumOfAircraft").value_or("")));
  for (int section = 1; section <= count; ++section) {
    if (reader.Find(std::to_string(section), "Name") == aircraft) return section;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2 || arguments.size() > 4) {
    return Fail("usage: balvestra_load_sheet_screenshot OUTPUT.png [AIRCRAFT [SEED]]");
  }
  balvestra::cli::CliOptions options;
  options.configFile = (QCoreApplication::applicationDirPath() + "/Configs.ini").toStdString();
  options.aircraft =
      arguments.size() >= 3 ? arguments.at(2).toStdString() : "Example Jet (station plan)";
  options.profile = "Vacation";
  options.seed = arguments.size() == 4 ? arguments.at(3).toULongLong() : 7;

  std::ostringstream messages;
  const balvestra::cli::LoadResult result = balvestra::cli::BuildLoad(options, messages);
  if (!result.load) return Fail("no load: " + messages.str());
  const balvestra::cli::BuiltLoad& load = *result.load;

  balvestra::IniReader reader(options.configFile);
  const int section = SectionOf(reader, options.aircraft);
  if (section == 0) return Fail("no section named \"" + options.aircraft + "\" in Configs.ini");
  const std::string key = std::to_string(section);
  const balvestra::PlanReading plan = balvestra::ReadStationPlan(
      load.aircraft, {load.seats.first, load.seats.business, load.seats.coach},
      [&reader, &key](std::string_view name) { return reader.Find(key, name); });

  balvestra::SheetLoad sheetLoad{load.profile, {}, load.entryLine};
  for (const balvestra::cli::PlacedPassenger& passenger : load.passengers) {
    sheetLoad.passengers.push_back(
        {passenger.seatClass, passenger.weight, passenger.carryOn, passenger.baggage});
  }
  balvestra::Mt64RandomSource seatDraws([&load] { return balvestra::SeatDrawSeed(load.seed); });
  const balvestra::LoadSheet sheet = balvestra::ComputeLoadSheet(plan, sheetLoad, seatDraws);

  balvestra::LoadSheetWindow window;
  window.ShowSheet(sheet);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return Fail("the window was never shown");
  if (!window.grab().save(arguments.at(1), "PNG")) {
    return Fail("cannot write " + arguments.at(1).toStdString());
  }
  std::printf("%s: %s, \"Vacation\", seed %llu, %zu passengers, %zu stations, %zu warnings\n",
              qPrintable(arguments.at(1)), load.aircraft.c_str(),
              static_cast<unsigned long long>(load.seed), load.passengers.size(),
              sheet.stations.size(), sheet.warnings.size() + sheet.problems.size());
  return 0;
}
