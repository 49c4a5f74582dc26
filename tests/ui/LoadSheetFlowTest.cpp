#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileBytes.h"
#include "UiTestSupport.h"
#include "core/Totals.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/StationLine.h"
#include "tools/WeightConverter.h"
#include "ui/LoadSheetWindow.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/QtDialogs.h"
#include "ui/UnitSetting.h"

namespace balvestra {

using testsupport::ChooseProfile;
using testsupport::OpenWindow;
using testsupport::PickEntry;

namespace {

using testsupport::ReadBytes;

// The same 24 seats three times: with a station plan, without one, and with
// a plan whose Coach seats do not add up.
constexpr const char* kTwins =
    "[Misc]\n"
    "NumOfAircraft=3\n"
    "[1]\n"
    "Name=Planned Twin\n"
    "First=0\n"
    "Business=4\n"
    "Coach=20\n"
    "Station1=station_load.2 = 0, 12.0, 0.0, 2.0, Business, 0 | Business 4\n"
    "Station2=station_load.3 = 0, 2.0, 0.0, 2.0, Forward coach, 0 | Coach 10\n"
    "Station3=station_load.4 = 0.000, -8.0, 0.0, 2.0, Aft coach, 0 | Coach 10\n"
    "Station4=station_load.5 = 0, -12.0, 0.0, -2.0, Hold, 0 | Baggage 100\n"
    "EmptyWeight=20000\n"
    "EmptyArm=0\n"
    "AircraftFile=planned-twin/flight_model.cfg\n"
    "[2]\n"
    "Name=Plain Twin\n"
    "First=0\n"
    "Business=4\n"
    "Coach=20\n"
    "[3]\n"
    "Name=Broken Twin\n"
    "First=0\n"
    "Business=4\n"
    "Coach=20\n"
    "Station1=station_load.2 = 0, 12.0, 0.0, 2.0 | Business 4 + Coach 19\n"
    "Station2=station_load.5 = 0, -12.0, 0.0, -2.0 | Baggage 90\n";

// The Planned Twin's own file, its stations as the plan has them.
constexpr const char* kFlightModel =
    "[WEIGHT_AND_BALANCE]\r\n"
    "station_load.0 = 170, 20.0, -1.5, 2.0, TT:MENU.PAYLOAD.PILOT, 1\r\n"
    "station_load.2 = 0, 12.0, 0.0, 2.0, Business, 0\r\n"
    "station_load.3 = 0, 2.0, 0.0, 2.0, Forward coach, 0\r\n"
    "station_load.4 = 0.000, -8.0, 0.0, 2.0, Aft coach, 0\r\n"
    "station_load.5 = 0, -12.0, 0.0, -2.0, Hold, 0\r\n";

}  // namespace

// The load sheet as the user reaches it from the main window.
class LoadSheetFlowTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 public:
  LoadSheetFlowTest() : MainWindowFixture(kTwins) {}

 private slots:
  void opensOneLoadSheetOfItsOwnBesideTheMainWindow() {
    QWidget* sheet = OpenSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Load Sheet"));
    QVERIFY(sheet->isWindow());
    QCOMPARE(sheet->parentWidget(), nullptr);  // a task-bar entry of its own
    QVERIFY(!sheet->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(OpenSheet(), sheet);
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == QLatin1String("Form4") && window->isVisible()) ++shown;
    }
    QCOMPARE(shown, 1);

