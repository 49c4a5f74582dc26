#include <QCheckBox>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <utility>

#include "UiTestSupport.h"
#include "ui/HelpWindow.h"
#include "ui/LoadSheetWindow.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/StationsBlockWindow.h"
#include "ui/UiFont.h"
#include "ui/WrappingButton.h"

namespace balvestra {

using testsupport::kThreeAircraft;
using testsupport::OpenWindow;
using testsupport::ProgramDirectory;
using testsupport::ScriptedDialogs;

namespace {

// Where a caption is laid out and how: the button's caption area or the
// label's contents, with the same flags the control draws it with.
struct CaptionBox {
  QRect area;
  int flags = 0;
};

bool HasCaptionBox(const QWidget& widget, CaptionBox& box) {
  if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    box = {check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check),
           Qt::AlignLeft | Qt::AlignVCenter};
    return true;
  }
  if (const auto* button = qobject_cast<const WrappingButton*>(&widget)) {
    box = {button->CaptionArea(), Qt::AlignCenter | Qt::TextWordWrap};
    return true;
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    const int margin = label->margin();
    box = {label->contentsRect().adjusted(margin, margin, -margin, -margin),
           static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    return true;
  }
  return false;
}

QString CaptionOf(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  return qobject_cast<const QLabel*>(&widget)->text();
}

// Empty when the caption of `widget` is shown whole, otherwise what overflows.
// Wrapping breaks only between words, so every word must fit the width by
// itself, and the wrapped lines must fit the height.
QString Misfit(const QWidget& widget) {
  CaptionBox box;
  if (!HasCaptionBox(widget, box)) return {};
  const QString caption = CaptionOf(widget);
  if (caption.isEmpty()) return {};
  const QFontMetrics metrics(widget.font(), &widget);
  const QString where = widget.objectName() + " (" + widget.font().family() + " " +
                        QString::number(widget.font().pointSizeF()) + "pt): ";

  for (const QString& word :
       caption.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    const int width = metrics.horizontalAdvance(word);
    if ((box.flags & Qt::TextWordWrap) && width > box.area.width()) {
      return where + QString("word \"%1\" is %2 px wide in %3 px")
                         .arg(word)
                         .arg(width)
                         .arg(box.area.width());
    }
  }
  const QRect needed = metrics.boundingRect(box.area, box.flags, caption);
  if (needed.width() > box.area.width() || needed.height() > box.area.height()) {
    return where + QString("\"%1\" needs %2x%3 px in %4x%5 px")
                       .arg(caption)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(box.area.width())
                       .arg(box.area.height());
  }
  return {};
}

// The headings of a table that its columns cut.
QStringList HeaderMisfits(const QTableWidget& table) {
  QStringList misfits;
  const QHeaderView& header = *table.horizontalHeader();
  const QFontMetrics metrics(header.font(), &header);
  for (int column = 0; column < table.columnCount(); ++column) {
    const QString text = table.horizontalHeaderItem(column)->text();
    // The style's margin on both sides of a heading.
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int needed = metrics.horizontalAdvance(text) + margin;
    if (needed > header.sectionSize(column)) {
      misfits << table.objectName() + QString(": heading \"%1\" needs %2 px in %3 px")
                                          .arg(text)
                                          .arg(needed)
                                          .arg(header.sectionSize(column));
    }
  }
  return misfits;
}

// The misfits among the controls of `window` that are shown.
QStringList MisfitsIn(const QWidget& window) {
  QStringList misfits;
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->isVisibleTo(&window)) continue;
    if (QString misfit = Misfit(*child); !misfit.isEmpty()) misfits << misfit;
    if (const auto* table = qobject_cast<const QTableWidget*>(child)) {
      misfits << HeaderMisfits(*table);
    }
  }
  return misfits;
}

// The width a line edit leaves for its text: its frame and the fixed margin
// it keeps on both sides.
int TextWidthOf(const QLineEdit& edit) {
  constexpr int kLineEditMargin = 2;
  const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
  const QMargins margins = edit.textMargins();
  return edit.width() - 2 * (frame + kLineEditMargin) - margins.left() - margins.right();
}

}  // namespace

