#pragma once

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generation/RandomSource.h"
#include "loadsheet/LoadSheet.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"

namespace balvestra::testsupport {

// Answers every message and input box while it lives, in place of a dialog,
// and records what each box was asked to show. Message boxes take the next
// scripted answer or their first button; input boxes the next scripted text
// or "" (cancel).
class ScriptedDialogs {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs();
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void AnswerNextMessage(MessageAnswer answer) { messageAnswers_.push_back(answer); }
  // Runs while each message box is up, to see what the windows show behind it.
  void WhileEachMessageIsUp(std::function<void(const MessageBoxRequest&)> look) {
    look_ = std::move(look);
  }
  void AnswerNextInput(std::string text) { inputAnswers_.push_back(std::move(text)); }

  const std::vector<MessageBoxRequest>& Messages() const { return messages_; }
  const std::vector<InputBoxRequest>& Inputs() const { return inputs_; }
  void Forget() {
    messages_.clear();
    inputs_.clear();
  }

 private:
  std::vector<MessageBoxRequest> messages_;
  std::vector<InputBoxRequest> inputs_;
  std::deque<MessageAnswer> messageAnswers_;
  std::deque<std::string> inputAnswers_;
  std::function<void(const MessageBoxRequest&)> look_;
};

// Three aircraft: "Test Jet 150" (12/30/108 seats), "Small Hopper" (2/4/10)
// and "First Only" (3/0/0).
extern const char* const kThreeAircraft;

// A program directory in a fresh temporary folder, holding a Configs.ini
// with the given contents (none at all for nullptr).
class ProgramDirectory {
 public:
  explicit ProgramDirectory(const char* configContents);
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// The main window on that program directory, shown and exposed; nullptr when
// the window never became exposed.
std::unique_ptr<MainWindow> ShowMainWindow(const ProgramDirectory& directory,
                                           IRandomSource& random);

// A Qt Test class whose every test starts on a freshly opened main window on
// its own program directory, with every dialog scripted, and ends with it
// closed. Loads are drawn from the clock, as the program draws them.
class MainWindowFixture : public QObject {
  Q_OBJECT

 protected:
  explicit MainWindowFixture(const char* configContents = kThreeAircraft)
      : directory_(configContents) {}
  // Runs after the window opened, before each test.
  virtual void Prepare() {}

  ProgramDirectory directory_;
  Mt64RandomSource random_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<MainWindow> form_;

 private slots:
  void init();
  void cleanup();
};

// Points the program's settings (the kg/lbs switch) at a fresh folder of
// this process, pounds stored, so that no test reads or writes the user's own;
// returns the settings file.
QString UseFreshSettings();

// A load sheet as large as windows meet: ten cabin stations and two holds
// with long names, every figure over its limit, 120 passengers, the longest
// profile line.
LoadSheet WideSheet();

// A Configs.ini holding the aircraft of WideSheet, "Wide Body", with its plan.
std::string WideBodyConfig();

// Copies the shipped How To Use.txt into `folder`.
void CopyHowToUse(const QString& folder);

// The visible top-level window with that object name, or nullptr.
QWidget* OpenWindow(const char* objectName);

// What a user does to pick entry `index` of a combo box from its list.
void PickEntry(QComboBox& combo, int index);

// What a user does to choose a profile: "Load Profile" (Command10) on the
// main window `form`, then the chooser's button captioned `caption`
// ("Random", ..., "? ? ?"). The chooser closes and the main window makes its
// load at once.
void ChooseProfile(QWidget& form, const QString& caption);

}  // namespace balvestra::testsupport
