#include "ui/UnitSetting.h"

#include <QSettings>

namespace balvestra {
namespace {

const QString kUnitKey = QStringLiteral("weightUnit");

QSettings Store() { return UserSettings(); }

}  // namespace

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Balvestra"),
                   QStringLiteral("Balvestra"));
}

UnitSetting& UnitSetting::Shared() {
  static UnitSetting setting;
  return setting;
}

UnitSetting::UnitSetting() { Reread(); }

void UnitSetting::Reread() {
  const QSettings store = Store();
  unit_ = store.value(kUnitKey).toString() == QStringLiteral("kg") ? WeightUnit::Kilograms
                                                                   : WeightUnit::Pounds;
}

void UnitSetting::SetUnit(WeightUnit unit) {
  if (unit == unit_) return;
  unit_ = unit;
  {
    QSettings store = Store();
    store.setValue(kUnitKey,
                   unit == WeightUnit::Kilograms ? QStringLiteral("kg") : QStringLiteral("lbs"));
  }
  emit changed(unit);
}

QString UnitSetting::FilePath() { return Store().fileName(); }

}  // namespace balvestra
