#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "ui/Accessibility.h"
#include "ui/MainWindow.h"
#include "ui/QtControls.h"

namespace balvestra {

using testsupport::ChooseProfile;
using testsupport::kThreeAircraft;
using testsupport::OpenWindow;
using testsupport::PickEntry;
using testsupport::ProgramDirectory;
using testsupport::ScriptedDialogs;

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(kind) : QStringLiteral("<no accessible interface>");
}

// The controls a user works with, and the labels that show values.
bool IsControlOrValueLabel(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QtLabel*>(&widget);
}

struct Walk {
  int controls = 0;
  QStringList faults;
};

// Every shown control that the window itself holds (not the parts inside a
// combo box or a list): controls and value labels must carry an accessible
// name and their tooltip as description; what a screen reader asks for must
// give a name for them and for the fixed labels alike.
Walk WalkControls(QWidget& window) {
  Walk walk;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->parentWidget() != &window || child->isHidden()) continue;
    const QString name = child->objectName();
    if (IsControlOrValueLabel(*child)) {
      ++walk.controls;
      if (child->accessibleName().trimmed().isEmpty()) walk.faults << name + ": no accessible name";
      if (!child->toolTip().isEmpty() && child->accessibleDescription() != child->toolTip()) {
        walk.faults << name + ": description \"" + child->accessibleDescription() +
                           "\" is not the tooltip";
      }
    }
    if (IsControlOrValueLabel(*child) || qobject_cast<QLabel*>(child)) {
      if (AccessibleText(child, QAccessible::Name).trimmed().isEmpty()) {
        walk.faults << name + ": a screen reader finds no name";
      }
    }
  }
  return walk;
}

}  // namespace

// What a screen reader finds in the three windows.
class AccessibilityTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 private slots:
  void everyControlOfEveryWindowIsNamedAndDescribed_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("controls");
    // Form1: 12 buttons, the combo box, 2 text boxes, 5 lists and 9 shown
    // value labels; Form2: 5 buttons and lblInfo; Form3: Text1 and Done.
    QTest::newRow("Form1") << "Form1" << 29;
    QTest::newRow("Form2") << "Form2" << 6;
    QTest::newRow("Form3") << "Form3" << 2;
  }

  void everyControlOfEveryWindowIsNamedAndDescribed() {
    QFETCH(QString, window);
    QFETCH(int, controls);
    QWidget* shown = Open(window);
    QVERIFY(shown);
    QCOMPARE(AccessibleText(shown, QAccessible::Name), shown->windowTitle());

    const Walk walk = WalkControls(*shown);
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join('\n')));
    QCOMPARE(walk.controls, controls);
  }

  void controlsAreNamedAfterTheirCaptionOrTheirLabel_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* window, const char* control, const char* name,
                        const char* description) {
      QTest::addRow("%s %s", window, control) << window << control << name << description;
    };
    row("Form1", "Command1", "Generate New Load",
        "Click here to generate all the weights for the passengers");
    row("Form1", "Command9", "EXIT", "");
    row("Form1", "cboAircraft", "Aircraft type",
        "Select the type of aircraft that you are planning to fly");
    row("Form1", "txtPasNum", "Max # of passengers",
        "Shows the maximum passenger capacity of the above selected aircraft");
    row("Form1", "txtPax", "Specific # of PAX",
        "Type in how many passengers you want on your flight, or leave this space blank to get a "
        "random number of passengers");
    row("Form1", "lstPaxs", "Passenger Weight Information List", "");
    row("Form1", "lstPAX", "Passenger #", "");
    row("Form1", "lstWeight", "Weight", "");
    row("Form1", "lstCOWeight", "C-O Weight", "");
    row("Form1", "lstBaggage", "Baggage Weight", "");
    row("Form1", "lblPassengers", "Passengers", "How many passengers are on board");
    row("Form1", "lblPasWeight", "Passenger Weight", "What all the passengers weigh together");
    row("Form1", "lblCOweight", "Carry-On Weight",
        "What all the passengers' carry-on baggage weighs");
    row("Form1", "lblPayloadWeight", "Cabin Payload Wt",
        "What the passengers and their carry-on baggage weigh together");
    row("Form1", "lblBAGweight", "Baggage Weight", "What the passengers' baggage weighs together");
    row("Form1", "lblTotalPL", "Total Payload Wt",
        "What the cabin payload and baggage weighs together");
    row("Form1", "lblVerteilung", "Seat distribution", "");
    row("Form1", "lblAdded", "Sublist sums", "");
    row("Form1", "lblAdded2", "Sublist sums", "");
    row("Form1", "Label5", "Passenger Weight Information List",
        "Highlight a passenger in this list to get more info");
    row("Form2", "Command5", "? ? ?",
        "MYSTERIOUS LOAD\nChooses one of the available configurations at random.");
    row("Form2", "lblInfo", "Profile information", "");
    row("Form3", "Text1", "aircraft.cfg entry line", "");
    row("Form3", "Command1", "Done", "");
  }

  void controlsAreNamedAfterTheirCaptionOrTheirLabel() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget* shown = Open(window);
    QVERIFY(shown);
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget);
#ifdef Q_OS_UNIX
    // Here Qt hands a combo box's text to the reader as its name and leaves
    // the accessible name unused; on Windows the reader gets it.
    const bool nameUnused = qobject_cast<QComboBox*>(widget) != nullptr;
