#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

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

// The manifest tools and the entry window, driven through Form1's controls on
// a load of three First-class passengers ("First Only": 3/0/0 seats, three
// typed, Business profile: body weights 150..199).
class ToolsFlowTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 private slots:
  void entryLineBeforeAnyLoadCarriesZero() {
    Click("Command11");
    auto* text1 = EntryText();
    QVERIFY(text1);
    QCOMPARE(text1->text(), QStringLiteral("station_load.0=0.000, 0.000, 0.000, 0.000"));
  }

  void addSelectedCopiesTheManifestPassengerAsPlainNumbers() {
    GenerateThreeFirstClassPassengers();
    QListWidget* manifest = List("lstPaxs");
    manifest->setCurrentRow(1);
    Click("Command4");
    QCOMPARE(Items("lstPAX"), QStringList{"2"});
    QCOMPARE(Items("lstWeight"), QStringList{ManifestField(1, "Weight")});
    QCOMPARE(Items("lstCOWeight"),
             QStringList{QString::number(ManifestField(1, "Carry-On").toInt())});
    QCOMPARE(Items("lstBaggage"),
             QStringList{QString::number(ManifestField(1, "Baggage").toInt())});
  }

  void showClassFillsTheSublistsAndSumsThem() {
    GenerateThreeFirstClassPassengers();
    Click("Command6");
    QCOMPARE(Items("lstPAX"), (QStringList{"1", "2", "3"}));
    int weights = 0;
    int carryOns = 0;
    for (int row = 0; row < 3; ++row) {
      weights += ManifestField(row, "Weight").toInt();
      carryOns += ManifestField(row, "Carry-On").toInt();
    }
    const std::string added = Label("lblAdded")->Caption();
    QVERIFY2(added.starts_with("Passenger wt: " + std::to_string(weights) + " lbs\r\n"),
             added.c_str());
    QVERIFY2(added.find("Carry-On wt: ") != std::string::npos, added.c_str());
    QVERIFY(
        Label("lblAdded2")
            ->Caption()
            .starts_with("Cabin Payload wt: " + std::to_string(weights + carryOns) + " lbs\r\n"));
    for (const char* list : {"lstPAX", "lstWeight", "lstCOWeight", "lstBaggage"}) {
      QCOMPARE(List(list)->currentRow(), 0);
    }

    // No Coach seats on this aircraft: the sublists stay as they are.
    Click("Command8");
    QCOMPARE(Items("lstPAX"), (QStringList{"1", "2", "3"}));
  }

  void addListUpSumsWhatWasAdded() {
    GenerateThreeFirstClassPassengers();
    List("lstPaxs")->setCurrentRow(0);
    Click("Command4");
    Click("Command4");
    Click("Command5");
    const int weight = ManifestField(0, "Weight").toInt();
    QVERIFY(Label("lblAdded")
                ->Caption()
                .starts_with("Passenger wt: " + std::to_string(2 * weight) + " lbs"));
  }

  void addListUpLeavesTheFirstRowOfEveryListSelected() {
    GenerateThreeFirstClassPassengers();
    Click("Command6");
    QListWidget* numbers = List("lstPAX");
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      numbers->visualItemRect(numbers->item(2)).center());
    Click("Command5");
    for (const char* list : {"lstPAX", "lstWeight", "lstCOWeight", "lstBaggage"}) {
      QCOMPARE(List(list)->count(), 3);
      QCOMPARE(List(list)->selectedItems().size(), 1);
      QVERIFY(List(list)->item(0)->isSelected());
    }
  }

  void addListUpOnEmptySublistsShowsNoDigitsInPlaceOfEarlierSums() {
    GenerateThreeFirstClassPassengers();
    Click("Command6");
    QVERIFY(Label("lblAdded")->Caption().starts_with("Passenger wt: "));
    QVERIFY(Label("lblAdded")->Caption() != "Passenger wt:  lbs\r\nCarry-On wt:  lbs");
    for (const char* list : {"lstPAX", "lstWeight", "lstCOWeight", "lstBaggage"})
      List(list)->clear();
    Click("Command5");
    QCOMPARE(Label("lblAdded")->Caption(), std::string("Passenger wt:  lbs\r\nCarry-On wt:  lbs"));
    QCOMPARE(Label("lblAdded2")->Caption(),
             std::string("Cabin Payload wt:  lbs\r\nBaggage wt:  lbs"));
    QCOMPARE(List("lstPAX")->currentRow(), -1);
  }

  void selectingASublistRowSelectsTheSameRowBeside() {
    GenerateThreeFirstClassPassengers();
    Click("Command6");
    QListWidget* numbers = List("lstPAX");
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      numbers->visualItemRect(numbers->item(2)).center());
    for (const char* list : {"lstWeight", "lstCOWeight", "lstBaggage"}) {
      QCOMPARE(List(list)->currentRow(), 2);
      QVERIFY(List(list)->item(2)->isSelected());
    }
  }

  void passengerInfoAsksForANumberAndShowsThatPassenger() {
    GenerateThreeFirstClassPassengers();
    dialogs_->AnswerNextInput("2");
    Click("Command2");
    QCOMPARE(dialogs_->Inputs().size(), std::size_t{1});
    QCOMPARE(dialogs_->Inputs()[0].prompt, std::string("Type in Passenger's Number:"));
    QCOMPARE(dialogs_->Inputs()[0].title, std::string("PAX INFO"));
    QCOMPARE(dialogs_->Messages().size(), std::size_t{1});
    QCOMPARE(dialogs_->Messages()[0].title, std::string("Passenger Info"));
    const std::string expectedStart =
        "Passenger Number: 2\r\nPassenger Weight: " + ManifestField(1, "Weight").toStdString();
    QVERIFY2(dialogs_->Messages()[0].text.starts_with(expectedStart),
             dialogs_->Messages()[0].text.c_str());

    dialogs_->Forget();
    Click("Command2");  // cancelled
    QCOMPARE(dialogs_->Inputs().size(), std::size_t{1});
    QVERIFY(dialogs_->Messages().empty());
  }

  void totalLabelClickShowsTheConverter() {
    GenerateThreeFirstClassPassengers();
    QTest::mouseClick(Label("lblTotalPL"), Qt::LeftButton);
    QCOMPARE(dialogs_->Messages().size(), std::size_t{1});
    QCOMPARE(dialogs_->Messages()[0].title, std::string("Weight Converter"));
    const std::string text = dialogs_->Messages()[0].text;
    QVERIFY2(text.starts_with(Label("lblTotalPL")->Caption() + " = ") && text.ends_with(" kg"),
             text.c_str());

    dialogs_->Forget();
    QTest::mouseClick(Label("lblPassengers"), Qt::LeftButton);
    QVERIFY(dialogs_->Messages().empty());
  }

  void entryWindowShowsTheTotalReadyToCopyAndDoneClearsIt() {
    GenerateThreeFirstClassPassengers();
    Click("Command11");
    QPointer<QWidget> entry = OpenWindow("Form3");
    QVERIFY(entry);
    QCOMPARE(entry->windowTitle(), QStringLiteral("Balvestra"));
    QCOMPARE(entry->size(), QSize(449, 168));
    QVERIFY(!entry->parentWidget());

    QString total = QString::fromStdString(Label("lblTotalPL")->Caption());
    total.remove(QStringLiteral(" lbs")).remove(QLatin1Char(','));
    const QString line = "station_load.0=" + total + ".000, 0.000, 0.000, 0.000";
    QLineEdit* text1 = EntryText();
    QCOMPARE(text1->text(), line);
    QCOMPARE(text1->selectedText(), line);
    QVERIFY(QTest::qWaitForWindowActive(entry));
    QCOMPARE(QApplication::focusWidget(), text1);
    QTest::keyClick(text1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);

    // Enter does not press Done; a second click rewrites the same line.
    QTest::keyClick(text1, Qt::Key_Return);
    QVERIFY(entry->isVisible());
    Click("Command11");
    QCOMPARE(OpenWindow("Form3"), entry.data());
    QCOMPARE(EntryText()->text(), line);

    QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(text1->text().isEmpty());
    QTRY_VERIFY(!entry);
  }

 private:
  void GenerateThreeFirstClassPassengers() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 2);
    QTest::keyClicks(form_->findChild<QLineEdit*>(QStringLiteral("txtPax")), QStringLiteral("3"));
    ChooseProfile(*form_, QStringLiteral("Business"));
    QCOMPARE(List("lstPaxs")->count(), 3);
  }

  void Click(const char* button) {
    QTest::mouseClick(form_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
  }

  // A field of manifest line `row`, as printed there ("Weight" -> "152").
  QString ManifestField(int row, const char* field) {
    const QRegularExpression pattern(QString::fromLatin1(field) + QStringLiteral(": (\\d+)"));
    return pattern.match(List("lstPaxs")->item(row)->text()).captured(1);
  }

  QStringList Items(const char* list) {
    QStringList items;
    for (int row = 0; row < List(list)->count(); ++row) items << List(list)->item(row)->text();
    return items;
  }

  QtLabel* Label(const char* name) { return form_->findChild<QtLabel*>(QLatin1String(name)); }
  QListWidget* List(const char* name) {
    return form_->findChild<QListWidget*>(QLatin1String(name));
  }
  static QLineEdit* EntryText() {
    QWidget* entry = OpenWindow("Form3");
    return entry ? entry->findChild<QLineEdit*>(QStringLiteral("Text1")) : nullptr;
  }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::ToolsFlowTest)
#include "ToolsFlowTest.moc"
