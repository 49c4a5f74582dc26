#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "ui/QtControls.h"
#include "ui/QtDialogs.h"

namespace balvestra {
namespace {

// Acts on the next modal dialog as soon as it is open.
void OnNextDialog(std::function<void(QWidget&)> action) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    poll->stop();
    poll->deleteLater();
    action(*dialog);
  });
  poll->start(10);
}

}  // namespace

// The toolkit bindings keep the promises the program's procedures rely on.
class QtControlsTest final : public QObject {
  Q_OBJECT

 private slots:
  void labelKeepsCaptionAndShowsCrlfAsLineBreak() {
    QtLabel label;
    label.SetCaption("Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs");
    QCOMPARE(label.Caption(), std::string("Passenger wt: 330 lbs\r\nCarry-On wt: 20 lbs"));
    QCOMPARE(label.text(), QStringLiteral("Passenger wt: 330 lbs\nCarry-On wt: 20 lbs"));

    label.SetCaption("<b>x</b>");
    QCOMPARE(label.textFormat(), Qt::PlainText);
  }

  void labelReportsOneClickPerClick() {
    QtLabel label;
    label.resize(80, 20);
    QSignalSpy clicks(&label, &QtLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
  }

  void comboKeepsTypedTextWhileEntriesAreAdded() {
    QtComboBox combo;
    combo.setEditText(QStringLiteral("SELECT AIRCRAFT TYPE"));
    combo.AppendEntry("Zulu");
    combo.AppendEntry("Alpha");
    QCOMPARE(combo.Text(), std::string("SELECT AIRCRAFT TYPE"));
    QCOMPARE(combo.EntryCount(), 2);
    QCOMPARE(combo.itemText(0), QStringLiteral("Zulu"));
    QCOMPARE(combo.itemText(1), QStringLiteral("Alpha"));
  }

  void comboKeepsTypedTextWhileEntriesAreAddedInOneGo() {
    QtComboBox combo;
    combo.setEditText(QStringLiteral("SELECT AIRCRAFT TYPE"));
    combo.AppendEntries({"Zulu", "Alpha"});
    combo.AppendEntries({});
    combo.AppendEntries({"Mike"});
    QCOMPARE(combo.Text(), std::string("SELECT AIRCRAFT TYPE"));
    QCOMPARE(combo.EntryCount(), 3);
    QCOMPARE(combo.itemText(0), QStringLiteral("Zulu"));
    QCOMPARE(combo.itemText(1), QStringLiteral("Alpha"));
    QCOMPARE(combo.itemText(2), QStringLiteral("Mike"));
  }

  void comboAddsNothingOnEnterAndDoesNotCompleteTyping() {
    QtComboBox combo;
    combo.AppendEntry("B737-800");
    combo.show();
    QVERIFY(QTest::qWaitForWindowActive(&combo));
    combo.setFocus();
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("B737"));
    QCOMPARE(combo.Text(), std::string("B737"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    QCOMPARE(combo.EntryCount(), 1);
    QCOMPARE(combo.Text(), std::string("B737"));
  }

  void comboReportsPickedEntriesButNotTypedOnes() {
    QtComboBox combo;
    combo.AppendEntry("B737-800");
    combo.AppendEntry("B737");
    QSignalSpy picks(&combo, &QtComboBox::entryPicked);
    combo.show();
    QVERIFY(QTest::qWaitForWindowActive(&combo));
    combo.setFocus();

    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("B737"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    QCOMPARE(picks.count(), 0);

    QTest::keyClick(&combo, Qt::Key_Up);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.at(0).at(0).toInt(), 0);
    QCOMPARE(combo.Text(), std::string("B737-800"));
  }

  void wheelOverTheClosedComboChoosesNothing() {
    QtComboBox combo;
    combo.AppendEntries({"A320", "B737", "B777"});
    combo.setEditText(QStringLiteral("SELECT AIRCRAFT TYPE"));
    combo.resize(200, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy picks(&combo, &QtComboBox::entryPicked);
    for (const int notch : {-120, -120, 120}) {
      QWheelEvent wheel(QPointF(10, 10), combo.mapToGlobal(QPointF(10, 10)), QPoint(),
                        QPoint(0, notch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&combo, &wheel);
    }
    QCOMPARE(picks.count(), 0);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.Text(), std::string("SELECT AIRCRAFT TYPE"));
  }

  void listSelectsThroughTheIndexAndReportsEachMove() {
    QtListBox list;
    int changes = 0;
    list.SetSelectionChangedHandler([&] { ++changes; });
    for (const char* entry : {"150", "180", "201"}) list.Append(entry);
    QCOMPARE(list.SelectedIndex(), -1);
    QCOMPARE(list.SelectedText(), std::string());

    list.SetSelectedIndex(1);
    QCOMPARE(list.SelectedIndex(), 1);
    QVERIFY(list.item(1)->isSelected());
    QCOMPARE(list.SelectedText(), std::string("180"));
    QCOMPARE(changes, 1);

    list.SetSelectedIndex(1);  // already selected: no move
    list.SetSelectedIndex(3);  // past the end: refused
    list.SetSelectedIndex(-2);
    QCOMPARE(list.SelectedIndex(), 1);
    QCOMPARE(changes, 1);

    list.SetSelectedIndex(-1);
    QCOMPARE(list.SelectedIndex(), -1);
    QCOMPARE(list.selectedItems().size(), 0);
    QCOMPARE(changes, 2);
  }

  void listReportsTheUsersClickButNotBeingCleared() {
    QtListBox list;
    int changes = 0;
    int seenInHandler = -2;
    list.SetSelectionChangedHandler([&] {
      ++changes;
      seenInHandler = list.SelectedIndex();
    });
    list.Append("1");
    list.Append("2");
    list.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(1)).center());
    QCOMPARE(list.SelectedIndex(), 1);
    QCOMPARE(changes, 1);
    QCOMPARE(seenInHandler, 1);

    list.Clear();
    QCOMPARE(list.Count(), 0);
    QCOMPARE(list.SelectedIndex(), -1);
    QCOMPARE(changes, 1);
  }

  void messageBoxShowsItsTextAndDefaultsToTheFirstButton() {
    QtMessageBox messages;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    bool yesIsDefault = false;
    OnNextDialog([&](QWidget& dialog) {
      auto& box = static_cast<QMessageBox&>(dialog);
      icon = box.icon();
      title = box.windowTitle();
      text = box.text();
      yesIsDefault =
          static_cast<QAbstractButton*>(box.defaultButton()) == box.button(QMessageBox::Yes);
      QTest::keyClick(&box, Qt::Key_Return);
    });
    const MessageAnswer answer =
        messages.Show("Line one\r\nLine two", "Exit", MessageButtons::YesNo, MessageIcon::Question);
    QCOMPARE(answer, MessageAnswer::Yes);
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(title, QStringLiteral("Exit"));
    QCOMPARE(text, QStringLiteral("Line one\nLine two"));
    QVERIFY(yesIsDefault);

    OnNextDialog(
        [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::No)->click(); });
    QCOMPARE(messages.Show("Sure?", "Exit", MessageButtons::YesNo, MessageIcon::Question),
             MessageAnswer::No);

    OnNextDialog([&](QWidget& dialog) {
      icon = static_cast<QMessageBox&>(dialog).icon();
      QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QCOMPARE(messages.Show("Hey!", "Balvestra"), MessageAnswer::Ok);
    QCOMPARE(icon, QMessageBox::NoIcon);
  }

  void inputBoxReturnsTheTypedTextOrNothingWhenCancelled() {
    QtInputBox input;
    QString prompt;
    OnNextDialog([&](QWidget& dialog) {
      prompt = static_cast<QInputDialog&>(dialog).labelText();
      auto* edit = dialog.findChild<QLineEdit*>();
      QTest::keyClicks(edit, QStringLiteral("7"));
      QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(input.Show("Type in Passenger's Number:", "PAX INFO"), std::string("7"));
    QCOMPARE(prompt, QStringLiteral("Type in Passenger's Number:"));

    OnNextDialog([](QWidget& dialog) {
      QTest::keyClicks(dialog.findChild<QLineEdit*>(), QStringLiteral("8"));
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(input.Show("Type in Passenger's Number:", "PAX INFO"), std::string());
  }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::QtControlsTest)
#include "QtControlsTest.moc"
