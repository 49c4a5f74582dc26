#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "config/ConfigLookup.h"
#include "generation/GenerationRun.h"
#include "generation/Manifest.h"
#include "tools/EntryLine.h"
#include "tools/HelpSections.h"
#include "tools/PassengerInfo.h"
#include "tools/Sublists.h"
#include "tools/WeightConverter.h"
#include "ui/EntryWindow.h"
#include "ui/HelpWindow.h"
#include "ui/LoadSheetWindow.h"
#include "ui/Placement.h"
#include "ui/ProfileChooser.h"
#include "ui/UiFont.h"
#include "ui/PaxWeightsSetting.h"
#include "ui/UnitSetting.h"

namespace balvestra {
namespace {

// In the system's own form: UTF-16 on Windows, the local 8-bit form elsewhere.
std::filesystem::path LocalPath(const QString& path) { return QDir(path).filesystemAbsolutePath(); }

}  // namespace

MainWindow::MainWindow(const QString& programDirectory, IRandomSource& random, FileSystem& files,
                       QWidget* parent)
    : QWidget(parent),
      files_(files),
      session_(files, ConfigFilePath(LocalPath(programDirectory))),
      random_(random),
      messages_(this),
      input_(this),
      widgets_(*this),
      presenter_(widgets_, messages_, program_) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Balvestra  ---  v1.0"));
  setFont(UiFont(9));
  resize(TwipsSize(11310, 7635));
  CentreOnScreen(*this);

  ConnectHandlers();
  SetFocusOrder();
  SetHelpFolder(programDirectory);
  InstallHelpKey(*this, kHelpQuickStart);

  // The one kg/lbs switch of the program; pounds show as they always did.
  if (UnitSetting::Shared().Unit() != WeightUnit::Pounds) {
    presenter_.ShowTotalsIn(UnitSetting::Shared().Unit(), std::nullopt);
  }
  connect(&UnitSetting::Shared(), &UnitSetting::changed, this,
          [this](WeightUnit unit) { presenter_.ShowTotalsIn(unit, session_.Totals()); });
  // A choice of passenger weights in the Load Sheet weighs the last load anew.
  session_.SetPassengerWeights(PaxWeightsSetting::Shared().Weights());
  connect(&PaxWeightsSetting::Shared(), &PaxWeightsSetting::changed, this,
          [this](PassengerWeights weights) {
            if (const std::optional<GeneratedLoad> load = session_.Reweigh(weights)) {
              ShowGenerated(*load);
            }
          });

  // The load event: the aircraft list is filled before the window shows.
  presenter_.ShowListing(session_.ListAircraft());
}

MainWindow::~MainWindow() {
  // The entry window and the load sheet have no parent (each has a task-bar
  // entry of its own); they go with the main window.
  delete entryWindow_.data();
  delete loadSheet_.data();
  CloseHelp();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box closes at once, without the exit question; the chooser goes
  // with the main window, so no profile can be chosen afterwards. So do the
  // windows of their own, the load sheet among them: with the last window
  // closed the program ends.
  for (QWidget* window :
       std::initializer_list<QWidget*>{chooser_.data(), entryWindow_.data(), loadSheet_.data()}) {
    if (window) window->close();
  }
  CloseHelp();
  event->accept();
}

void MainWindow::ConnectButton(WrappingButton& button, void (MainWindow::*handler)()) {
  connect(&button, &QPushButton::clicked, this, [this, handler] {
    if (!program_.Ended()) (this->*handler)();
  });
}

