// The windows with the keyboard alone: Esc and Enter in the entry window,
// and F1 in every window opening How To Use at that window's section.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "UiTestSupport.h"
#include "tools/HelpSections.h"
#include "ui/HelpWindow.h"
#include "ui/QtControls.h"
#include "ui/StationsBlockWindow.h"

namespace balvestra {

using testsupport::OpenWindow;
using testsupport::PickEntry;

class WindowKeysTest final : public testsupport::MainWindowFixture {
  Q_OBJECT

 private:
  void Prepare() override { testsupport::CopyHowToUse(directory_.Path()); }

  // Opens `button` of the main window and returns the window `name` it opens.
  QWidget* Open(const char* button, const char* name) {
    QTest::mouseClick(form_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    QWidget* window = OpenWindow(name);
    if (window) {
      window->activateWindow();
      if (!QTest::qWaitForWindowActive(window)) return nullptr;
      // The chooser is a tool window of the main window: without a window
      // manager to make it the active one, it is made so here, as a click would.
      if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    }
    return window;
  }

  // The first line How To Use shows, once F1 was pressed in `window`.
  static QString HelpAfterF1(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return QStringLiteral("(not active)");
    QTest::keyClick(&window, Qt::Key_F1);
    QWidget* help = OpenWindow("frmHelp");
    if (!help) return QStringLiteral("(no help window)");
    auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("txtHelp"));
    return text->document()->findBlockByNumber(text->verticalScrollBar()->value()).text();
  }

 private slots:
  void enterCopiesTheEntryLineAndEscClosesItsWindow() {
    QPointer<QWidget> entry = Open("Command11", "Form3");
    QVERIFY(entry);
    auto* line = entry->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), line->text());
    QVERIFY(line->text().startsWith(QStringLiteral("station_load.0=")));
    QCOMPARE(line->selectedText(), line->text());
    QVERIFY(entry->isVisible());
    QTest::keyClick(line, Qt::Key_Escape);
    QTRY_VERIFY(entry.isNull());
  }

  void f1OpensHowToUseAtTheSectionOfEachWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("heading");
    QTest::newRow("main window") << ""
                                 << "Form1"
                                 << "Quick start";
    QTest::newRow("profile chooser") << "Command10"
                                     << "Form2"
                                     << "3. Load profiles";
    QTest::newRow("entry window") << "Command11"
                                  << "Form3"
                                  << "6. Putting the payload into aircraft.cfg";
    QTest::newRow("load sheet") << "Command12"
                                << "Form4"
                                << "8. The load sheet: the payload over the aircraft's own "
                                   "stations";
  }

  void f1OpensHowToUseAtTheSectionOfEachWindow() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, heading);
    QWidget* shown = button.isEmpty() ? form_.get() : Open(qPrintable(button), qPrintable(window));
    QVERIFY(shown);
    QCOMPARE(HelpAfterF1(*shown), heading);
    QWidget* help = OpenWindow("frmHelp");
    QCOMPARE(help->windowTitle(), QStringLiteral("How To Use"));
    // Esc closes it again.
    QPointer<QWidget> open = help;
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(open.isNull());
  }

  void f1InTheStationsFromTheFileWindowOpensItsSection() {
    StationsBlockWindow block;
    block.ShowBlock("Station1=station_load.1 = 0, 1.0, 0.0, 0.0 | Coach 12\r\n");
    block.show();
    QVERIFY(QTest::qWaitForWindowExposed(&block));
    QCOMPARE(HelpAfterF1(block), QStringLiteral("9. Stations from the aircraft's file"));
  }

  void everySectionNamedForAWindowIsInTheShippedFile() {
    QFile file(directory_.Path() + QStringLiteral("/How To Use.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    for (const std::string_view section : {kHelpQuickStart, kHelpLoadProfiles, kHelpEntryLine,
                                           kHelpLoadSheet, kHelpStationsFromFile}) {
      QVERIFY2(HeadingLine(text, section).has_value(), std::string(section).c_str());
    }
  }

  void theAboutBoxNamesTheLicence() {
    QCOMPARE(HelpAfterF1(*form_), QStringLiteral("Quick start"));
    QWidget* help = OpenWindow("frmHelp");
    dialogs_->Forget();
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("cmdAbout")), Qt::LeftButton);
    QCOMPARE(dialogs_->Messages().size(), std::size_t{1});
    const MessageBoxRequest& about = dialogs_->Messages()[0];
    QCOMPARE(about.title, std::string("About Balvestra"));
    QCOMPARE(about.text, AboutText());
    for (const char* said :
         {"Balvestra 1.0.0", "Copyright (c) Balvestra developers", "MIT licence", "LICENSE"}) {
      QVERIFY2(about.text.find(said) != std::string::npos, said);
    }
  }

  void aMissingHowToUseIsToldNotShown() {
    QVERIFY(QFile::remove(directory_.Path() + QStringLiteral("/How To Use.txt")));
    dialogs_->Forget();
    QCOMPARE(HelpAfterF1(*form_), QStringLiteral("(no help window)"));
    QCOMPARE(dialogs_->Messages().size(), std::size_t{1});
    QVERIFY(dialogs_->Messages()[0].text.starts_with("How To Use.txt cannot be read from "));
  }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::WindowKeysTest)
#include "WindowKeysTest.moc"
