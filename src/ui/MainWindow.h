#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/Session.h"
#include "core/LoadState.h"
#include "flightplan/FlightPlan.h"
#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"
#include "ui/MainWindowPresenter.h"
#include "ui/MainWindowWidgets.h"
#include "ui/QtDialogs.h"

namespace balvestra {

class ProfileChooser;
class EntryWindow;
class LoadSheetWindow;

// The main window ("Form1"). It owns the session (app/Session: the load
// state, Configs.ini from the program's directory, the load kept for the
// sheet), hands every control's event to the operation that handles it and
// shows the result, and opens the profile chooser, the entry window and the
// load sheet.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  // `programDirectory` is where Configs.ini is looked for; `random` draws the
  // loads and the chooser's random pick; `files` reads Configs.ini and is
  // what the load sheet's file buttons go through. The aircraft list is
  // filled here, before the window is first shown.
  MainWindow(const QString& programDirectory, IRandomSource& random, FileSystem& files,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // True once the program was ended (confirmed exit, or a configuration value
  // that could not be read); from then on no handler runs.
  bool ProgramEnded() const { return program_.Ended(); }
  // What the program exits with once ended: 0 for a confirmed exit, 1 when
  // Configs.ini could not be read.
  int ExitStatus() const { return program_.ExitStatus(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  void ConnectButton(WrappingButton& button, void (MainWindow::*handler)());
  void SetFocusOrder();

  void ChooseAircraftClicked();
  void GenerateClicked();
  void PassengerInfoClicked();
  void RebuildListClicked();
  void AddSelectedClicked();
  void SumSublistsClicked();
  void ShowClassClicked(SeatClass code);
  void ExitClicked();
  void ShowProfileChooser();
  void ShowEntryWindow();
  void ShowLoadSheet();
  // From the profile chooser: the run with that profile.
  void ProfileChosen(LoadProfile profile);
  // From the load sheet's fuel fields: the sheet again with them.
  void FuelChanged(std::optional<double> fuel, std::optional<double> trip);
  // From the load sheet's "Open flight plan...": boards its passengers as a
  // typed count would, with its take-off and trip fuel.
  void BoardFlightPlan(const FlightPlan& plan);

  // The sheet window, when open, shows the session's sheet again.
  void RefreshSheet();

  FileSystem& files_;
  Session session_;
  IRandomSource& random_;
  QtMessageBox messages_;
  QtInputBox input_;
  QtProgram program_;
  MainWindowWidgets widgets_;
  MainWindowPresenter presenter_;
  QPointer<ProfileChooser> chooser_;
  QPointer<EntryWindow> entryWindow_;
  QPointer<LoadSheetWindow> loadSheet_;
};

}  // namespace balvestra
