#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>

#include "BadInputSupport.h"
#include "UiTestSupport.h"
#include "app/RunCaptions.h"
#include "ui/MainWindow.h"
#include "ui/QtControls.h"

namespace balvestra {

using testsupport::Described;
using testsupport::IsWellFormedUtf8;
using testsupport::PickEntry;
using testsupport::ProgramDirectory;
using testsupport::ScriptedDialogs;

namespace {

// One aircraft that fills within 1000 passengers and one that holds more.
constexpr const char* kSmallAndHuge =
    "[Misc]\n"
    "NumOfAircraft=2\n"
    "[1]\n"
    "Name=Test Jet 150\n"
    "First=12\n"
    "Business=30\n"
    "Coach=108\n"
    "[2]\n"
    "Name=Big Jumbo 2000\n"
    "First=100\n"
    "Business=400\n"
    "Coach=1500\n";

constexpr int kSmallJet = 0;
constexpr int kHugeJet = 1;

}  // namespace

// What the program answers a typed count with.
enum class Reply { Quiet, NotANumber, TooMany, AtMostThousand };

}  // namespace balvestra

Q_DECLARE_METATYPE(balvestra::Reply)

namespace balvestra {

// Whatever is typed into "Specific # of PAX:" before "Generate New Load": the
// program answers at once with the right message (or none), places the right
// number of passengers and stays usable.
class BadInputCountTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 public:
  BadInputCountTest() : MainWindowFixture(kSmallAndHuge) {}

 private slots:
  void typedCount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("aircraft");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("placed");
    QTest::addColumn<QString>("passengers");  // lblPassengers afterwards

    // No profile has been chosen: an empty box stops the run without a word
    // and the previous load's caption stays.
    QTest::newRow("empty") << "" << kSmallJet << Reply::Quiet << 0 << "3";

    const QString longText = QString(10'000, QLatin1Char('x'));
    const QString longNonAscii = QString(5'000, QChar(0x00E9)) + QString(5'000, QChar(0x4E03));
    const QStringList notNumbers = {
        "   ", "abc", "1,000", "&H10", "nan", "inf", "12 passengers", "1e", "--5",
    };
    for (const QString& typed : notNumbers) {
      QTest::newRow(qPrintable("not a number: " + typed))
          << typed << kSmallJet << Reply::NotANumber << 0 << "3";
    }
    QTest::newRow("not a number: 10,000 characters")
        << longText << kSmallJet << Reply::NotANumber << 0 << "3";
    QTest::newRow("not a number: 10,000 non-ASCII characters")
        << longNonAscii << kSmallJet << Reply::NotANumber << 0 << "3";
    QTest::newRow("not a number: fullwidth digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92")
                                                    << kSmallJet << Reply::NotANumber << 0 << "3";
    QTest::newRow("not a number: non-ASCII word")
        << QString::fromUtf8("zw\xc3\xb6lf") << kSmallJet << Reply::NotANumber << 0 << "3";

    QTest::newRow("-5") << "-5" << kSmallJet << Reply::Quiet << 0 << "-5";
    QTest::newRow("0") << "0" << kSmallJet << Reply::Quiet << 0 << "0";
    QTest::newRow("2.5") << "2.5" << kSmallJet << Reply::Quiet << 2 << "2.5";
    QTest::newRow("3.5") << "3.5" << kSmallJet << Reply::Quiet << 3 << "3.5";
    QTest::newRow("blanks around 12") << " 12 " << kSmallJet << Reply::Quiet << 12 << " 12 ";

    // 150 seats fill long before slot 1000.
    for (const char* typed : {"1e3", "1001", "99999999999999999999"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 on 150 seats").arg(typed)))
          << typed << kSmallJet << Reply::TooMany << 0 << "0";
    }
    // 2000 seats: a load would pass the last of the 1000 slots.
    QTest::newRow("1e3 on 2000 seats") << "1e3" << kHugeJet << Reply::Quiet << 1000 << "1e3";
    for (const char* typed : {"1001", "99999999999999999999"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 on 2000 seats").arg(typed)))
          << typed << kHugeJet << Reply::AtMostThousand << 0 << "3";
    }
  }

  void typedCount() {
    QFETCH(QString, typed);
    QFETCH(int, aircraft);
    QFETCH(Reply, reply);
    QFETCH(int, placed);
    QFETCH(QString, passengers);

    PickEntry(Combo(), aircraft);
    GenerateTyped(QStringLiteral("3"));
    QCOMPARE(Manifest().count(), 3);
    dialogs_->Forget();

    BALVESTRA_WITHIN_HANG_BOUND(GenerateTyped(typed));

    const std::vector<MessageBoxRequest>& messages = dialogs_->Messages();
    switch (reply) {
      case Reply::Quiet:
        QVERIFY2(messages.empty(), Described(messages));
        break;
      case Reply::NotANumber: {
        QVERIFY2(messages.size() == 1, Described(messages));
        const std::string& text = messages[0].text;
        QCOMPARE(text, CountNotANumberMessage(typed.toStdString()));
        QCOMPARE(messages[0].title, std::string("Balvestra"));
        // The box quotes a short, whole-character piece of a long text.
        QVERIFY2(text.size() < 200, text.c_str());
        QVERIFY(IsWellFormedUtf8(text));
        break;
      }
      case Reply::TooMany:
        QVERIFY2(messages.size() == 2, Described(messages));
        QCOMPARE(messages[0].text, std::string(kTooManyPassengers));
        QCOMPARE(messages[1].text, std::string(kCheckSpecificPax));
        break;
      case Reply::AtMostThousand:
        QVERIFY2(messages.size() == 1, Described(messages));
        QCOMPARE(messages[0].text, std::string(kAtMostThousandPassengers));
        break;
    }
    QCOMPARE(Manifest().count(), placed);
    QCOMPARE(QString::fromStdString(Label("lblPassengers").Caption()), passengers);
    if (reply == Reply::Quiet && placed == 0 && !typed.isEmpty()) {
      for (const char* total :
           {"lblPasWeight", "lblCOweight", "lblBAGweight", "lblPayloadWeight", "lblTotalPL"}) {
        QCOMPARE(Label(total).Caption(), std::string("0 lbs"));
      }
    }
    if (reply == Reply::Quiet && placed > 0) QCOMPARE(OccupiedSeats(), placed);

    // Still usable: an ordinary count on the same aircraft works.
    dialogs_->Forget();
    GenerateTyped(QStringLiteral("5"));
    QVERIFY2(dialogs_->Messages().empty(), Described(dialogs_->Messages()));
    QCOMPARE(Manifest().count(), 5);
    QCOMPARE(OccupiedSeats(), 5);
  }

 private:
  void GenerateTyped(const QString& typed) {
    form_->findChild<QLineEdit*>(QStringLiteral("txtPax"))->setText(typed);
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  }

  // The three "Seats Occupied" lines of the distribution text, added up.
  int OccupiedSeats() {
    const QStringList lines =
        QString::fromStdString(Label("lblVerteilung").Caption()).split(QStringLiteral("\r\n"));
    if (lines.size() != 11) return -1;
    int sum = 0;
    for (qsizetype line = 8; line < 11; ++line) sum += lines[line].section(' ', -1).toInt();
    return sum;
  }

  QComboBox& Combo() { return *form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")); }
  QListWidget& Manifest() { return *form_->findChild<QListWidget*>(QStringLiteral("lstPaxs")); }
  QtLabel& Label(const char* name) { return *form_->findChild<QtLabel*>(QLatin1String(name)); }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::BadInputCountTest)
#include "BadInputCountTest.moc"
