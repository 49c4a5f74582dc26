#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "BadInputSupport.h"
#include "UiTestSupport.h"
#include "ui/MainWindow.h"
#include "ui/QtControls.h"

namespace balvestra {

using testsupport::Described;
using testsupport::kThreeAircraft;
using testsupport::PickEntry;
using testsupport::ProgramDirectory;
using testsupport::ScriptedDialogs;

// Whatever is typed into the "PAX INFO" box of "Get Info on PAX", answered in
// the real input dialog: only a number that rounds to a passenger 1..1000
// shows a box, anything else ends quietly, and the window stays usable.
class BadInputInfoTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 protected:
  void Prepare() override {
    // Message boxes stay scripted; the input box is the real dialog.
    QtInputBox::SetTestAnswer(nullptr);
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);  // 150 seats
    form_->findChild<QLineEdit*>(QStringLiteral("txtPax"))->setText(QStringLiteral("20"));
    Click("Command1");
    QCOMPARE(form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count(), 20);
    dialogs_->Forget();
  }

 private slots:
  void initTestCase() { testsupport::DropOffscreenSizeHintWarnings(); }

  void typedPassengerNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("shown");  // the passenger shown, 0 for none

    QTest::newRow("cancel") << "12" << true << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks") << "   " << false << 0;
    QTest::newRow("0") << "0" << false << 0;
    QTest::newRow("-1") << "-1" << false << 0;
    QTest::newRow("1001") << "1001" << false << 0;
    QTest::newRow("2147483648") << "2147483648" << false << 0;
    QTest::newRow("1e400") << "1e400" << false << 0;
    QTest::newRow("abc") << "abc" << false << 0;
    QTest::newRow("nan") << "nan" << false << 0;
    QTest::newRow("inf") << "inf" << false << 0;
    QTest::newRow("&H7") << "&H7" << false << 0;
    QTest::newRow("10,000 characters") << QString(10'000, QLatin1Char('7')) << false << 0;
    QTest::newRow("0.4 rounds to 0") << "0.4" << false << 0;
    // Halves go to the even neighbour.
    QTest::newRow("7.5") << "7.5" << false << 8;
    QTest::newRow("8.5") << "8.5" << false << 8;
    QTest::newRow("blanks around 7") << " 7 " << false << 7;
  }

  void typedPassengerNumber() {
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(int, shown);

    const std::optional<QString> answer = cancel ? std::nullopt : std::optional(typed);
    BALVESTRA_WITHIN_HANG_BOUND(AskForPassenger(answer));
    QVERIFY2(answered_, "the input dialog never opened");
    QCOMPARE(askedWith_,
             (QStringList{"PAX INFO", "Type in Passenger's Number:", /* empty default */ ""}));

    const std::vector<MessageBoxRequest>& messages = dialogs_->Messages();
    if (shown == 0) {
      QVERIFY2(messages.empty(), Described(messages));
    } else {
      QVERIFY2(messages.size() == 1, Described(messages));
      QCOMPARE(messages[0].title, std::string("Passenger Info"));
      const QString text = QString::fromStdString(messages[0].text);
      QVERIFY2(text.startsWith(QStringLiteral("Passenger Number: %1\r\nPassenger Weight: %2\r\n")
                                   .arg(shown)
                                   .arg(ManifestWeight(shown))),
               qPrintable(text));
    }

    // Still usable: an ordinary number shows its passenger.
    dialogs_->Forget();
    AskForPassenger(QStringLiteral("3"));
    QVERIFY2(dialogs_->Messages().size() == 1, Described(dialogs_->Messages()));
    QVERIFY(dialogs_->Messages()[0].text.starts_with("Passenger Number: 3\r\n"));
  }

 private:
  // Clicks "Get Info on PAX" and answers the input dialog it opens: types
  // `answer` and presses OK, or cancels when there is no answer.
  void AskForPassenger(const std::optional<QString>& answer) {
    answered_ = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [this, &poll, &answer] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll.stop();
      answered_ = true;
      // Checked after the dialog has closed: a failed check must not leave it open.
      askedWith_ = {dialog->windowTitle(), dialog->labelText(), dialog->textValue()};
      if (answer) {
        dialog->setTextValue(*answer);
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    poll.start();
    Click("Command2");
  }

  // Body weight of passenger `number` as the manifest shows it, leading zeros
  // dropped the way the info box prints plain numbers.
  QString ManifestWeight(int number) {
    const QString line =
        form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->item(number - 1)->text();
    return QString::number(
        QRegularExpression(QStringLiteral("Weight: (\\d+)")).match(line).captured(1).toInt());
  }

  void Click(const char* button) {
    QTest::mouseClick(form_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
  }

  bool answered_ = false;
  QStringList askedWith_;  // title, prompt and default text of the dialog
};

}  // namespace balvestra

QTEST_MAIN(balvestra::BadInputInfoTest)
#include "BadInputInfoTest.moc"
