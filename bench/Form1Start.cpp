// Starts the way the program does (QApplication, then Form1 on the folder's
// Configs.ini, shown) and quits once the window is painted and the event loop
// is idle, so that a whole process can be timed from start to a usable window.

#include <QApplication>

#include "StartupWindow.h"
#include "ui/Form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const balvestra::bench::StartOptions options =
      balvestra::bench::ParseStartOptions(QCoreApplication::arguments());
  balvestra::Form1 form1(options.folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                  : options.folder);
  if (form1.ProgramEnded()) return 4;
  return balvestra::bench::ShowUntilIdle(form1, options);
}
