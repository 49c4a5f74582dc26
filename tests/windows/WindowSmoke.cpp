// A session of the window program on a real display, with its real dialogs:
// the main window lists the aircraft named on the command line, in that order;
// an aircraft is chosen with the keyboard, the chooser's "Vacation" button
// builds a load, and EXIT is answered Yes in the real message box. Each step
// prints one line; the exit status is 0 only when every step did what it
// should.
//
//   balvestra_window_smoke [--screenshot FILE.png] AIRCRAFT...

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "generation/RandomSource.h"
#include "ui/MainWindow.h"

namespace {

bool Step(bool done, const QString& what) {
  std::printf("%s: %s\n", done ? "ok" : "FAILED", qPrintable(what));
  std::fflush(stdout);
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

bool Click(QWidget& parent, const char* button) {
  auto* found = Find<QPushButton>(parent, button);
  if (found == nullptr) return false;
  QTest::mouseClick(found, Qt::LeftButton);
  return true;
}

QStringList Items(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

bool RunSession(balvestra::MainWindow& form, const QStringList& expectedAircraft,
                const QString& screenshot) {
  form.show();
  if (!Step(QTest::qWaitForWindowExposed(&form, 20000), "the main window is shown")) return false;

  auto* combo = Find<QComboBox>(form, "cboAircraft");
  const QStringList listed = combo ? Items(*combo) : QStringList();
  if (!Step(listed == expectedAircraft,
            QStringLiteral("the aircraft listed: %1").arg(listed.join(QStringLiteral(", "))))) {
    return false;
  }
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  auto* seats = Find<QLineEdit>(form, "txtPasNum");
  if (!Step(seats && !seats->text().isEmpty(),
            QStringLiteral("%1 chosen, %2 seats").arg(combo->currentText(), seats->text()))) {
    return false;
  }

  if (!Step(Click(form, "Command10"), "Select Load Config... clicked")) return false;
  QPointer<QWidget> chooser = OpenWindow("Form2");
  if (!Step(chooser && QTest::qWaitForWindowExposed(chooser, 20000), "the chooser is shown")) {
    return false;
  }
  Click(*chooser, "Command3");  // "Vacation"
  auto* manifest = Find<QListWidget>(form, "lstPaxs");
  const bool loaded = manifest && QTest::qWaitFor([&] { return manifest->count() > 0; }, 20000);
  if (!Step(loaded, QStringLiteral("a Vacation load: %1 lines in the passenger list")
                        .arg(manifest ? manifest->count() : 0))) {
    return false;
  }
  QTest::qWait(500);
  if (!screenshot.isEmpty()) {
    Step(form.grab().save(screenshot), QStringLiteral("the window saved as %1").arg(screenshot));
  }

  // The real question box: answered by clicking its Yes button once it is up.
  QString question;
  bool answered = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll.stop();
    question = box->text();
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
      QTest::mouseClick(yes, Qt::LeftButton);
      answered = true;
    }
  });
  poll.start(100);
  Click(form, "Command9");  // EXIT: returns once the box is answered
  poll.stop();
  Step(answered, QStringLiteral("the question \"%1\" answered Yes").arg(question));
  return Step(answered && form.ProgramEnded(), "the program ended");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  QString screenshot;
  if (arguments.size() >= 2 && arguments.front() == QLatin1String("--screenshot")) {
    screenshot = arguments.at(1);
    arguments = arguments.mid(2);
  }
  balvestra::Mt64RandomSource random;
  balvestra::MainWindow form(QCoreApplication::applicationDirPath(), random,
                             balvestra::SystemFileSystem());
  if (!Step(!form.ProgramEnded(), "Configs.ini read")) return 1;
  return RunSession(form, arguments, screenshot) ? 0 : 1;
}
