#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "UiTestSupport.h"
#include "ui/MainWindow.h"
#include "ui/QtControls.h"

namespace balvestra {

using testsupport::kThreeAircraft;
using testsupport::OpenWindow;
using testsupport::PickEntry;
using testsupport::ProgramDirectory;
using testsupport::ScriptedDialogs;

class MainWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  void windowHasItsCaptionAndClientSize() {
    ProgramDirectory directory(kThreeAircraft);
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Balvestra  ---  v1.0"));
    QCOMPARE(form.size(), QSize(754, 509));
  }

  void everyControlCarriesItsName() {
    ProgramDirectory directory(kThreeAircraft);
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    const char* const names[] = {
        "Command1",      "Command2",      "Command3",    "Command4",         "Command5",
        "Command6",      "Command7",      "Command8",    "Command9",         "Command10",
        "Command11",     "Command12",     "cboAircraft", "txtPasNum",        "txtPax",
        "lstPaxs",       "lstPAX",        "lstWeight",   "lstCOWeight",      "lstBaggage",
        "lblPassengers", "lblPasWeight",  "lblCOweight", "lblPayloadWeight", "lblBAGweight",
        "lblTotalPL",    "lblVerteilung", "lblAdded",    "lblAdded2",        "Label1",
        "Label2",        "Label3",        "Label4",      "Label5",           "Label6",
        "Label7",        "Label8",        "Label9",      "Label11",          "Line1",
        "Line2",         "Shape1",        "Shape2"};
    for (const char* name : names) {
      QVERIFY2(form.findChild<QWidget*>(QLatin1String(name)), name);
    }
  }

