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

using testsupport::ChooseProfile;
using testsupport::kThreeAircraft;
using testsupport::OpenWindow;
using testsupport::PickEntry;
using testsupport::ProgramDirectory;
using testsupport::ScriptedDialogs;

// Choosing a profile in Form2 and the generation it starts on Form1.
class GenerationFlowTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 private slots:
  void chooserIsASingleToolWindowOfTheMainWindow() {
    QWidget* chooser = OpenChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Special Weight Configurations"));
    QCOMPARE(chooser->size(), QSize(349, 277));
    QCOMPARE(chooser->windowType(), Qt::Tool);
    QCOMPARE(chooser->parentWidget(), form_.get());
    QVERIFY(!chooser->isModal());
    // A tool window counts as active while its parent is; wait for its own turn.
    QTRY_COMPARE(QApplication::activeWindow(), chooser);
    QCOMPARE(QApplication::focusWidget(), chooser->findChild<QWidget*>(QStringLiteral("Command1")));
    QCOMPARE(OpenChooser(), chooser);
    QCOMPARE(form_->findChildren<QWidget*>(QStringLiteral("Form2")).size(), 1);
  }

  void hoverExplainsTheButtonAndTheBackgroundClearsIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Random") << "Command1"
                            << "RANDOM LOAD";
    QTest::newRow("Weekend") << "Command2"
                             << "WEEKEND FLIGHT";
    QTest::newRow("Vacation") << "Command3"
                              << "VACATION FLIGHT";
    QTest::newRow("Business") << "Command4"
                              << "BUSINESS FLIGHT";
    QTest::newRow("mystery") << "Command5"
                             << "MYSTERIOUS LOAD";
  }

  void hoverExplainsTheButtonAndTheBackgroundClearsIt() {
    QFETCH(QString, button);
    QFETCH(QString, heading);
    QWidget* chooser = OpenChooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    auto* info = chooser->findChild<QtLabel*>(QStringLiteral("lblInfo"));
    QVERIFY(info);

    MoveOver(*chooser, *chooser->findChild<QWidget*>(button));
    QVERIFY2(QString::fromStdString(info->Caption()).startsWith(heading + "\r\n"),
             info->Caption().c_str());

    MoveOver(*chooser, *chooser->findChild<QWidget*>(QStringLiteral("Label1")));
    QCOMPARE(info->Caption(), std::string());

    MoveOver(*chooser, *chooser->findChild<QWidget*>(button));
    QVERIFY(!info->Caption().empty());
    // The background below the buttons, left of lblInfo.
    QTest::mouseMove(chooser->windowHandle(), QPoint(4, chooser->height() - 4));
    QCOMPARE(info->Caption(), std::string());
  }

  void hoverShowsTheWholeDescription() {
    QWidget* chooser = OpenChooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    MoveOver(*chooser, *chooser->findChild<QWidget*>(QStringLiteral("Command5")));
    QCOMPARE(chooser->findChild<QtLabel*>(QStringLiteral("lblInfo"))->Caption(),
             std::string("MYSTERIOUS LOAD\r\nChooses one of the available configurations at "
                         "random."));
  }

  void pickedProfileGeneratesWithoutAnotherClick() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);  // 150 seats
    QPointer<QWidget> chooser = OpenChooser();
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);

    QVERIFY(!chooser || !chooser->isVisible());
    QTRY_VERIFY(!chooser);
    // Vacation with 150 seats: Int(135) + Int(R * 15) passengers.
    QVERIFY(Manifest()->count() >= 135);
    QVERIFY(Manifest()->count() <= 149);
    QCOMPARE(Label("lblPassengers")->Caption(), std::to_string(Manifest()->count()));
  }

  void theChooserIsClosedBeforeTheRunsMessagesShow() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 1);  // 16 seats
    form_->findChild<QLineEdit*>(QStringLiteral("txtPax"))->setText(QStringLiteral("17"));
    QPointer<QWidget> chooser = OpenChooser();
    std::vector<bool> chooserShown;
    dialogs_->WhileEachMessageIsUp(
        [&](const MessageBoxRequest&) { chooserShown.push_back(chooser && chooser->isVisible()); });
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);

    // Business with 17 typed into 16 seats: the two messages of the stop.
    QCOMPARE(chooserShown, (std::vector<bool>{false, false}));
  }

  void mysteryButtonChoosesOneOfTheFourProfiles() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);  // 150 seats
    for (int pick = 0; pick < 8; ++pick) {
      Manifest()->clear();
      QWidget* chooser = OpenChooser();
      QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("Command5")),
                        Qt::LeftButton);
      // Some profile's load: at least the Random profile's one passenger.
      QVERIFY(Manifest()->count() >= 1);
      QTRY_VERIFY(!OpenWindow("Form2"));
    }
  }

  void closingTheChooserHandsNothingOver() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);
    QPointer<QWidget> chooser = OpenChooser();
    QVERIFY(chooser->close());
    QTRY_VERIFY(!chooser);
    QCOMPARE(Manifest()->count(), 0);
    // Still no profile: a run without a typed count stops at once.
    GenerateTyped(QString());
    QCOMPARE(Manifest()->count(), 0);
    QCOMPARE(dialogs_->Messages().size(), std::size_t{0});
  }

  void tooManyPassengersShowsBothMessagesAndClearsTheManifest() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 1);  // 2/4/10
    ChooseProfile(*form_, QStringLiteral("Random"));
    dialogs_->Forget();
    QTest::keyClicks(form_->findChild<QLineEdit*>(QStringLiteral("txtPax")), QStringLiteral("17"));
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

    const auto& messages = dialogs_->Messages();
    QCOMPARE(messages.size(), std::size_t{2});
    QCOMPARE(messages[0].text, std::string("Hey! There are too many passengers!"));
    QCOMPARE(messages[1].text,
             std::string("Check the box 'Specific # of PAX' on the left side and make sure that "
                         "the number is not larger than the one directly above it!"));
    for (const MessageBoxRequest& message : messages) {
      QCOMPARE(message.title, std::string("Balvestra"));
      QCOMPARE(message.buttons, MessageButtons::Ok);
    }
    QCOMPARE(Manifest()->count(), 0);
    QCOMPARE(Label("lblPassengers")->Caption(), std::string("0"));
  }

  // What each kind of run leaves on the window, after a first load whose
  // captions every later run must either replace or keep.
  void runOutcomeDecidesWhatTheWindowKeeps_data() {
    QTest::addColumn<int>("aircraft");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("listed");          // manifest lines afterwards
    QTest::addColumn<QString>("passengers");  // "" keeps the first load's caption
    QTest::addColumn<bool>("newTotals");      // distribution and totals replaced

    QTest::newRow("placed") << 0 << "Vacation"
                            << "4" << 0 << 4 << "4" << true;
    QTest::newRow("stopped: no profile yet") << 0 << ""
                                             << "" << 0 << 0 << "" << false;
    QTest::newRow("refused: not a number") << 0 << "Vacation"
                                           << "abc" << 1 << 0 << "" << false;
    QTest::newRow("too many") << 1 << "Vacation"
                              << "17" << 2 << 0 << "0" << false;
  }

  void runOutcomeDecidesWhatTheWindowKeeps() {
    QFETCH(int, aircraft);
    QFETCH(QString, profile);
    QFETCH(QString, typed);
    QFETCH(int, messages);
    QFETCH(int, listed);
    QFETCH(QString, passengers);
    QFETCH(bool, newTotals);

    // The first load: a typed count, without a profile yet.
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);
    GenerateTyped(QStringLiteral("7"));
    QCOMPARE(Manifest()->count(), 7);

    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), aircraft);
    // Choosing a profile makes a load of its own with the count typed.
    if (!profile.isEmpty()) ChooseProfile(*form_, profile);
    const std::vector<std::string> first = ShownCaptions();
    QCOMPARE(Manifest()->count(), 7);
    QCOMPARE(first[0], std::string("7"));
    // The too-many stop shows its messages over the passengers it placed.
    std::vector<int> linesBehind;
    std::vector<std::string> passengersBehind;
    dialogs_->WhileEachMessageIsUp([&](const MessageBoxRequest&) {
      linesBehind.push_back(Manifest()->count());
      passengersBehind.push_back(Label("lblPassengers")->Caption());
    });
    GenerateTyped(typed);

    QCOMPARE(dialogs_->Messages().size(), std::size_t(messages));
    for (const MessageBoxRequest& message : dialogs_->Messages()) {
      QCOMPARE(message.title, std::string("Balvestra"));
      QCOMPARE(message.buttons, MessageButtons::Ok);
      QCOMPARE(message.icon, MessageIcon::None);
    }
    if (QTest::currentDataTag() == QLatin1String("too many")) {
      QCOMPARE(linesBehind, (std::vector<int>{16, 16}));
      QCOMPARE(passengersBehind, (std::vector<std::string>{"17", "17"}));
    }
    QCOMPARE(Manifest()->count(), listed);
    const std::vector<std::string> shown = ShownCaptions();
    QCOMPARE(shown[0], passengers.isEmpty() ? first[0] : passengers.toStdString());
    for (std::size_t caption = 1; caption < shown.size(); ++caption) {
      if (newTotals) {
        QVERIFY2(shown[caption] != first[caption], shown[caption].c_str());
      } else {
        QCOMPARE(shown[caption], first[caption]);
      }
    }
  }

 private:
  void GenerateTyped(const QString& typed) {
    dialogs_->Forget();
    form_->findChild<QLineEdit*>(QStringLiteral("txtPax"))->setText(typed);
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  }

  // lblPassengers, lblVerteilung and the five totals.
  std::vector<std::string> ShownCaptions() const {
    std::vector<std::string> captions;
    for (const char* name : {"lblPassengers", "lblVerteilung", "lblPasWeight", "lblCOweight",
                             "lblBAGweight", "lblPayloadWeight", "lblTotalPL"}) {
      captions.push_back(Label(name)->Caption());
    }
    return captions;
  }

  QWidget* OpenChooser() {
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    return OpenWindow("Form2");
  }

  // Moves the pointer over the centre of `control`, the way the window system
  // reports it to the window.
  static void MoveOver(QWidget& window, QWidget& control) {
    QTest::mouseMove(window.windowHandle(), control.mapTo(&window, control.rect().center()));
  }

  QtLabel* Label(const char* name) const { return form_->findChild<QtLabel*>(QLatin1String(name)); }
  QListWidget* Manifest() const { return form_->findChild<QListWidget*>("lstPaxs"); }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::GenerationFlowTest)
#include "GenerationFlowTest.moc"