    // The main window goes on working while it is open.
    Generate(0, "24");
    QCOMPARE(form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count(), 24);
  }

  void fuelAndAFlightPlanGoOnTheSheetAndStayForTheNextLoads() {
    QWidget* sheet = OpenSheet();
    Generate(0, "24");
    QVERIFY(!sheet->findChild<QtLabel*>(QStringLiteral("lblTow"))->isVisible());
    auto* fuel = sheet->findChild<QLineEdit*>(QStringLiteral("txtFuel"));
    fuel->setText(QStringLiteral("5000"));
    emit fuel->editingFinished();
    // ZFW + 5,000 lbs; the Planned Twin has no tanks, so no TOW CG.
    const double zfw =
        QString(SheetLabel(sheet, "lblZfw")).section(u' ', 0, 0).remove(u',').toDouble();
    QVERIFY(sheet->findChild<QtLabel*>(QStringLiteral("lblTow"))->isVisible());
    QVERIFY2(
        SheetLabel(sheet, "lblTow").startsWith(QString::fromStdString(GroupedPounds(zfw + 5000))),
        qPrintable(SheetLabel(sheet, "lblTow")));
    Generate(0, "10");
    QVERIFY(sheet->findChild<QtLabel*>(QStringLiteral("lblTow"))->isVisible());

    FlightPlan plan;
    plan.passengers = 12;
    plan.takeoffFuel = 3000;
    plan.landingFuel = 1000;
    auto* window = qobject_cast<LoadSheetWindow*>(sheet);
    QVERIFY(window);
    window->onFlightPlan(plan);
    QCOMPARE(form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count(), 12);
    QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("txtPax"))->text(), QStringLiteral("12"));
    QCOMPARE(fuel->text(), QStringLiteral("3000"));
    QCOMPARE(sheet->findChild<QLineEdit*>(QStringLiteral("txtTripFuel"))->text(),
             QStringLiteral("2000"));
    QVERIFY(sheet->findChild<QtLabel*>(QStringLiteral("lblLw"))->isVisible());
    QVERIFY(dialogs_->Messages().empty());

    // More passengers than seats: told, and the load stays.
    plan.passengers = 25;
    window->onFlightPlan(plan);
    QCOMPARE(form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count(), 12);
    ExpectOneMessage("The flight plan is for 25 passengers, but Planned Twin has 24 seats.");
  }

  void theMainWindowsCloseBoxClosesTheSheetAndEndsTheProgram() {
    Generate(0, "24");
    QPointer<QWidget> sheet = OpenSheet();
    QVERIFY(sheet);
    // The program's own event loop, closed by the close box: it must end by
    // itself, the last window closed.
    QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stillRunning.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(stillRunning.isActive());
    stillRunning.stop();
    QTRY_VERIFY(sheet.isNull());
    for (QWidget* window : QApplication::topLevelWidgets()) {
      QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
  }

  void tabLeavesTheStationsTable() {
    Generate(0, "24");
    QWidget* sheet = OpenSheet();
    auto* table = sheet->findChild<QTableWidget*>(QStringLiteral("tblStations"));
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sheet->findChild<QWidget*>(QStringLiteral("txtCargo")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), table);
  }

  void oneUnitSwitchForEveryWindowRememberedInTheUsersSettings() {
    const QString settings = testsupport::UseFreshSettings();
    Generate(0, "24");
    QWidget* sheet = OpenSheet();
    const std::string pounds = Label("lblTotalPL")->Caption();
    QVERIFY(pounds.ends_with(" lbs"));
    QVERIFY(SheetLabel(sheet, "lblPayload").contains(QStringLiteral(" lbs   ")));
    QVERIFY(!QFile::exists(settings));

    auto* kilograms = sheet->findChild<QCheckBox*>(QStringLiteral("chkKilograms"));
    QVERIFY(!kilograms->isChecked());
    kilograms->click();
    // The main window's totals in whole kilograms, the sheet's kilograms first.
    const double total = TotalsOf(*Label("lblTotalPL")).totalPayload;
    QCOMPARE(Label("lblTotalPL")->Caption(), KilogramsCaption(total));
    QVERIFY(Label("lblTotalPL")->Caption().ends_with(" kg"));
    QVERIFY(SheetLabel(sheet, "lblPayload").contains(QStringLiteral(" kg   ")));
    QSettings stored(settings, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("weightUnit")).toString(), QStringLiteral("kg"));
    QVERIFY2(!settings.startsWith(directory_.Path()), "never beside the program");

    // A new load keeps the unit; the next start reads it back.
    Generate(0, "24");
    QVERIFY(Label("lblTotalPL")->Caption().ends_with(" kg"));
    form_.reset();
    UnitSetting::Shared().Reread();
    form_ = testsupport::ShowMainWindow(directory_, random_);
    QCOMPARE(Label("lblTotalPL")->Caption(), std::string("0 kg"));
    QVERIFY(OpenSheet()->findChild<QCheckBox*>(QStringLiteral("chkKilograms"))->isChecked());

    OpenSheet()->findChild<QCheckBox*>(QStringLiteral("chkKilograms"))->click();
    QCOMPARE(Label("lblTotalPL")->Caption(), std::string("0 lbs"));
    QSettings again(settings, QSettings::IniFormat);
    QCOMPARE(again.value(QStringLiteral("weightUnit")).toString(), QStringLiteral("lbs"));
  }

  void followsEveryLoadWhileOpen() {
    QWidget* sheet = OpenSheet();
    QStringList seen;
    for (int run = 0; run < 3; ++run) {
      Generate(0, "24");
      QCOMPARE(SheetLabel(sheet, "lblAircraft"), QStringLiteral("Planned Twin"));
      QCOMPARE(SheetLabel(sheet, "lblProfile"), QStringLiteral("Business"));
      const QString total = QString::fromStdString(Label("lblTotalPL")->Caption());
      QVERIFY2(SheetLabel(sheet, "lblPayload").startsWith(total + "   "),
               qPrintable(SheetLabel(sheet, "lblPayload") + " / " + total));
      const QStringList lines = Lines(sheet);
      QCOMPARE(lines.size(), 4);
      double weights = 0;
      for (const QString& line : lines) {
        const auto station = ParseStationLine(line.toStdString());
        QVERIFY2(station, qPrintable(line));
        weights += station->weight;
      }
      QCOMPARE(QString::number(weights), QString(total).remove(',').remove(QStringLiteral(" lbs")));
      seen << lines.join('\n');
    }
    QVERIFY2(seen[0] != seen[1] || seen[1] != seen[2], "every run brings a new load");
  }

  // Cargo typed into the sheet goes to the hold, on a line of its own, and
  // stays for the next load.
  // "Profile:" names the profile chosen in the real chooser, "? ? ?"'s pick
  // among them; a typed count without one says so, and before the first
  // load there is none.
  void theProfileLineNamesTheProfileChosenInTheChooser() {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);
    QWidget* sheet = OpenSheet();
    QCOMPARE(SheetLabel(sheet, "lblProfile"), QStringLiteral("no load yet"));

    QTest::keyClicks(form_->findChild<QLineEdit*>(QStringLiteral("txtPax")), QStringLiteral("5"));
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(SheetLabel(sheet, "lblProfile"), QStringLiteral("Specific # of PAX (Random weights)"));

    form_->findChild<QLineEdit*>(QStringLiteral("txtPax"))->clear();
    const QStringList profiles = {"Random", "Weekend", "Vacation", "Business"};
    for (const QString& profile : profiles) {
      ChooseProfile(*form_, profile);
      QCOMPARE(SheetLabel(sheet, "lblProfile"), profile);
      QVERIFY(Label("lblPassengers")->Caption() != "");
    }
    ChooseProfile(*form_, QStringLiteral("? ? ?"));
    QVERIFY2(profiles.contains(SheetLabel(sheet, "lblProfile")),
             qPrintable(SheetLabel(sheet, "lblProfile")));
    // The pick made a load of its own, which the sheet follows.
    const QString total = QString::fromStdString(Label("lblTotalPL")->Caption());
    QVERIFY2(SheetLabel(sheet, "lblPayload").startsWith(total + "   "),
             qPrintable(SheetLabel(sheet, "lblPayload") + " / " + total));
    QCOMPARE(dialogs_->Messages().size(), std::size_t{0});
  }

  void cargoTypedIntoTheSheetGoesToTheHold() {
    Generate(0, "24");
    QWidget* sheet = OpenSheet();
    const QStringList before = Lines(sheet);
    auto* cargo = sheet->findChild<QLineEdit*>(QStringLiteral("txtCargo"));
    QVERIFY(cargo);
    QTest::keyClicks(cargo, QStringLiteral("1000"));
    QTest::keyClick(cargo, Qt::Key_Return);
    const QStringList after = Lines(sheet);
    QCOMPARE(after.size(), before.size());
    const auto hold = [](const QStringList& lines) {
      return ParseStationLine(lines.back().toStdString())->weight;
    };
    QCOMPARE(hold(after), hold(before) + 1000);
    for (int i = 0; i + 1 < after.size(); ++i) QCOMPARE(after[i], before[i]);
    Generate(0, "24");
    const QStringList next = Lines(sheet);
    double weights = 0;
    for (const QString& line : next) weights += ParseStationLine(line.toStdString())->weight;
    const QString total = QString::fromStdString(Label("lblTotalPL")->Caption());
    QCOMPARE(QString::number(weights - 1000),
             QString(total).remove(',').remove(QStringLiteral(" lbs")));
    cargo->clear();
    QTest::keyClick(cargo, Qt::Key_Return);
  }

  void reopenedItShowsTheSameSheetOfTheSameLoad() {
    Generate(0, "24");
    QPointer<QWidget> sheet = OpenSheet();
    const QStringList lines = Lines(sheet);
    sheet->close();
    QTRY_VERIFY(sheet.isNull());
    sheet = OpenSheet();
    QVERIFY(sheet);
    QCOMPARE(Lines(sheet), lines);
  }

  void copyPutsTheLinesOnTheClipboardAndTheyAreSelectedWhenShown() {
    Generate(0, "24");
    QWidget* sheet = OpenSheet();
    auto* text1 = sheet->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1->isReadOnly());
    QCOMPARE(text1->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
             text1->toPlainText());
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), text1->toPlainText() + "\n");
  }

  void anAircraftWithoutStationsShowsTheSingleLineAndHowToAddThem() {
    Generate(1, "24");
    QWidget* sheet = OpenSheet();
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command11")), Qt::LeftButton);
    QWidget* entry = OpenWindow("Form3");
    QVERIFY(entry);
    QCOMPARE(Lines(sheet),
             QStringList{entry->findChild<QLineEdit*>(QStringLiteral("Text1"))->text()});
    auto* note = sheet->findChild<QLabel*>(QStringLiteral("lblNote"));
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("Station1, Station2")));
  }

  void aBrokenPlanIsToldOnChoosingAndTheLoadStillComes() {
    auto* combo = form_->findChild<QComboBox*>(QStringLiteral("cboAircraft"));
    PickEntry(*combo, 2);
    // Both faults in one message.
    ExpectOneMessage(
        "The station plan of Broken Twin in Configs.ini has 2 faults; the payload stays in the "
        "single station_load line until they are put right:\n"
        "Broken Twin, Station1: the seats of Coach add up to 19 over all stations, but the "
        "aircraft has 20.\n"
        "Broken Twin, Station2: the baggage percents add up to 90 over all stations, but they "
        "must add up to 100.");
    Generate(2, "24");
    QCOMPARE(form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count(), 24);
    QWidget* sheet = OpenSheet();
    const QStringList lines = Lines(sheet);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith(QStringLiteral("station_load.0=")));
  }

  void aRunThatStopsKeepsTheSheetOfTheLoadStillShown() {
    Generate(0, "24");
    QWidget* sheet = OpenSheet();
    const QStringList lines = Lines(sheet);
    const std::string total = Label("lblTotalPL")->Caption();
    // More passengers than seats: the run stops with its two messages.
    Generate(0, "30");
    QCOMPARE(dialogs_->Messages().size(), std::size_t{2});
    QCOMPARE(Label("lblTotalPL")->Caption(), total);
    QCOMPARE(Lines(sheet), lines);
  }

  void opensBesideTheMainWindowAsFarAsTheScreenAllows_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect wide(0, 0, 1920, 1040);
    QTest::newRow("room on the right") << QRect(100, 200, 754, 509) << wide << QPoint(854, 200);
    QTest::newRow("room on the left only")
        << QRect(1100, 200, 754, 509) << wide << QPoint(340, 200);
    QTest::newRow("neither: the side with more room, on the screen")
        << QRect(423, 345, 754, 509) << QRect(0, 0, 1600, 1200) << QPoint(840, 345);
    QTest::newRow("low on the screen: lifted to fit")
        << QRect(100, 700, 754, 509) << wide << QPoint(854, 340);
    QTest::newRow("a second screen to the right")
        << QRect(2000, 50, 754, 509) << QRect(1920, 0, 1920, 1080) << QPoint(2754, 50);
  }

  void opensBesideTheMainWindowAsFarAsTheScreenAllows() {
    QFETCH(QRect, anchor);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(BesidePosition(QRect(0, 0, 760, 700), anchor, available), expected);
  }

  void isMadeSmallerToFitTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("expected");
    const QSize minimum(520, 400);
    QTest::newRow("room enough: as designed") << QRect(0, 0, 1920, 1040) << QSize(760, 700);
    // A title bar of 32 and borders of 8 around the window.
    QTest::newRow("1366 x 768 with a task bar") << QRect(0, 0, 1366, 728) << QSize(760, 688);
    QTest::newRow("1920 x 1080 at 150 %") << QRect(0, 0, 1280, 690) << QSize(760, 650);
    QTest::newRow("never below its smallest") << QRect(0, 0, 400, 300) << minimum;
    QTest::newRow("a second screen") << QRect(1920, 0, 1280, 690) << QSize(760, 650);
  }

  void isMadeSmallerToFitTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QSize, expected);
    QCOMPARE(FittedSize(QSize(760, 700), QSize(520, 400), QMargins(8, 32, 8, 8), available),
             expected);
  }

  void writesTheLoadIntoTheAircraftsFileAfterOneQuestion() {
    const std::filesystem::path folder =
        std::filesystem::path(directory_.Path().toStdString()) / "planned-twin";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "flight_model.cfg";
    std::ofstream(file, std::ios::binary) << kFlightModel;
    std::vector<FileChooserRequest> asked;
    QtFileChooser::SetTestAnswer([&](const FileChooserRequest& request) {
      asked.push_back(request);
      return std::optional(file);
    });
    Generate(0, "24");
    QWidget* sheet = OpenSheet();
    const QStringList lines = Lines(sheet);
    dialogs_->Forget();
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    QtFileChooser::SetTestAnswer({});

    QCOMPARE(asked.size(), std::size_t{1});
    // AircraftFile= of its section, taken from the folder of Configs.ini.
    QCOMPARE(asked[0].start.lexically_normal(), file.lexically_normal());
    QCOMPARE(dialogs_->Messages().size(), std::size_t{2});
    QVERIFY(QString::fromStdString(dialogs_->Messages()[0].text)
                .startsWith(QStringLiteral("Write the load of 24 passengers into \"")));
    QCOMPARE(dialogs_->Messages()[0].buttons, MessageButtons::YesNo);
    QVERIFY(dialogs_->Messages()[1].text.starts_with("The load was written into"));
    const std::string written = ReadBytes(file);
    for (const QString& line : lines) {
      QVERIFY2(written.find(line.toStdString() + "\r\n") != std::string::npos, qPrintable(line));
    }
    QVERIFY(written.starts_with("[WEIGHT_AND_BALANCE]\r\nstation_load.0 = 170, 20.0"));
  }

  void readsAStationBlockToCopyIntoConfigsIni() {
    const std::filesystem::path file =
        std::filesystem::path(directory_.Path().toStdString()) / "flight_model.cfg";
    std::ofstream(file, std::ios::binary) << kFlightModel;
    QtFileChooser::SetTestAnswer([&](const FileChooserRequest&) { return std::optional(file); });
    Generate(1, "24");  // the aircraft without a plan wants one
    QWidget* sheet = OpenSheet();
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QtFileChooser::SetTestAnswer({});

    QWidget* block = OpenWindow("frmStationsBlock");
    QVERIFY(block);
    auto* text1 = block->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1->isReadOnly());
    QCOMPARE(text1->toPlainText().split('\n').first(),
             QStringLiteral("; The seats of these stations, in place of the section's First=, "
                            "Business= and Coach=:"));
    QVERIFY(text1->toPlainText().contains(QStringLiteral(
        "Station1=station_load.0 = 170, 20.0, -1.5, 2.0, TT:MENU.PAYLOAD.PILOT, 1 | Fixed\n"
        "Station2=station_load.2 = 0, 12.0, 0.0, 2.0, Business, 0 | Business 4")));
    QCOMPARE(text1->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
             text1->toPlainText());
    QTest::mouseClick(block->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString(text1->toPlainText()).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
                 QStringLiteral("\r\n"));
    QCOMPARE(ReadBytes(file), std::string(kFlightModel));
  }

  void writingWithoutAPlanIsDisabledAndSaysWhy() {
    bool chooserShown = false;
    QtFileChooser::SetTestAnswer([&](const FileChooserRequest&) {
      chooserShown = true;
      return std::optional<std::filesystem::path>();
    });
    Generate(1, "24");
    QWidget* sheet = OpenSheet();
    dialogs_->Forget();
    auto* write = sheet->findChild<QPushButton*>(QStringLiteral("Command4"));
    QVERIFY(!write->isEnabled());
    QCOMPARE(write->toolTip(), QString::fromUtf8(kWriteNeedsPlanTip));
    QVERIFY(write->toolTip().contains(
        QStringLiteral("Read the stations from the aircraft's file first")));
    QTest::mouseClick(write, Qt::LeftButton);
    QVERIFY(!chooserShown);
    QCOMPARE(dialogs_->Messages().size(), std::size_t{0});

    // A plan that cannot be used: disabled too, and the tooltip says so.
    Generate(2, "24");
    QVERIFY(!write->isEnabled());
    QVERIFY2(
        write->toolTip().contains(QStringLiteral("Broken Twin in Configs.ini cannot be used until "
                                                 "it is put right")),
        qPrintable(write->toolTip()));

    // An aircraft with a plan enables it, with its own tooltip back.
    Generate(0, "24");
    QVERIFY(write->isEnabled());
    QCOMPARE(write->toolTip(), QString::fromUtf8(kWriteTip));
    QtFileChooser::SetTestAnswer({});
  }

 private:
  QWidget* OpenSheet() {
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command12")), Qt::LeftButton);
    QWidget* sheet = OpenWindow("Form4");
    return sheet && QTest::qWaitForWindowExposed(sheet) ? sheet : nullptr;
  }

  // Picks aircraft `entry`, types `count` and generates a "Business" load.
  void Generate(int entry, const char* count) {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), entry);
    dialogs_->Forget();
    auto* typed = form_->findChild<QLineEdit*>(QStringLiteral("txtPax"));
    typed->clear();
    QTest::keyClicks(typed, QLatin1String(count));
    // Choosing the profile makes the load with the count typed.
    ChooseProfile(*form_, QStringLiteral("Business"));
  }

  static QStringList Lines(QWidget* sheet) {
    return sheet->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText().split('\n');
  }
  static QString SheetLabel(QWidget* sheet, const char* name) {
    return sheet->findChild<QtLabel*>(QLatin1String(name))->text();
  }
  QtLabel* Label(const char* name) { return form_->findChild<QtLabel*>(QLatin1String(name)); }
  // The totals of the load the main window shows, read from its manifest.
  LoadTotals TotalsOf(const QtLabel&) {
    LoadTotals totals;
    for (const QString& line : ManifestLines()) {
      // "Passenger # 001 -- Weight: 222 -- Carry-On: 14 -- Baggage: 95 -- Class: 2"
      const QStringList fields = line.split(QStringLiteral(" -- "));
      totals.totalPayload += fields[1].section(' ', 1).toDouble() +
                             fields[2].section(' ', 1).toDouble() +
                             fields[3].section(' ', 1).toDouble();
    }
    return totals;
  }
  QStringList ManifestLines() {
    QStringList lines;
    auto* list = form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"));
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
  }

  void ExpectOneMessage(const char* text) {
    QCOMPARE(dialogs_->Messages().size(), std::size_t{1});
    QCOMPARE(dialogs_->Messages()[0].text, std::string(text));
    QCOMPARE(dialogs_->Messages()[0].title, std::string("Balvestra"));
  }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::LoadSheetFlowTest)
#include "LoadSheetFlowTest.moc"