#else
    const bool nameUnused = false;
#endif
    QCOMPARE(nameUnused ? widget->accessibleName() : AccessibleText(widget, QAccessible::Name),
             name);
    QCOMPARE(AccessibleText(widget, QAccessible::Description), description);
  }

  void chooserButtonsDescribeTheirProfileLikeTheHoverText() {
    QWidget* chooser = Open("Form2");
    QVERIFY(chooser);
    auto* vacation = chooser->findChild<QPushButton*>(QStringLiteral("Command3"));
    QVERIFY(vacation);
    QCOMPARE(AccessibleText(vacation, QAccessible::Name), QStringLiteral("Vacation"));
    QVERIFY(AccessibleText(vacation, QAccessible::Description)
                .startsWith(QStringLiteral("VACATION FLIGHT\nWith this configuration the aircraft "
                                           "will probably be almost completely full.")));
  }

  void valueLabelsReportWhatTheyShowAsTheirValue() {
    auto* total = Label("lblPasWeight");
    QCOMPARE(AccessibleText(total, QAccessible::Value), QStringLiteral("0 lbs"));

    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 2);  // 3 First seats
    ChooseProfile(*form_, QStringLiteral("Business"));
    QVERIFY(Label("lblPasWeight")->Caption() != "0 lbs");

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(total);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QVERIFY(accessible->state().readOnly);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Passenger Weight"));
    QCOMPARE(accessible->text(QAccessible::Value), total->text());
    // The distribution keeps its line breaks for the reader.
    QVERIFY2(AccessibleText(Label("lblVerteilung"), QAccessible::Value)
                 .startsWith(QStringLiteral("First Only\n\nAvailable Seats:\n")),
             qPrintable(AccessibleText(Label("lblVerteilung"), QAccessible::Value)));
  }

  void screenReaderPressesATotalToOpenTheConverter() {
    QAccessibleActionInterface* total =
        QAccessible::queryAccessibleInterface(Label("lblTotalPL"))->actionInterface();
    QVERIFY(total);
    QVERIFY(total->actionNames().contains(QAccessibleActionInterface::pressAction()));
    total->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(dialogs_->Messages().size(), std::size_t{1});
    QCOMPARE(dialogs_->Messages()[0].title, std::string("Weight Converter"));

    // lblPassengers answers no click, so it offers none.
    QAccessibleActionInterface* passengers =
        QAccessible::queryAccessibleInterface(Label("lblPassengers"))->actionInterface();
    QVERIFY(!passengers ||
            !passengers->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }

  void spokenCaptionDropsMnemonicMarkers_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("plain") << "Select Load Config..."
                           << "Select Load Config...";
    QTest::newRow("marker") << "E&XIT"
                            << "EXIT";
    QTest::newRow("doubled") << "Fish && Chips"
                             << "Fish & Chips";
    QTest::newRow("doubled then marker") << "&&&Go"
                                         << "&Go";
    QTest::newRow("marker at the end") << "Done&"
                                       << "Done";
  }

  void spokenCaptionDropsMnemonicMarkers() {
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenCaption(caption), spoken);
  }

 private:
  // Form1, or the chooser or entry window opened the way the user opens them.
  QWidget* Open(const QString& window) {
    if (window == QLatin1String("Form1")) return form_.get();
    const char* opener = window == QLatin1String("Form2") ? "Command10" : "Command11";
    QTest::mouseClick(form_->findChild<QPushButton*>(QLatin1String(opener)), Qt::LeftButton);
    QWidget* opened = OpenWindow(qPrintable(window));
    return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
  }

  QtLabel* Label(const char* name) const { return form_->findChild<QtLabel*>(QLatin1String(name)); }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::AccessibilityTest)
#include "AccessibilityTest.moc"
