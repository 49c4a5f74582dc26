#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace balvestra::bench {

// How a start-up program was asked to run: [--census] [--stay] [FOLDER].
struct StartOptions {
  bool census = false;  // print the controls of the window before quitting
  bool stay = false;    // keep running once idle, until the process is killed
  QString folder;       // where Configs.ini is read; empty: the program's own
};

StartOptions ParseStartOptions(const QStringList& arguments);

// The controls of `window` by kind, one line, e.g. "buttons=11 combos=1 ...".
// Parts that widgets make for themselves (scroll bars, a combo box's editor)
// are not counted.
std::string ControlCensus(const QWidget& window);

// Shows `window` and runs the event loop until the window has been painted
// and the loop has nothing left to do, then quits (unless told to stay).
// Returns the exit code for main; 3 when the window was never painted.
int ShowUntilIdle(QWidget& window, const StartOptions& options);

}  // namespace balvestra::bench
