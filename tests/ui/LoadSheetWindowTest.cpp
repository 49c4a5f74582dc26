#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <fstream>
#include <map>
#include <sstream>

#include "PlanFixture.h"
#include "dialogs/MemoryDialogs.h"
#include "UiTestSupport.h"
#include "dialogs/MemoryDialogs.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SideView.h"
#include "report/LoadTrimSheet.h"
#include "ui/EnvelopeDiagram.h"
#include "ui/LoadSheetWindow.h"
#include "ui/QPainterCanvas.h"
#include "ui/QtControls.h"
#include "ui/SheetPrinter.h"
#include "ui/StationDiagram.h"

namespace balvestra {
namespace {

using testsupport::LookupIn;

// Ten Coach seats at one station, so that every draw seats a passenger there:
// three passengers of 150 + 10 lbs and 40 lbs of baggage each give the cabin
// 480 lbs and the hold 120, over its maximum of 100. ZFW 10,600 lbs, moment
// 480 x 5 + 120 x -10 = 1,200 lb ft, CG 0.11 ft, (2 - 0.1132) / 10 = 18.9%
// MAC: forward of the limit at 20%.
const std::map<std::string, std::string, std::less<>> kPlanKeys = {
    {"Station1", "station_load.2 = 0, 5.0, 0.0, 2.0, Cabin, 0 | Coach 10"},
    {"Station2", "station_load.3 = 0.000, -10.0, 0.0, -2.0 ; Hold | Baggage 100 max 100"},
    {"EmptyWeight", "10000"},
    {"EmptyArm", "0"},
    {"MAC", "10, 2"},
    {"CGLimits", "20, 40"},
};

LoadSheet Sheet(const std::map<std::string, std::string, std::less<>>& keys,
                std::optional<double> fuel = std::nullopt,
                std::optional<double> trip = std::nullopt) {
  const PlanReading reading =
      ReadStationPlan("Test Hopper", {0, 0, 10}, LookupIn(keys));
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(5); });
  SheetLoad load{"Weekend",
                 {{SeatClass::Coach, 150, 10, 40},
                  {SeatClass::Coach, 150, 10, 40},
                  {SeatClass::Coach, 150, 10, 40}},
                 "station_load.0=600.000, 0.000, 0.000, 0.000"};
  load.fuel = fuel;
  load.tripFuel = trip;
  return ComputeLoadSheet(reading, load, seatDraws);
}

}  // namespace

class LoadSheetWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    testsupport::UseFreshSettings();
    window_ = new LoadSheetWindow(SystemFileSystem());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanup() { delete window_.data(); }

  void isATopLevelWindowOfItsOwn() {
    QCOMPARE(window_->objectName(), QStringLiteral("Form4"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Load Sheet"));
    QVERIFY(window_->isWindow());
    QVERIFY(!window_->isModal());
    QVERIFY(window_->testAttribute(Qt::WA_DeleteOnClose));
    window_->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QTRY_VERIFY(window_.isNull());
  }

  void showsTheSheetsFigures() {
    window_->ShowSheet(Sheet(kPlanKeys));
    QCOMPARE(Label("lblAircraft"), QStringLiteral("Test Hopper"));
    QCOMPARE(Label("lblProfile"), QStringLiteral("Weekend"));

    auto* table = window_->findChild<QTableWidget*>(QStringLiteral("tblStations"));
    QVERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), 2);
    const QStringList cabin = {"2", "Cabin", "Coach 10", "3", "480", "217.72"};
    const QStringList hold = {"3", "Hold",       "Baggage 100%, max 100 lbs",
                              "",  "\u26A0 120", "\u26A0 54.43"};
    for (int column = 0; column < table->columnCount(); ++column) {
      QCOMPARE(table->item(0, column)->text(), cabin[column]);
      QCOMPARE(table->item(1, column)->text(), hold[column]);
    }
    QCOMPARE(table->item(1, 4)->toolTip(),
             QStringLiteral("station_load.3 (Hold) carries 120 lbs, more than its maximum of 100 "
                            "lbs."));

    QCOMPARE(Label("lblPayload"), QStringLiteral("600 lbs   272.16 kg"));
    QCOMPARE(Label("lblZfw"), QStringLiteral("10,600 lbs   4,808.08 kg"));
    QCOMPARE(Label("lblCgArm"), QStringLiteral("0.11 ft from the datum (forward is positive)"));
    QCOMPARE(Label("lblCgMac"), QStringLiteral("18.9% MAC   \u26A0 forward of the limit"));
    QCOMPARE(Label("lblCgLimits"), QStringLiteral("limits 20% to 40% MAC"));
    QVERIFY(!window_->findChild<QLabel*>(QStringLiteral("lblNote"))->isVisible());

    auto* warnings = window_->findChild<QListWidget*>(QStringLiteral("lstWarnings"));
    QCOMPARE(warnings->count(), 2);
    QCOMPARE(warnings->item(1)->text(),
             QStringLiteral("\u26A0 The ZFW CG at 18.9% MAC is forward of the forward limit at 20% "
                            "MAC."));

    auto* lines = window_->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(lines->isReadOnly());
    QCOMPARE(lines->toPlainText(),
             QStringLiteral("station_load.2 = 480, 5.0, 0.0, 2.0, Cabin, 0\n"
                            "station_load.3 = 120.000, -10.0, 0.0, -2.0 ; Hold"));
    QCOMPARE(lines->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
             lines->toPlainText());
  }

  void aNewSheetReplacesTheOld() {
    window_->ShowSheet(Sheet(kPlanKeys));
    window_->ShowSheet(Sheet({}));
    QVERIFY(!window_->findChild<QTableWidget*>(QStringLiteral("tblStations"))->isVisible());
    auto* note = window_->findChild<QLabel*>(QStringLiteral("lblNote"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QString::fromUtf8(kNoStationsNote));
    QCOMPARE(Label("lblPayload"), QStringLiteral("600 lbs   272.16 kg"));
    QVERIFY(!window_->findChild<QtLabel*>(QStringLiteral("lblZfw"))->isVisible());
    QVERIFY(!window_->findChild<QtLabel*>(QStringLiteral("lblCgMac"))->isVisible());
    auto* warnings = window_->findChild<QListWidget*>(QStringLiteral("lstWarnings"));
    QCOMPARE(warnings->count(), 1);
    QCOMPARE(warnings->item(0)->text(), QStringLiteral("No warnings."));
    auto* lines = window_->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QCOMPARE(lines->toPlainText(), QStringLiteral("station_load.0=600.000, 0.000, 0.000, 0.000"));
    QCOMPARE(lines->textCursor().selectedText(), lines->toPlainText());

    // And back: the figures return with their rows.
    window_->ShowSheet(Sheet(kPlanKeys));
    QVERIFY(window_->findChild<QtLabel*>(QStringLiteral("lblZfw"))->isVisible());
    QVERIFY(!note->isVisible());
  }

  void showsThePlansProblems() {
    auto keys = kPlanKeys;
    keys["Station1"] = "station_load.2 = 0, 5.0, 0.0, 2.0, Cabin, 0 | Coach 9";
    window_->ShowSheet(Sheet(keys));
    auto* note = window_->findChild<QLabel*>(QStringLiteral("lblNote"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("The station plan in Configs.ini cannot be used, so the whole payload "
                            "stays in the one line below:\n\u26A0 Test Hopper, Station1: the seats "
                            "of Coach add up to 9 over all stations, but the aircraft has 10."));
    QCOMPARE(window_->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(),
             QStringLiteral("station_load.0=600.000, 0.000, 0.000, 0.000"));
  }

  void copyPutsExactlyTheLinesOnTheClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    window_->ShowSheet(Sheet(kPlanKeys));
    window_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("station_load.2 = 480, 5.0, 0.0, 2.0, Cabin, 0\n"
                            "station_load.3 = 120.000, -10.0, 0.0, -2.0 ; Hold\n"));
  }

  void theSideViewPaintsItsStationsAtTwoSizes() {
    const LoadSheet sheet = Sheet(kPlanKeys);
    for (const QSize size : {QSize(420, 190), QSize(1300, 520)}) {
      StationDiagram diagram;
      diagram.ShowSheet(sheet);
      diagram.resize(size);
      const QImage image = diagram.grab().toImage();
      QVERIFY(!image.isNull());
      const double ratio = image.devicePixelRatio();
      const SideView view = LayOutSideView(sheet, size.width(), size.height(),
                                           QFontMetricsF(diagram.font()).height());
      QCOMPARE(view.stations.size(), std::size_t{2});
      // Each disc's centre carries its kind's colour: cabin blue, hold brown.
      const QColor cabin = image.pixelColor(QPoint(static_cast<int>(view.stations[0].x * ratio),
                                                   static_cast<int>(view.stations[0].y * ratio)));
      const QColor hold = image.pixelColor(QPoint(static_cast<int>(view.stations[1].x * ratio),
                                                  static_cast<int>(view.stations[1].y * ratio)));
      QCOMPARE(cabin, QColor(52, 110, 180));
      QCOMPARE(hold, QColor(176, 124, 64));
      QVERIFY(view.stations[0].x < view.stations[1].x);  // forward to the left
    }
  }

  void showsTheTakeOffAndLandingWeightsOnlyWithFuel() {
    std::map<std::string, std::string, std::less<>> keys = kPlanKeys;
    keys["Tank1"] = "Main, 1.0, 1000";
    keys["MTOW"] = "11000";
    window_->ShowSheet(Sheet(keys));
    QVERIFY(window_->findChild<QtLabel*>(QStringLiteral("lblDow"))->isVisible());
    QVERIFY(Label("lblDow").startsWith(QStringLiteral("10,000 lbs")));
    QVERIFY(!window_->findChild<QtLabel*>(QStringLiteral("lblTow"))->isVisible());
    QVERIFY(!window_->findChild<QtLabel*>(QStringLiteral("lblLwCg"))->isVisible());

    // ZFW 10,600 lbs with a moment of 1,200 lb ft; 500 lbs at 1.0 ft: TOW
    // 11,100 lbs, over MTOW, CG 1,700 / 11,100 = 0.15 ft, 18.5% MAC; a trip
    // of 200 lbs: LW 10,900 lbs, CG 1,500 / 10,900 = 0.14 ft, 18.6% MAC.
    window_->ShowSheet(Sheet(keys, 500, 200));
    QVERIFY(window_->findChild<QtLabel*>(QStringLiteral("lblTow"))->isVisible());
    QVERIFY2(Label("lblTow").startsWith(QStringLiteral("11,100 lbs")), qPrintable(Label("lblTow")));
    QVERIFY2(Label("lblTow").contains(QStringLiteral("\u26A0 over the maximum")),
             qPrintable(Label("lblTow")));
    QCOMPARE(Label("lblTowLimit"), QStringLiteral("max 11,000 lbs"));
    QCOMPARE(Label("lblTowCg"), QStringLiteral("0.15 ft, 18.5% MAC   \u26A0 forward of the limit"));
    QVERIFY(Label("lblLw").startsWith(QStringLiteral("10,900 lbs")));
    QCOMPARE(Label("lblLwCg"), QStringLiteral("0.14 ft, 18.6% MAC   \u26A0 forward of the limit"));
  }

  void theFuelFieldsHandTheirPoundsToTheOwner() {
    MemoryFileChooser chooser;
    MemoryMessageBox messages;
    LoadSheetWindow window(chooser, messages, SystemFileSystem());
    window.ShowSheet(Sheet(kPlanKeys));
    std::vector<std::pair<std::optional<double>, std::optional<double>>> handed;
    window.onFuelChanged = [&handed](std::optional<double> fuel, std::optional<double> trip) {
      handed.emplace_back(fuel, trip);
    };
    auto* fuel = window.findChild<QLineEdit*>(QStringLiteral("txtFuel"));
    auto* trip = window.findChild<QLineEdit*>(QStringLiteral("txtTripFuel"));
    QVERIFY(fuel->isEnabled());
    fuel->setText(QStringLiteral("4536kg"));
    trip->setText(QStringLiteral(" 2500 "));
    emit trip->editingFinished();
    QCOMPARE(handed.size(), std::size_t{1});
    QVERIFY(std::fabs(*handed[0].first - 4536 / 0.45359237) < 1e-6);
    QCOMPARE(*handed[0].second, 2500.0);

    // No fuel, no trip to burn; a typing slip is told and hands nothing.
    fuel->clear();
    emit fuel->editingFinished();
    QCOMPARE(handed.size(), std::size_t{2});
    QVERIFY(!handed[1].first && !handed[1].second);
    fuel->setText(QStringLiteral("12,000"));
    emit fuel->editingFinished();
    QCOMPARE(handed.size(), std::size_t{2});
    QCOMPARE(messages.Shown().size(), std::size_t{1});
    QVERIFY(messages.Shown()[0].text.starts_with("\"12,000\" is not an amount of fuel"));

    window.ShowFuel(20000.4, std::nullopt);
    QCOMPARE(fuel->text(), QStringLiteral("20000"));
    QCOMPARE(trip->text(), QString());
  }

  void opensAFlightPlanOrSaysWhyNot() {
    MemoryFileChooser chooser;
    MemoryMessageBox messages;
    LoadSheetWindow window(chooser, messages, SystemFileSystem());
    window.ShowSheet(Sheet(kPlanKeys));
    std::vector<FlightPlan> handed;
    window.onFlightPlan = [&handed](const FlightPlan& plan) { handed.push_back(plan); };
    auto* open = window.findChild<QPushButton*>(QStringLiteral("Command5"));

    chooser.ScriptAnswer(std::filesystem::path(BALVESTRA_FLIGHTPLAN_DATA) /
                         "eddm-eddh-a320-kgs.xml");
    open->click();
    QCOMPARE(handed.size(), std::size_t{1});
    QCOMPARE(handed[0].passengers, 150);
    QVERIFY(messages.Shown().empty());

    chooser.ScriptAnswer(std::filesystem::path(BALVESTRA_FLIGHTPLAN_DATA) / "entity-trick.xml");
    open->click();
    chooser.ScriptAnswer(std::nullopt);
    open->click();
    QCOMPARE(handed.size(), std::size_t{1});
    QCOMPARE(messages.Shown().size(), std::size_t{1});
    QVERIFY(messages.Shown()[0].text.starts_with("Cannot use the flight plan \""));
    QVERIFY(messages.Shown()[0].text.ends_with("such entity tricks are refused."));
  }

  void drawsTheEnvelopeWithTheSheetsPoints() {
    auto keys = kPlanKeys;
    keys["MTOW"] = "11000";
    keys["Tank1"] = "Wings, -3.0, 1000";
    // The ZFW at 18.9% MAC lies forward of the envelope, the TOW with 300
    // lbs at -3 ft (moment 1,200 - 900 = 300 lb ft, 0.03 ft, 19.7%) inside.
    keys["Envelope"] = "19/9000, 19/11000, 40/11000, 40/9000";
    window_->ShowSheet(Sheet(keys, 300));
    auto* envelope = window_->findChild<EnvelopeDiagram*>(QStringLiteral("picEnvelope"));
    QVERIFY(envelope && envelope->isVisible());
    QVERIFY(envelope->Shown());
    QVERIFY(envelope->Shown()->polygon);
    QCOMPARE(envelope->Shown()->points.size(), std::size_t{2});
    QVERIFY(!envelope->Shown()->points[0].inside);
    QVERIFY(envelope->Shown()->points[1].inside);
    auto* warnings = window_->findChild<QListWidget*>(QStringLiteral("lstWarnings"));
    QVERIFY(
        !warnings->findItems(QStringLiteral("outside the envelope"), Qt::MatchContains).empty());
    // Drawn at any size: the red of the point outside shows, small or large.
    for (const QSize size : {QSize(330, 175), QSize(1400, 700)}) {
      envelope->setFixedSize(size);
      const QImage image = envelope->grab().toImage();
      int red = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          red += pixel.red() > 180 && pixel.green() < 60 && pixel.blue() < 60;
        }
      }
      QVERIFY2(red > 10, qPrintable(QString::number(size.width())));
    }

    window_->ShowSheet(Sheet(kPlanKeys));
    QVERIFY(!envelope->Shown());  // neither Envelope= nor CGLimits= with a top
  }

  void savesTheSheetAsPdfOrSaysWhyNot() {
    MemoryFileChooser chooser;
    MemoryMessageBox messages;
    LoadSheetWindow window(chooser, messages, SystemFileSystem());
    window.ShowSheet(Sheet(kPlanKeys, 300));
    auto* save = window.findChild<QPushButton*>(QStringLiteral("Command6"));
    QCOMPARE(save->text(), QStringLiteral("Save as PDF..."));
    QTemporaryDir folder;
    const std::filesystem::path file =
        std::filesystem::path(folder.path().toStdU16String()) / "sheet.pdf";

    chooser.ScriptAnswer(file);
    save->click();
    QVERIFY(messages.Shown().empty());
    QCOMPARE(chooser.Requests().back().filter, std::string("PDF files (*.pdf)"));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    QVERIFY(bytes.str().starts_with("%PDF-1.4\n"));
    QVERIFY(bytes.str().find("(Test Hopper) Tj") != std::string::npos);
    QVERIFY(bytes.str().find("(10,900) Tj") != std::string::npos);  // the TOW

    // Cancelled: nothing; a folder in the way: told, and it stays a folder.
    chooser.ScriptAnswer(std::nullopt);
    save->click();
    QVERIFY(messages.Shown().empty());
    chooser.ScriptAnswer(std::filesystem::path(folder.path().toStdU16String()));
    save->click();
    QCOMPARE(messages.Shown().size(), std::size_t{1});
    QVERIFY(messages.Shown()[0].text.ends_with(
        "it is a folder or something else that is not a file. Nothing was written."));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("sheet.pdf")});
  }

  void printsWhereQtCanAndDrawsThePrintedPage() {
    auto* print = window_->findChild<QPushButton*>(QStringLiteral("Command7"));
    QCOMPARE(print->text(), QStringLiteral("Print..."));
    QCOMPARE(print->isVisible(), SheetPrintingAvailable());
#ifndef _WIN32
    QVERIFY(SheetPrintingAvailable());
#endif
    // What the printer gets: the PDF's page, through the same drawing. The
    // sheet's warnings are red; the title is black on white.
    const LoadSheet sheet = Sheet(kPlanKeys);
    QImage page(600, 848, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      QPainterCanvas canvas(painter, page.width());
      DrawLoadTrimSheet(canvas, sheet, SheetHeader{"Test Hopper", "", "", "", "", "Weekend"},
                        WeightUnit::Pounds);
    }
    int dark = 0;
    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor pixel = page.pixelColor(x, y);
        dark += y < 80 && pixel.lightness() < 60;
        red += pixel.red() - std::max(pixel.green(), pixel.blue()) > 60;
      }
    }
    QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
    QVERIFY2(red > 50, qPrintable(QString::number(red)));
  }

  void everyControlHasANameAndAnAccessibleName() {
    window_->ShowSheet(Sheet(kPlanKeys));
    // The window's own controls: those beside the buttons, and those in the
    // part that scrolls.
    const QWidget* body = window_->findChild<QWidget*>(QStringLiteral("sheetBody"));
    QVERIFY(body);
    for (QWidget* child : window_->findChildren<QWidget*>()) {
      if (child->parentWidget() != window_ && child->parentWidget() != body) continue;
      QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
      const bool valueOrControl =
          qobject_cast<QtLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
          qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractScrollArea*>(child) ||
          qobject_cast<StationDiagram*>(child) || qobject_cast<EnvelopeDiagram*>(child);
      if (valueOrControl) {
        QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
      }
    }
  }

 private:
  QString Label(const char* name) {
    return window_->findChild<QtLabel*>(QLatin1String(name))->text();
  }

  QPointer<LoadSheetWindow> window_;
};

}  // namespace balvestra

QTEST_MAIN(balvestra::LoadSheetWindowTest)
#include "LoadSheetWindowTest.moc"
