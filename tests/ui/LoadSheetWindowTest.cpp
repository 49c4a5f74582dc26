#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <map>

#include "UiTestSupport.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SideView.h"
#include "ui/LoadSheetWindow.h"
#include "ui/QtControls.h"
#include "ui/StationDiagram.h"

namespace balvestra {
namespace {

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

LoadSheet Sheet(const std::map<std::string, std::string, std::less<>>& keys) {
  const PlanReading reading =
      ReadStationPlan("Test Hopper", {0, 0, 10}, [&keys](std::string_view key) {
        const auto found = keys.find(key);
        return found == keys.end() ? std::nullopt : std::optional(found->second);
      });
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(5); });
  return ComputeLoadSheet(reading,
                          {"Weekend",
                           {{ClassCode::Coach, 150, 10, 40},
                            {ClassCode::Coach, 150, 10, 40},
                            {ClassCode::Coach, 150, 10, 40}},
                           "station_load.0=600.000, 0.000, 0.000, 0.000"},
                          seatDraws);
}

}  // namespace

class LoadSheetWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    testing::UseFreshSettings();
    window_ = new LoadSheetWindow();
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
    QCOMPARE(note->text(), QString::fromUtf8(LoadSheetWindow::kNoStationsNote));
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
          qobject_cast<QAbstractScrollArea*>(child) || qobject_cast<StationDiagram*>(child);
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
