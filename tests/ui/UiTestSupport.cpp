#include "UiTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <map>
#include <string>

#include "PlanFixture.h"
#include "app/Session.h"
#include "loadsheet/StationPlan.h"
#include "ui/UnitSetting.h"

namespace balvestra::testsupport {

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
  auto form = std::make_unique<MainWindow>(directory.Path(), random, SystemFileSystem());
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
  return form;
}

namespace {

// Section keys of "Wide Body": 120 Coach seats over ten cabins, two holds.
std::map<std::string, std::string, std::less<>> WideBodyKeys() {
  std::map<std::string, std::string, std::less<>> keys;
  for (int i = 1; i <= 10; ++i) {
    keys["Station" + std::to_string(i)] =
        "station_load." + std::to_string(i) + " = 0, " + std::to_string(30 - 5 * i) +
        ".0, 0.0, 2.0, Economy cabin row block " + std::to_string(i) + ", 0 | Coach 12 max 100";
  }
  keys["Station11"] =
      "station_load.11 = 0, 20.0, 0.0, -3.0, Forward cargo compartment, 0 | "
      "Baggage 40 max 100";
  keys["Station12"] =
      "station_load.12 = 0, -25.0, 0.0, -3.0, Aft cargo compartment and bulk, "
      "0 | Baggage 60 max 100";
  keys["EmptyWeight"] = "93000";
  keys["EmptyArm"] = "-1.0";
  keys["MAC"] = "13.9, 2.0";
  keys["CGLimits"] = "15, 40";
  keys["MaxPayload"] = "1000";
  keys["MaxZFW"] = "94000";
  return keys;
}

}  // namespace

LoadSheet WideSheet() {
  const auto keys = WideBodyKeys();
  const PlanReading reading = ReadStationPlan("Wide Body", {0, 0, 120}, LookupIn(keys));
  // The longest "Profile:" the sheet shows.
  SheetLoad load{kTypedCountProfile, {}, "station_load.0=888888.000, 0.000, 0.000, 0.000"};
  for (int i = 0; i < 120; ++i) load.passengers.push_back({SeatClass::Coach, 229, 49, 104});
  Mt64RandomSource seatDraws([] { return SeatDrawSeed(5); });
  return ComputeLoadSheet(reading, load, seatDraws);
}

std::string WideBodyConfig() {
  std::string text =
      "[Misc]\nNumOfAircraft=1\n[1]\nName=Wide Body\nFirst=0\nBusiness=0\nCoach=120\n";
  for (const auto& [key, value] : WideBodyKeys()) text += key + "=" + value + "\n";
  return text;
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

void ChooseProfile(QWidget& form, const QString& caption) {
  QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
  QWidget* chooser = OpenWindow("Form2");
  if (!chooser) qFatal("the profile chooser did not open");
  for (QPushButton* button : chooser->findChildren<QPushButton*>()) {
    if (button->text() == caption) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  qFatal("the profile chooser has no button %s", qPrintable(caption));
}

}  // namespace balvestra::testsupport
