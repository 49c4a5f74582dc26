// Draws the load sheet window for a load and saves it as a PNG, for the
// README and "How To Use.txt". Run by scripts/screenshot.sh,
// offscreen.
//
//   balvestra_load_sheet_screenshot OUTPUT.png [AIRCRAFT [SEED]]
//
// The load and its sheet are the ones balvestra-cli makes from the Configs.ini
// beside this program with the "Vacation" profile and the seed (default 7),
// with the fuel of the worked example in "How To Use.txt": 20,000 lbs and a
// trip of 12,000.

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <sstream>
#include <string>

#include "cli/LoadBuilder.h"
#include "loadsheet/LoadSheet.h"
#include "ui/LoadSheetWindow.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "balvestra_load_sheet_screenshot: %s\n", message.c_str());
  return 1;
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
  options.fuel = 20000;
  options.tripFuel = 12000;

  std::ostringstream messages;
  const balvestra::cli::LoadResult result =
      balvestra::cli::BuildLoad(options, balvestra::SystemFileSystem(), messages);
  if (!result.load) return Fail("no load: " + messages.str());
  const balvestra::cli::BuiltLoad& load = *result.load;

  const balvestra::LoadSheet& sheet = load.sheet;
  if (!sheet.planned) return Fail("\"" + options.aircraft + "\" has no station plan");

  balvestra::LoadSheetWindow window(balvestra::SystemFileSystem());
  window.ShowSheet(sheet);
  window.ShowFuel(options.fuel, options.tripFuel);
  // As the program shows it: ready to send (nothing is sent, and no choice
  // is read or kept).
  window.UseSimulator(balvestra::NetworkSimulatorSender(), nullptr);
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
