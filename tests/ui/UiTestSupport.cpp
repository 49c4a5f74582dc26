#include "UiTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "ui/UnitSetting.h"

namespace balvestra::testing {

const char* const kThreeAircraft =
    "[Misc]\n"
    "NumOfAircraft=3\n"
    "[1]\n"
    "Name=Test Jet 150\n"
    "First=12\n"
    "Business=30\n"
    "Coach=108\n"
    "[2]\n"
    "Name=Small Hopper\n"
    "First=2\n"
    "Business=4\n"
    "Coach=10\n"
    "[3]\n"
    "Name=First Only\n"
    "First=3\n"
    "Business=0\n"
    "Coach=0\n";

ScriptedDialogs::ScriptedDialogs() {
  QtMessageBox::SetTestAnswer([this](const MessageBoxRequest& request) {
    messages_.push_back(request);
    if (look_) look_(request);
    if (!messageAnswers_.empty()) {
      const MessageAnswer answer = messageAnswers_.front();
      messageAnswers_.pop_front();
      return answer;
    }
    return DefaultAnswer(request.buttons);
  });
  QtInputBox::SetTestAnswer([this](const InputBoxRequest& request) {
    inputs_.push_back(request);
    if (inputAnswers_.empty()) return std::string();
    std::string answer = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    return answer;
  });
}

ScriptedDialogs::~ScriptedDialogs() {
  QtMessageBox::SetTestAnswer(nullptr);
  QtInputBox::SetTestAnswer(nullptr);
}

ProgramDirectory::ProgramDirectory(const char* configContents) {
  if (!configContents) return;
  QFile file(dir_.filePath(QStringLiteral("Configs.ini")));
  if (file.open(QIODevice::WriteOnly)) file.write(configContents);
}

std::unique_ptr<MainWindow> ShowMainWindow(const ProgramDirectory& directory,
                                           IRandomSource& random) {
  auto form = std::make_unique<MainWindow>(directory.Path(), random);
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
  return form;
}

QString UseFreshSettings() {
  static QTemporaryDir folder;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  QFile::remove(UnitSetting::FilePath());
  UnitSetting::Shared().Reread();
  UnitSetting::Shared().SetUnit(WeightUnit::Pounds);
  return UnitSetting::FilePath();
}

void CopyHowToUse(const QString& folder) {
  const QString target = QDir(folder).filePath(QStringLiteral("How To Use.txt"));
  QFile::remove(target);
  QVERIFY(QFile::copy(QStringLiteral(BALVESTRA_HOW_TO_USE), target));
}

void MainWindowFixture::init() {
  UseFreshSettings();
  dialogs_ = std::make_unique<ScriptedDialogs>();
  form_ = ShowMainWindow(directory_, random_);
  QVERIFY(form_);
  Prepare();
}

void MainWindowFixture::cleanup() {
  form_.reset();
  dialogs_.reset();
}

QWidget* OpenWindow(const char* objectName) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == QLatin1String(objectName)) return window;
  }
  return nullptr;
}

void PickEntry(QComboBox& combo, int index) {
  combo.setCurrentIndex(index);
  emit combo.activated(index);
}

}  // namespace balvestra::testing
