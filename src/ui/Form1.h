#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "config/Catalogue.h"
#include "config/IniReader.h"
#include "core/Form1Controls.h"
#include "core/LoadState.h"
#include "generation/RandomSource.h"
#include "ui/Form1Widgets.h"
#include "ui/QtDialogs.h"

namespace balvestra {

class Form2;
class Form3;

// The main window. It owns the load state, reads Configs.ini from the
// program's directory, routes every control's event to the procedure that
// handles it and opens the profile chooser and the entry window.
class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // `programDirectory` is where Configs.ini is looked for. The aircraft list
  // is filled here, before the window is first shown.
  explicit Form1(const QString& programDirectory, QWidget* parent = nullptr);
  ~Form1() override;

  // True once the program was ended (confirmed exit, or a configuration value
  // that could not be read); from then on no handler runs.
  bool ProgramEnded() const { return program_.Ended(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  void ConnectCommand(int number, void (Form1::*handler)());
  void SetFocusOrder();

  void ChooseAircraftClicked();
  void GenerateClicked();
  void PassengerInfoClicked();
  void RebuildListClicked();
  void AddSelectedClicked();
  void SumSublistsClicked();
  void ShowFirstClicked();
  void ShowBusinessClicked();
  void ShowCoachClicked();
  void ExitClicked();
  void ShowForm2();
  void ShowForm3();
  void ProfileHandOver();

  LoadState state_;
  IniReader reader_;
  Mt64RandomSource random_;
  QtMessageBox messages_;
  QtInputBox input_;
  QtProgram program_;
  ConfigContext config_;
  Form1Widgets widgets_;
  Form1Controls controls_;
  QPointer<Form2> form2_;
  QPointer<Form3> form3_;
};

}  // namespace balvestra
