// Every window on the screen it opens on: CTest runs this on a 1366 x 768
// screen at 100 % and a 1920 x 1080 one at 150 % (1280 x 720 in the windows'
// pixels), each window frame and every button of the load sheet wholly on it.

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "UiTestSupport.h"
#include "ui/HelpWindow.h"
#include "ui/LoadSheetWindow.h"
#include "ui/Placement.h"
#include "ui/StationsBlockWindow.h"

namespace balvestra {

using testsupport::OpenWindow;

namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString Where(const QRect& rect) {
  return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Empty when the window's frame lies on the screen, otherwise where it is.
QString OffScreen(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  if (Available().contains(frame)) return {};
  return window.objectName() + " at " + Where(frame) + " on " + Where(Available());
}

// The buttons of `window` that are not wholly inside it and on the screen.
QStringList ButtonsOutOfSight(const QWidget& window) {
  QStringList outside;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    if (!window.rect().contains(inWindow) || !Available().contains(onScreen)) {
      outside << button->objectName() + " at " + Where(onScreen);
    }
  }
  return outside;
}

}  // namespace

class ScreenFitTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 private slots:
  void theScreenIsTheOneAskedFor() {
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    QVERIFY2(size == QSize(1366, 768) || size == QSize(1280, 720), qPrintable(Where(Available())));
  }

  void theMainWindowAndItsWindowsFit() {
    QStringList off;
    if (QString where = OffScreen(*form_); !where.isEmpty()) off << where;
    for (const char* button : {"Command10", "Command11", "Command12"}) {
      QTest::mouseClick(form_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    for (const char* name : {"Form2", "Form3", "Form4"}) {
      QWidget* window = OpenWindow(name);
      QVERIFY2(window, name);
      QVERIFY(QTest::qWaitForWindowExposed(window));
      if (QString where = OffScreen(*window); !where.isEmpty()) off << where;
    }
    QVERIFY2(off.isEmpty(), qPrintable(off.join('\n')));
  }

  void theWidestLoadSheetKeepsEveryButtonOnTheScreen() {
    LoadSheetWindow sheet(SystemFileSystem());
    sheet.ShowSheet(testsupport::WideSheet());
    PlaceBeside(sheet, *form_);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QCOMPARE(OffScreen(sheet), QString());
    const QStringList outside = ButtonsOutOfSight(sheet);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    QVERIFY(sheet.findChild<QCheckBox*>(QStringLiteral("chkKilograms")));
  }

  void theLoadSheetGrowsItsTableAndSideViewWithTheWindow() {
    LoadSheetWindow sheet(SystemFileSystem());
    sheet.ShowSheet(testsupport::WideSheet());
    sheet.resize(760, 400);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    auto* table = sheet.findChild<QTableWidget*>(QStringLiteral("tblStations"));
    QWidget* picture = sheet.findChild<QWidget*>(QStringLiteral("picSideView"));
    const int tableBefore = table->height();
    const int pictureBefore = picture->height();
    // Taller than the screen allows when it is a small one: the growing is
    // of the window's layout, whatever the screen.
    sheet.resize(760, 1100);
    QTRY_VERIFY(picture->height() > pictureBefore);
    QVERIFY2(table->height() > tableBefore,
             qPrintable(QString("%1 -> %2").arg(tableBefore).arg(table->height())));
    // The buttons stay at the bottom of the window.
    for (const QAbstractButton* button : sheet.findChildren<QAbstractButton*>()) {
      const QRect inWindow(button->mapTo(&sheet, QPoint(0, 0)), button->size());
      QVERIFY2(sheet.rect().contains(inWindow), qPrintable(button->objectName()));
    }
  }

  void theStationsBlockAndHowToUseFit() {
    StationsBlockWindow block;
    block.ShowBlock("Station1=station_load.1 = 0, 1.0, 0.0, 0.0 | Coach 12\r\n");
    block.show();
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&block));
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(OffScreen(block), QString());
    QCOMPARE(OffScreen(help), QString());
    QCOMPARE(ButtonsOutOfSight(help), QStringList());
  }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::ScreenFitTest)
#include "ScreenFitTest.moc"