// Every caption of the three windows must be readable whole in its control,
// in the face the windows really get (DejaVu Sans where Verdana is missing).
// Registered twice in CTest: at 96 dpi and with QT_SCALE_FACTOR=2.
class FontFitTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 private slots:
  void windowsRunAtTheScaleAskedFor() {
    // The run with QT_SCALE_FACTOR proves something only if the windows are
    // really drawn at that scale.
    bool isNumber = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    if (!isNumber) QSKIP("no QT_SCALE_FACTOR asked for");
    QCOMPARE(form_->devicePixelRatioF(), factor);
  }

  void windowsGrowWithLargerText() {
    // The runs with larger text draw the fonts at more than 96 logical dpi:
    // the layout must follow them, or the captions would be cut.
    bool isNumber = false;
    const double dpi = qEnvironmentVariable("BALVESTRA_TEST_TEXT_DPI").toDouble(&isNumber);
    if (!isNumber) QSKIP("no larger text asked for");
    QCOMPARE(form_->logicalDpiY(), static_cast<int>(dpi));
    QCOMPARE(form_->size(), QSize(TwipsToPixelsAt(11310, dpi), TwipsToPixelsAt(7635, dpi)));
    QCOMPARE(form_->findChild<QWidget*>(QStringLiteral("Command1"))->geometry(),
             QRect(TwipsToPixelsAt(240, dpi), TwipsToPixelsAt(2040, dpi),
                   TwipsToPixelsAt(1335, dpi), TwipsToPixelsAt(495, dpi)));
  }

  void windowsAreMeasuredInTheFaceTheyAskFor() {
    // Otherwise the font database would quietly hand out another face, and
    // the measurements below would not be of the windows' own.
    const QFont asked = UiFont(9);
    QVERIFY2(asked.family() == QStringLiteral("Verdana") ||
                 asked.family() == QStringLiteral("DejaVu Sans"),
             qPrintable(asked.family()));
    QCOMPARE(QFontInfo(asked).family(), asked.family());
    QCOMPARE(form_->findChild<QWidget*>(QStringLiteral("Command1"))->font().family(),
             asked.family());
  }

  void mainWindowCaptionsFitAtStart() {
    const QStringList misfits = MisfitsIn(*form_);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
  }

  void mainWindowCaptionsFitWithTheWidestValues() {
    // The totals of 1000 passengers stay below a million pounds, so the
    // "###,###" figures have six digits at most; the sublist sums the same.
    const std::pair<const char*, const char*> widest[] = {
        {"lblPassengers", "1000"},
        {"lblPasWeight", "888,888 lbs"},
        {"lblCOweight", "888,888 lbs"},
        {"lblPayloadWeight", "888,888 lbs"},
        {"lblBAGweight", "888,888 lbs"},
        {"lblTotalPL", "888,888 lbs"},
        {"lblAdded", "Passenger wt: 888,888 lbs\r\nCarry-On wt: 888,888 lbs"},
        {"lblAdded2", "Cabin Payload wt: 888,888 lbs\r\nBaggage wt: 888,888 lbs"},
        {"lblVerteilung",
         "Boeing 777-300ER\r\n\r\nAvailable Seats:\r\nFirst: 888\r\nBusiness: 888\r\n"
         "Coach: 888\r\n\r\nSeats Occupied:\r\nFirst: 888\r\nBusiness: 888\r\nCoach: 888"},
    };
    for (const auto& [name, caption] : widest) {
      auto* label = form_->findChild<QtLabel*>(QLatin1String(name));
      QVERIFY2(label, name);
      label->SetCaption(caption);
    }
    const QStringList misfits = MisfitsIn(*form_);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
  }

  void chooserCaptionsAndEveryHoverTextFit() {
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    QWidget* chooser = OpenWindow("Form2");
    QVERIFY(chooser);
    QStringList misfits = MisfitsIn(*chooser);

    auto* info = chooser->findChild<QtLabel*>(QStringLiteral("lblInfo"));
    QVERIFY(info);
    const QList<QPushButton*> buttons = chooser->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 5);
    for (QPushButton* button : buttons) {
      QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
      QCoreApplication::sendEvent(button, &enter);
      QVERIFY2(!info->text().isEmpty(), qPrintable(button->objectName()));
      if (QString misfit = Misfit(*info); !misfit.isEmpty()) misfits << misfit;
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
  }

  void entryWindowCaptionsAndTheLongestLineFit() {
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command11")), Qt::LeftButton);
    QWidget* entry = OpenWindow("Form3");
    QVERIFY(entry);
    const QStringList misfits = MisfitsIn(*entry);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));

    // Totals below a million pounds: six digits before the decimals.
    auto* text1 = entry->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1);
    const QString longest = QStringLiteral("station_load.0=888888.000, 0.000, 0.000, 0.000");
    const int needed = QFontMetrics(text1->font(), text1).horizontalAdvance(longest);
    QVERIFY2(needed <= TextWidthOf(*text1),
             qPrintable(QString("needs %1 px in %2 px").arg(needed).arg(TextWidthOf(*text1))));
  }

  void loadSheetCaptionsFitWithItsWidestSheet() {
    LoadSheetWindow sheet(SystemFileSystem());
    sheet.ShowSheet(testsupport::WideSheet());
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QStringList misfits = MisfitsIn(sheet);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    // In kilograms the figures are wider.
    sheet.findChild<QCheckBox*>(QStringLiteral("chkKilograms"))->click();
    misfits = MisfitsIn(sheet);
    testsupport::UseFreshSettings();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
  }

  void stationsBlockAndHowToUseCaptionsFit() {
    StationsBlockWindow block;
    block.ShowBlock("Station1=station_load.1 = 0, 1.0, 0.0, 0.0 | Coach 12\r\n");
    block.show();
    QVERIFY(QTest::qWaitForWindowExposed(&block));
    QStringList misfits = MisfitsIn(block);
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    misfits << MisfitsIn(help);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
  }

 private:
};

}  // namespace balvestra

QTEST_MAIN(balvestra::FontFitTest)
#include "FontFitTest.moc"
