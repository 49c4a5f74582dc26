#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include "loadsheet/SheetNumbers.h"

namespace balvestra {

// The user's Balvestra settings (Qt's settings in ini form, organization and
// program "Balvestra"): the one file every remembered choice is kept in.
QSettings UserSettings();

// The one kg/lbs switch of the program's windows, remembered between runs in
// the user's own settings (Qt's settings in ini form: on Linux
// $XDG_CONFIG_HOME/Balvestra/Balvestra.ini, on Windows
// %APPDATA%\Balvestra\Balvestra.ini; never beside the program). The file is
// read once, and written only when the user changes the unit. balvestra-cli
// never reads it: its units come from --units alone, so that a script's
// output never depends on what was clicked in a window.
class UnitSetting final : public QObject {
  Q_OBJECT

 public:
  // The program's one switch.
  static UnitSetting& Shared();

  WeightUnit Unit() const { return unit_; }
  // Stores the unit when it differs from the one in force, and tells every
  // window through changed().
  void SetUnit(WeightUnit unit);
  // Reads the stored unit again (after the settings folder was moved, as the
  // tests do); pounds where none is stored.
  void Reread();

  // The settings file, where it is or would be.
  static QString FilePath();

 signals:
  void changed(WeightUnit unit);

 private:
  UnitSetting();

  WeightUnit unit_ = WeightUnit::Pounds;
};

}  // namespace balvestra