void MainWindow::ConnectHandlers() {
  ConnectButton(*widgets_.generateButton, &MainWindow::GenerateClicked);
  ConnectButton(*widgets_.passengerInfoButton, &MainWindow::PassengerInfoClicked);
  ConnectButton(*widgets_.rebuildListButton, &MainWindow::RebuildListClicked);
  ConnectButton(*widgets_.addSelectedButton, &MainWindow::AddSelectedClicked);
  ConnectButton(*widgets_.addListUpButton, &MainWindow::SumSublistsClicked);
  const std::pair<WrappingButton*, SeatClass> classButtons[] = {
      {widgets_.firstClassButton, SeatClass::First},
      {widgets_.businessClassButton, SeatClass::Business},
      {widgets_.coachButton, SeatClass::Coach}};
  for (const auto& [button, code] : classButtons) {
    connect(button, &QPushButton::clicked, this, [this, code = code] {
      if (!program_.Ended()) ShowClassClicked(code);
    });
  }
  ConnectButton(*widgets_.exitButton, &MainWindow::ExitClicked);
  ConnectButton(*widgets_.loadConfigButton, &MainWindow::ShowProfileChooser);
  ConnectButton(*widgets_.entryLineButton, &MainWindow::ShowEntryWindow);
  ConnectButton(*widgets_.loadSheetButton, &MainWindow::ShowLoadSheet);

  connect(widgets_.aircraftChoice, &QtComboBox::entryPicked, this, [this] {
    if (!program_.Ended()) ChooseAircraftClicked();
  });

  const std::pair<QtLabel*, TotalKind> totals[] = {
      {widgets_.passengerWeightLabel, TotalKind::PassengerWeight},
      {widgets_.carryOnWeightLabel, TotalKind::CarryOn},
      {widgets_.baggageWeightLabel, TotalKind::Baggage},
      {widgets_.cabinPayloadLabel, TotalKind::CabinPayload},
      {widgets_.totalPayloadLabel, TotalKind::TotalPayload},
  };
  for (const auto& [label, kind] : totals) {
    connect(label, &QtLabel::clicked, this, [this, kind = kind] {
      if (!program_.Ended()) {
        messages_.Show(ConverterText(session_.State(), kind), kWeightConverterTitle,
                       MessageButtons::Ok);
      }
    });
  }

  widgets_.sublistNumberList->SetSelectionChangedHandler([this] {
    if (!program_.Ended()) presenter_.AlignSelections();
  });
}

void MainWindow::SetFocusOrder() {
  QWidget* const order[] = {
      widgets_.maxPassengersField, widgets_.generateButton,     widgets_.passengerCountField,
      widgets_.aircraftChoice,     widgets_.passengerList,      widgets_.passengerInfoButton,
      widgets_.rebuildListButton,  widgets_.sublistNumberList,  widgets_.sublistWeightList,
      widgets_.sublistCarryOnList, widgets_.sublistBaggageList, widgets_.addSelectedButton,
      widgets_.addListUpButton,    widgets_.firstClassButton,   widgets_.businessClassButton,
      widgets_.coachButton,        widgets_.exitButton,         widgets_.loadConfigButton,
      widgets_.entryLineButton,    widgets_.loadSheetButton,
  };
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  widgets_.generateButton->setFocus();
}

void MainWindow::ChooseAircraftClicked() {
  presenter_.ShowChoice(session_.ChooseAircraft(widgets_.aircraftChoice->Text()));
}

void MainWindow::GenerateClicked() {
  // A source of their own for the sheet's seat draws: they never touch the
  // load's draws.
  ShowGenerated(
      session_.Generate(widgets_.passengerCountField->Text(), widgets_.maxPassengersField->Text(),
                        widgets_.aircraftChoice->Text(), random_, SeatDrawSeed(ClockSeed())));
}

void MainWindow::ShowGenerated(const GeneratedLoad& generated) {
  if (!generated.weightsMessage.empty()) {
    messages_.Show(generated.weightsMessage, "Balvestra", MessageButtons::Ok, MessageIcon::None);
  }
  presenter_.ShowRun(generated);
  if (generated.run.outcome != RunOutcome::Placed) return;
  if (UnitSetting::Shared().Unit() != WeightUnit::Pounds) {
    presenter_.ShowTotalsIn(UnitSetting::Shared().Unit(), session_.Totals());
  }
  if (program_.Ended()) return;
  RefreshSheet();
  if (loadSheet_) loadSheet_->SetAircraftFile(session_.SheetFileContext());
}

