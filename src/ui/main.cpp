#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/FirstStart.h"
#include "generation/RandomSource.h"
#include "ui/MainWindow.h"

namespace {

[[maybe_unused]] bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without a display Qt would abort with a long plugin message; one clear
// line serves the user better.
bool NoDisplayToOpen() {
#if defined(__linux__)
  return !IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  if (NoDisplayToOpen()) {
    std::fputs(
        "balvestra: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset); run it on "
        "a desktop, or set QT_QPA_PLATFORM=offscreen\n",
        stderr);
    return 1;
  }

  QApplication application(argc, argv);
  // A fresh portable folder gets its Configs.ini from the shipped list.
  const std::filesystem::path programFolder =
      QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath();
  // The one place the window reaches the real disk; the windows take it as a parameter.
  balvestra::FileSystem& files = balvestra::SystemFileSystem();
  const balvestra::Result<balvestra::FirstStartOutcome> provided =
      balvestra::ProvideConfigFile(programFolder, files);
  if (!provided) {
    const std::string& failed = provided.message();
    std::fprintf(stderr, "balvestra: %s\n", failed.c_str());
    // A window started from a desktop has no console to read that on: where
    // Configs.ini could not be made, and why, is said before the window
    // tells that the list cannot be loaded.
    QMessageBox::warning(nullptr, QStringLiteral("Balvestra"), QString::fromStdString(failed));
  }
  // Every run and the chooser's random pick reseed it from the clock.
  balvestra::Mt64RandomSource random;
  balvestra::MainWindow mainWindow(QCoreApplication::applicationDirPath(), random, files);
  // The load event may already have ended the program (an unreadable value).
  if (mainWindow.ProgramEnded()) return mainWindow.ExitStatus();
  mainWindow.show();
  return application.exec();
}
