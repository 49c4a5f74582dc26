// Draws the real main window after a "Vacation" load and saves it as a PNG,
// for the README. Run by scripts/screenshot.sh, offscreen.
//
//   balvestra_screenshot OUTPUT.png [AIRCRAFT]
//
// The window reads the Configs.ini beside this program, as Balvestra does.
// The user's steps are taken through the same controls: pick the aircraft,
// open "Select Load Config...", click "Vacation", wait for the timer's run.

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "generation/RandomSource.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "balvestra_screenshot: %s\n", qPrintable(message));
  return 1;
}

QWidget* OpenWindow(const QString& objectName) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == objectName) return window;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2 || arguments.size() > 3) {
    return Fail(QStringLiteral("usage: balvestra_screenshot OUTPUT.png [AIRCRAFT]"));
  }
  const QString output = arguments.at(1);
  const QString aircraft =
      arguments.size() == 3 ? arguments.at(2) : QStringLiteral("Boeing 737-800");

  // No one is there to answer a box: any message means the shot went wrong.
  std::string message;
  balvestra::QtMessageBox::SetTestAnswer([&message](const balvestra::MessageBoxRequest& request) {
    if (message.empty()) message = request.text;
    return balvestra::MessageAnswer::Ok;
  });

  balvestra::Mt64RandomSource random;
  balvestra::MainWindow form1(QCoreApplication::applicationDirPath(), random,
                              balvestra::SystemFileSystem());
  if (!message.empty() || form1.ProgramEnded()) {
    return Fail(QStringLiteral("Configs.ini beside the program could not be read: ") +
                QString::fromStdString(message));
  }
  form1.show();

  auto* cboAircraft = form1.findChild<QComboBox*>(QStringLiteral("cboAircraft"));
  const int entry = cboAircraft ? cboAircraft->findText(aircraft) : -1;
  if (entry < 0) return Fail(QStringLiteral("no aircraft \"%1\" in Configs.ini").arg(aircraft));
  cboAircraft->setCurrentIndex(entry);
  emit cboAircraft->activated(entry);

  form1.findChild<QPushButton*>(QStringLiteral("Command10"))->click();
  QWidget* form2 = OpenWindow(QStringLiteral("Form2"));
  auto* vacation = form2 ? form2->findChild<QPushButton*>(QStringLiteral("Command3")) : nullptr;
  if (!vacation || vacation->text() != QStringLiteral("Vacation")) {
    return Fail(
        QStringLiteral("the load profile chooser did not open with its \"Vacation\" button"));
  }
  // The chooser makes the load as it closes.
  vacation->click();
  const auto* manifest = form1.findChild<QListWidget*>(QStringLiteral("lstPaxs"));
  if (!message.empty()) return Fail(QString::fromStdString(message));
  if (manifest->count() == 0) return Fail(QStringLiteral("the \"Vacation\" load did not arrive"));

  if (!form1.grab().save(output, "PNG")) return Fail(QStringLiteral("cannot write ") + output);
  std::printf("%s: %s, \"Vacation\", %d passengers\n", qPrintable(output), qPrintable(aircraft),
              manifest->count());
  return 0;
}
