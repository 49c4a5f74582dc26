// Starts the way the program does (QApplication, then the main window on the folder's
// Configs.ini, shown) and quits once the window is painted and the event loop
// is idle, so that a whole process can be timed from start to a usable window.

#include <QApplication>

#include "StartupWindow.h"
#include "generation/RandomSource.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const balvestra::bench::StartOptions options =
      balvestra::bench::ParseStartOptions(QCoreApplication::arguments());
  balvestra::Mt64RandomSource random;
  balvestra::MainWindow window(
      options.folder.isEmpty() ? QCoreApplication::applicationDirPath() : options.folder, random,
      balvestra::SystemFileSystem());
  if (window.ProgramEnded()) return 4;
  return balvestra::bench::ShowUntilIdle(window, options);
}
