// Drives the windows through an ordinary session, the way a user would, on the
// Configs.ini beside this executable: choose an aircraft, hand "Vacation" over
// through the chooser, wait for the load, use every manifest tool, open the
// entry window, and exit; with --change-units also switch the weights to
// kilograms in the load sheet. no-file-writes.sh runs it under strace to see
// which files the program touches. Exits 0 only when every step did what it should,
// so that the trace is known to cover a whole session.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "generation/RandomSource.h"
#include "ui/MainWindow.h"
#include "ui/QtControls.h"
#include "ui/QtDialogs.h"

namespace {

using balvestra::MessageAnswer;
using balvestra::MessageBoxRequest;
using balvestra::MessageButtons;

std::vector<MessageBoxRequest> shownMessages;

bool Step(bool done, const char* what) {
  if (!done) std::fprintf(stderr, "window scenario: %s failed\n", what);
  return done;
}

QWidget* OpenWindow(const char* objectName) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == QLatin1String(objectName)) return window;
  }
  return nullptr;
}

template <typename Widget>
Widget* Find(QWidget& parent, const char* name) {
  return parent.findChild<Widget*>(QLatin1String(name));
}

void Click(QWidget& parent, const char* button) {
  QTest::mouseClick(Find<QPushButton>(parent, button), Qt::LeftButton);
}

// The message box shown last, when it starts with `start`.
bool LastMessageStartsWith(const std::string& start) {
  return !shownMessages.empty() && shownMessages.back().text.starts_with(start);
}

bool RunSession(balvestra::MainWindow& form, bool changeUnits) {
  form.show();
  if (!Step(QTest::qWaitForWindowExposed(&form), "showing the main window")) return false;

  auto* combo = Find<QComboBox>(form, "cboAircraft");
  if (!Step(combo && combo->count() > 0, "listing the aircraft")) return false;
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  if (!Step(!Find<QLineEdit>(form, "txtPasNum")->text().isEmpty(), "choosing an aircraft")) {
    return false;
  }

  Click(form, "Command10");
  QPointer<QWidget> chooser = OpenWindow("Form2");
  if (!Step(chooser, "opening the profile chooser")) return false;
  Click(*chooser, "Command3");  // "Vacation"
  auto* manifest = Find<QListWidget>(form, "lstPaxs");
  if (!Step(QTest::qWaitFor([&] { return manifest->count() > 0; }, 5000),
            "the load handed over by the chooser")) {
    return false;
  }

  manifest->setCurrentRow(0);
  Click(form, "Command4");  // Add Selected
  if (!Step(Find<QListWidget>(form, "lstPAX")->count() == 1, "Add Selected")) return false;
  Click(form, "Command8");  // Show all Coach PAX
  if (!Step(Find<QListWidget>(form, "lstPAX")->count() > 1, "Show all Coach PAX")) return false;
  Click(form, "Command5");  // Add List Up

  Click(form, "Command2");  // Get Info on PAX, answered with passenger 3
  if (!Step(LastMessageStartsWith("Passenger Number: 3\r\n"), "Get Info on PAX")) return false;
  QTest::mouseClick(Find<balvestra::QtLabel>(form, "lblTotalPL"), Qt::LeftButton);
  if (!Step(!shownMessages.empty() && shownMessages.back().title == "Weight Converter",
            "the weight converter")) {
    return false;
  }

  Click(form, "Command11");
  QPointer<QWidget> entry = OpenWindow("Form3");
  if (!Step(entry && Find<QLineEdit>(*entry, "Text1")->text().startsWith("station_load.0="),
            "the aircraft.cfg entry window")) {
    return false;
  }
  Click(*entry, "Command1");  // Done
  if (!Step(QTest::qWaitFor([&] { return entry.isNull(); }, 5000), "closing the entry window")) {
    return false;
  }

  if (changeUnits) {
    // The one setting there is: the Load Sheet's "Weights in kg".
    Click(form, "Command12");
    QWidget* sheet = OpenWindow("Form4");
    if (!Step(sheet, "opening the load sheet")) return false;
    auto* kilograms = Find<QCheckBox>(*sheet, "chkKilograms");
    if (!Step(kilograms && !kilograms->isChecked(), "finding the kg switch off")) return false;
    kilograms->click();
    if (!Step(Find<balvestra::QtLabel>(form, "lblTotalPL")->Caption().ends_with(" kg"),
              "switching to kilograms")) {
      return false;
    }
  }

  Click(form, "Command9");  // EXIT, answered Yes
  return Step(form.ProgramEnded(), "exiting");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  balvestra::QtMessageBox::SetTestAnswer([](const MessageBoxRequest& request) {
    shownMessages.push_back(request);
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
  });
  balvestra::QtInputBox::SetTestAnswer([](const balvestra::InputBoxRequest&) { return "3"; });

  balvestra::Mt64RandomSource random;
  balvestra::MainWindow form(QCoreApplication::applicationDirPath(), random,
                             balvestra::SystemFileSystem());
  // --change-units: the session also switches the weights to kilograms.
  const bool changeUnits = argc > 1 && std::string(argv[1]) == "--change-units";
  const bool done = RunSession(form, changeUnits);
  balvestra::QtMessageBox::SetTestAnswer(nullptr);
  balvestra::QtInputBox::SetTestAnswer(nullptr);
  return done ? 0 : 1;
}