  void captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Command1") << "Command1"
                              << "Generate New Load";
    QTest::newRow("Command4") << "Command4"
                              << "Add Selected passenger to List below";
    QTest::newRow("Command9") << "Command9"
                              << "EXIT";
    QTest::newRow("Command10") << "Command10"
                               << "Select Load Config...";
    QTest::newRow("Command11") << "Command11"
                               << "Generate Aircraft.cfg entry";
    QTest::newRow("Command12") << "Command12"
                               << "Load Sheet...";
    QTest::newRow("Label1") << "Label1"
                            << "Max # of passengers:";
    QTest::newRow("Label7") << "Label7"
                            << "Cabin Payload Wt:";
    QTest::newRow("Label11") << "Label11"
                             << "Passenger #    Weight       C-O Weight    Baggage Weight";
    QTest::newRow("lblPassengers") << "lblPassengers"
                                   << "0";
    QTest::newRow("lblTotalPL") << "lblTotalPL"
                                << "0 lbs";
    QTest::newRow("lblVerteilung") << "lblVerteilung"
                                   << "";
  }

  void captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    ProgramDirectory directory(kThreeAircraft);
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    QWidget* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), caption);
    } else {
      QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
    }
  }

  void geometryInPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Command1") << "Command1" << QRect(16, 136, 89, 33);
    QTest::newRow("lstPaxs") << "lstPaxs" << QRect(232, 32, 513, 200);
    QTest::newRow("cboAircraft") << "cboAircraft" << QRect(16, 16, 193, 21);
    QTest::newRow("lblVerteilung") << "lblVerteilung" << QRect(8, 320, 201, 185);
    QTest::newRow("Command9") << "Command9" << QRect(688, 472, 65, 33);
    QTest::newRow("Shape2") << "Shape2" << QRect(0, 280, 217, 33);
    QTest::newRow("Command12") << "Command12" << QRect(664, 320, 81, 41);
  }

  void geometryInPixels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    ProgramDirectory directory(kThreeAircraft);
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    QWidget* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
  }

  void startsInItsDesignedState() {
    ProgramDirectory directory(kThreeAircraft);
    ScriptedDialogs dialogs;
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QVERIFY(dialogs.Messages().empty());
    QVERIFY(!form.findChild<QLineEdit*>(QStringLiteral("txtPasNum"))->isEnabled());
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
    }
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("lblVerteilung"))->font().pointSizeF(), 9.75);
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("Command9"))->font().bold());
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("lblTotalPL"))->font().bold());
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("Command1"))->toolTip(),
             QStringLiteral("Click here to generate all the weights for the passengers"));
    QWidget* loadSheet = form.findChild<QWidget*>(QStringLiteral("Command12"));
    QCOMPARE(loadSheet->font().pointSizeF(), 8.25);
    QVERIFY(!loadSheet->toolTip().isEmpty());
  }

  void listsTheAircraftAndShowsTheSeatsOfTheChosenOne() {
    ProgramDirectory directory(kThreeAircraft);
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    auto* combo = form.findChild<QtComboBox*>(QStringLiteral("cboAircraft"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Test Jet 150"));
    QCOMPARE(combo->itemText(2), QStringLiteral("First Only"));
    QCOMPARE(combo->currentText(), QStringLiteral("SELECT AIRCRAFT TYPE"));

    auto* txtPasNum = form.findChild<QLineEdit*>(QStringLiteral("txtPasNum"));
    PickEntry(*combo, 0);
    QCOMPARE(txtPasNum->text(), QStringLiteral("150"));
    PickEntry(*combo, 1);
    QCOMPARE(txtPasNum->text(), QStringLiteral("16"));
  }

  void missingConfigurationShowsOneMessageAndListsNothing() {
    ProgramDirectory directory(nullptr);
    ScriptedDialogs dialogs;
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    QCOMPARE(dialogs.Messages().size(), std::size_t{1});
    QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("cboAircraft"))->count(), 0);
    QVERIFY(!form.ProgramEnded());
  }

  void emptyValueAtStartEndsTheProgramBeforeTheWindowShows() {
    ProgramDirectory directory("[Misc]\nNumOfAircraft=1\n[1]\nName=\n");
    ScriptedDialogs dialogs;
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    QCOMPARE(dialogs.Messages().size(), std::size_t{1});
    QCOMPARE(dialogs.Messages()[0].text, std::string("Error loading data from Configs.ini"));
    QCOMPARE(dialogs.Messages()[0].title, std::string("Balvestra"));
    QVERIFY(form.ProgramEnded());
    // A failure, for whoever started the program.
    QCOMPARE(form.ExitStatus(), 1);
  }

  void emptyValueAtAChoiceEndsTheProgramWithAFailure() {
    ProgramDirectory directory("[Misc]\nNumOfAircraft=1\n[1]\nName=Jet\nFirst=\n");
    ScriptedDialogs dialogs;
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    PickEntry(*form.findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);
    QCOMPARE(dialogs.Messages().size(), std::size_t{1});
    QCOMPARE(dialogs.Messages()[0].text, std::string("Error loading data from Configs.ini"));
    QVERIFY(form.ProgramEnded());
    QCOMPARE(form.ExitStatus(), 1);
  }

  void anAircraftGoneFromTheFileClearsTheMaximumAndSaysSo() {
    ProgramDirectory directory(kThreeAircraft);
    ScriptedDialogs dialogs;
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    auto* combo = form.findChild<QComboBox*>(QStringLiteral("cboAircraft"));
    auto* maximum = form.findChild<QLineEdit*>(QStringLiteral("txtPasNum"));
    PickEntry(*combo, 1);
    QCOMPARE(maximum->text(), QStringLiteral("16"));

    QFile file(directory.Path() + QStringLiteral("/Configs.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(kThreeAircraft).replace("Small Hopper", "Renamed Hopper"));
    file.close();
    dialogs.Forget();
    PickEntry(*combo, 1);

    QCOMPARE(maximum->text(), QString());
    QCOMPARE(dialogs.Messages().size(), std::size_t{1});
    QVERIFY(dialogs.Messages()[0].text.starts_with("\"Small Hopper\" is no longer an aircraft"));
    // Nothing to build a load on: the typed passenger meets every class full.
    form.findChild<QLineEdit*>(QStringLiteral("txtPax"))->setText(QStringLiteral("1"));
    dialogs.Forget();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(dialogs.Messages().size(), std::size_t{2});
    QCOMPARE(form.findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count(), 0);
  }

  void exitAsksFirstAndYesEndsEverything() {
    ProgramDirectory directory(kThreeAircraft);
    ScriptedDialogs dialogs;
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* exit = form.findChild<QPushButton*>(QStringLiteral("Command9"));

    dialogs.AnswerNextMessage(MessageAnswer::No);
    QTest::mouseClick(exit, Qt::LeftButton);
    QCOMPARE(dialogs.Messages().size(), std::size_t{1});
    const MessageBoxRequest& question = dialogs.Messages()[0];
    QCOMPARE(question.text, std::string("Do you really want to exit?"));
    QCOMPARE(question.title, std::string("Exit"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Question);
    QVERIFY(form.isVisible());
    QVERIFY(!form.ProgramEnded());

    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    QVERIFY(OpenWindow("Form2"));
    dialogs.AnswerNextMessage(MessageAnswer::Yes);
    QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(form.ProgramEnded());
    QCOMPARE(form.ExitStatus(), 0);
    QVERIFY(!form.isVisible());
    QVERIFY(!OpenWindow("Form2"));

    // No handler runs once the program has ended.
    emit form.findChild<QPushButton*>(QStringLiteral("Command10"))->clicked();
    QVERIFY(!OpenWindow("Form2"));
  }

  void closeBoxClosesWithoutAskingAndTakesTheChooserAlong() {
    ProgramDirectory directory(kThreeAircraft);
    ScriptedDialogs dialogs;
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    QPointer<QWidget> chooser = OpenWindow("Form2");
    QVERIFY(chooser);

    QVERIFY(form.close());
    QVERIFY(dialogs.Messages().empty());
    QTRY_VERIFY(!chooser);
  }

  void focusStartsOnGenerateAndFollowsTheDesignedOrder() {
    ProgramDirectory directory(kThreeAircraft);
    MainWindow form(directory.Path(), random_, SystemFileSystem());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));

    const QStringList expected = {
        "txtPax",      "cboAircraft", "lstPaxs",   "Command2",  "Command3", "lstPAX",   "lstWeight",
        "lstCOWeight", "lstBaggage",  "Command4",  "Command5",  "Command6", "Command7", "Command8",
        "Command9",    "Command10",   "Command11", "Command12", "Command1"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      while (focused && focused->objectName().isEmpty()) focused = focused->parentWidget();
      visited << (focused ? focused->objectName() : QString());
    }
    QCOMPARE(visited, expected);
  }

 private:
  Mt64RandomSource random_;
};

}  // namespace balvestra

QTEST_MAIN(balvestra::MainWindowTest)
#include "MainWindowTest.moc"
