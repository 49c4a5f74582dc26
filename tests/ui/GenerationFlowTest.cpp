#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "UiTestSupport.h"
#include "ui/Form1.h"
#include "ui/QtControls.h"

namespace balvestra {

using testing::kThreeAircraft;
using testing::OpenWindow;
using testing::PickEntry;
using testing::ProgramDirectory;
using testing::ScriptedDialogs;
using testing::ShowForm1;

// Choosing a profile in Form2 and the generation it starts on Form1.
class GenerationFlowTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dialogs_ = std::make_unique<ScriptedDialogs>();
    form_ = ShowForm1(directory_);
    QVERIFY(form_);
  }

  void cleanup() {
    form_.reset();
    dialogs_.reset();
  }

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

  void pickedProfileGeneratesAfterTheTimerWithoutAnotherClick() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);  // 150 seats
    QPointer<QWidget> chooser = OpenChooser();
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);

    QCOMPARE(Label("lblLoad")->Caption(), std::string("Vacation"));
    QVERIFY(form_->findChild<QTimer*>(QStringLiteral("timLoad"))->isActive());
    QCOMPARE(Manifest()->count(), 0);
    QTRY_VERIFY(!chooser);

    // Vacation with 150 seats: Int(135) + Int(R * 15) passengers.
    QTRY_VERIFY(Manifest()->count() >= 135);
    QVERIFY(Manifest()->count() <= 149);
    QCOMPARE(Label("lblPassengers")->Caption(), std::to_string(Manifest()->count()));
    QVERIFY(!form_->findChild<QTimer*>(QStringLiteral("timLoad"))->isActive());
  }

  void mysteryButtonStoresOneOfTheFourProfiles() {
    const QStringList profiles = {"Random", "Weekend", "Vacation", "Business"};
    for (int pick = 0; pick < 8; ++pick) {
      QWidget* chooser = OpenChooser();
      QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("Command5")),
                        Qt::LeftButton);
      const QString stored = QString::fromStdString(Label("lblLoad")->Caption());
      QVERIFY2(profiles.contains(stored), qPrintable(stored));
      QTRY_VERIFY(!OpenWindow("Form2"));
    }
  }

  void closingTheChooserHandsNothingOver() {
    QPointer<QWidget> chooser = OpenChooser();
    QVERIFY(chooser->close());
    QTRY_VERIFY(!chooser);
    QCOMPARE(Label("lblLoad")->Caption(), std::string("LOADTYPE"));
    QVERIFY(!form_->findChild<QTimer*>(QStringLiteral("timLoad"))->isActive());
  }

  void tooManyPassengersShowsBothMessagesAndClearsTheManifest() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 1);  // 2/4/10
    Label("lblLoad")->SetCaption("Random");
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

 private:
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

  ProgramDirectory directory_{kThreeAircraft};
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<Form1> form_;
};

}  // namespace balvestra

QTEST_MAIN(balvestra::GenerationFlowTest)
#include "GenerationFlowTest.moc"