void MainWindow::RefreshSheet() {
  if (!loadSheet_) return;
  loadSheet_->ShowFlight(session_.Flight());
  loadSheet_->ShowSheet(session_.CurrentSheet());
}

void MainWindow::PassengerInfoClicked() { PassengerInfo(session_.State(), input_, messages_); }

void MainWindow::RebuildListClicked() { presenter_.ShowManifest(RebuildList(session_.State())); }

void MainWindow::AddSelectedClicked() {
  if (const auto row = AddSelected(session_.State(), widgets_.passengerList->SelectedIndex())) {
    presenter_.AppendSublistRow(*row);
  }
}

void MainWindow::SumSublistsClicked() { presenter_.SumSublists(); }

void MainWindow::ShowClassClicked(SeatClass code) {
  const auto rows = ShowClass(session_.State(), code);
  if (!rows) return;
  presenter_.FillSublists(*rows);
  presenter_.SumSublists();
}

void MainWindow::ExitClicked() {
  const MessageAnswer answer = messages_.Show("Do you really want to exit?", "Exit",
                                              MessageButtons::YesNo, MessageIcon::Question);
  if (answer == MessageAnswer::Yes) program_.End();
}

void MainWindow::ShowProfileChooser() {
  if (!chooser_) {
    chooser_ = new ProfileChooser(*this, random_);
    connect(chooser_, &ProfileChooser::chosen, this, [this](LoadProfile profile) {
      if (!program_.Ended()) ProfileChosen(profile);
    });
  }
  chooser_->show();
  chooser_->raise();
  chooser_->activateWindow();
}

void MainWindow::ShowEntryWindow() {
  if (!entryWindow_) entryWindow_ = new EntryWindow();
  entryWindow_->ShowEntryLine(EntryLine(session_.State()));
  entryWindow_->show();
  entryWindow_->raise();
  entryWindow_->activateWindow();
}

void MainWindow::FuelChanged(std::optional<double> fuel, std::optional<double> trip) {
  session_.SetFuel(fuel, trip);
  RefreshSheet();
}

void MainWindow::BoardFlightPlan(const FlightPlan& plan) {
  const Result<FlightPlanBoarding> boarding =
      session_.BoardFlightPlan(plan, widgets_.aircraftChoice->Text());
  if (!boarding) {
    messages_.Show(boarding.message(), "Balvestra", MessageButtons::Ok, MessageIcon::None);
    return;
  }
  if (!boarding->warning.empty()) {
    messages_.Show(boarding->warning, "Balvestra", MessageButtons::Ok, MessageIcon::None);
  }
  if (loadSheet_) {
    loadSheet_->ShowFuel(session_.Fuel(), session_.TripFuel());
    loadSheet_->ShowCargo(session_.Cargo());
  }
  widgets_.passengerCountField->SetText(boarding->typedCount);
  GenerateClicked();
}

void MainWindow::ShowLoadSheet() {
  const bool opening = !loadSheet_;
  if (opening) {
    loadSheet_ = new LoadSheetWindow(files_);
    loadSheet_->onFuelChanged = [this](std::optional<double> fuel, std::optional<double> trip) {
      FuelChanged(fuel, trip);
    };
    loadSheet_->onFlightPlan = [this](const FlightPlan& plan) { BoardFlightPlan(plan); };
    loadSheet_->ShowFuel(session_.Fuel(), session_.TripFuel());
    loadSheet_->UseSimulator(NetworkSimulatorSender(), SettingsChoiceStore());
    loadSheet_->SetCargoHandler([this](double pounds) {
      session_.SetCargo(pounds);
      RefreshSheet();
    });
  }
  loadSheet_->ShowSheet(session_.CurrentSheet());
  loadSheet_->SetAircraftFile(session_.SheetFileContext());
  // Beside the main window rather than over it, whose runs it follows.
  if (opening) PlaceBeside(*loadSheet_, *this);
  loadSheet_->show();
  loadSheet_->raise();
  loadSheet_->activateWindow();
}

void MainWindow::ProfileChosen(LoadProfile profile) {
  session_.ChooseProfile(profile);
  GenerateClicked();
}

}  // namespace balvestra
