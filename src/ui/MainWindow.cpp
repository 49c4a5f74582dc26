#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "config/Catalogue.h"
#include "config/ConfigLookup.h"
#include "core/Conversions.h"
#include "flightplan/PlanAircraft.h"
#include "generation/GenerationRun.h"
#include "generation/LoadProfile.h"
#include "generation/Manifest.h"
#include "generation/SeatAssignment.h"
#include "loadsheet/LoadOfState.h"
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
#include "ui/UnitSetting.h"

namespace balvestra {
namespace {

// In the system's own form: UTF-16 on Windows, the local 8-bit form elsewhere.
std::filesystem::path LocalPath(const QString& path) { return QDir(path).filesystemAbsolutePath(); }

AircraftFileContext FileContextOf(IniReader& reader, const std::string& section,
                                  const LoadState& state) {
  AircraftFileContext context;
  context.seats = WholeSeatCounts(state);
  // The path as written, UTF-8, whole (no 50-character cut); a relative one
  // is taken from the folder of Configs.ini, not from wherever the program
  // was started.
  if (const std::optional<std::string> file = reader.Find(section, "AircraftFile")) {
    std::filesystem::path path(std::u8string(file->begin(), file->end()));
    if (!path.empty() && path.is_relative()) path = reader.Path().parent_path() / path;
    context.aircraftFile = std::move(path);
  }
  return context;
}

}  // namespace

MainWindow::MainWindow(const QString& programDirectory, IRandomSource& random, QWidget* parent)
    : QWidget(parent),
      reader_(ConfigFilePath(LocalPath(programDirectory))),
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
          [this](WeightUnit unit) { presenter_.ShowTotalsIn(unit, shownTotals_); });

  // The load event: the aircraft list is filled before the window shows.
  presenter_.ShowListing(ListAircraft(reader_));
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
  // with the main window, so no hand-over can arrive afterwards. So do the
  // windows of their own, the load sheet among them: with the last window
  // closed the program ends.
  widgets_.profileHandOverTimer->SetEnabled(false);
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
  const std::pair<WrappingButton*, ClassCode> classButtons[] = {
      {widgets_.firstClassButton, ClassCode::First},
      {widgets_.businessClassButton, ClassCode::Business},
      {widgets_.coachButton, ClassCode::Coach}};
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
        messages_.Show(ConverterText(state_, kind), kWeightConverterTitle, MessageButtons::Ok);
      }
    });
  }

  widgets_.sublistNumberList->SetSelectionChangedHandler([this] {
    if (!program_.Ended()) presenter_.AlignSelections();
  });
  widgets_.profileHandOverTimer->SetTickHandler([this] {
    if (!program_.Ended()) ProfileHandOver();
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
  AircraftChoice choice = ChooseAircraft(state_, reader_, widgets_.aircraftChoice->Text());
  // The plan is read with the seats, so an edit shows at the next choice.
  const bool matched = choice.outcome == ChooseOutcome::Matched;
  plan_ = matched ? ReadAircraftPlan(reader_, choice.section, choice.name, state_) : PlanReading{};
  fileContext_ = matched ? FileContextOf(reader_, choice.section, state_) : AircraftFileContext{};
  // One message for the whole plan, however many faults it has.
  if (const std::string problems = PlanProblemsText(plan_); !problems.empty()) {
    choice.messages.push_back(problems);
  }
  presenter_.ShowChoice(choice);
}

void MainWindow::GenerateClicked() {
  const GenerationRequest request{
      widgets_.passengerCountField->Text(), widgets_.maxPassengersField->Text(),
      widgets_.profileLabel->Caption(), widgets_.aircraftChoice->Text()};
  const GenerationResult run = Generate(state_, request, random_);
  presenter_.ShowRun(run);
  if (run.outcome == RunOutcome::Placed) {
    shownTotals_ = TotalsOf(state_);
    if (UnitSetting::Shared().Unit() != WeightUnit::Pounds) {
      presenter_.ShowTotalsIn(UnitSetting::Shared().Unit(), shownTotals_);
    }
  }
  if (run.outcome == RunOutcome::Placed && !program_.Ended()) KeepForSheet(run.manifest.size());
}

void MainWindow::KeepForSheet(std::size_t passengers) {
  sheetLoad_ = SheetLoadOf(state_, passengers, widgets_.profileLabel->Caption(), EntryLine(state_));
  sheetLoad_->fuel = fuel_;
  sheetLoad_->tripFuel = tripFuel_;
  sheetPlan_ = plan_;
  sheetFileContext_ = fileContext_;
  // A source of their own: the seat draws never touch the load's draws.
  seatSeed_ = SeatDrawSeed(ClockSeed());
  if (loadSheet_) {
    loadSheet_->ShowSheet(CurrentSheet());
    loadSheet_->SetAircraftFile(sheetFileContext_);
  }
}

LoadSheet MainWindow::CurrentSheet() const {
  Mt64RandomSource seatDraws([seed = seatSeed_] { return seed; });
  if (sheetLoad_) {
    SheetLoad load = *sheetLoad_;
    load.cargo = cargo_;
    return ComputeLoadSheet(sheetPlan_, load, seatDraws);
  }
  PlanReading plan = plan_;
  if (plan.aircraft.empty()) plan.aircraft = state_.AircraftName;
  return ComputeLoadSheet(plan, SheetLoad{"", {}, EntryLine(state_), cargo_}, seatDraws);
}

void MainWindow::PassengerInfoClicked() { PassengerInfo(state_, input_, messages_); }

void MainWindow::RebuildListClicked() { presenter_.ShowManifest(RebuildList(state_)); }

void MainWindow::AddSelectedClicked() {
  if (const auto row = AddSelected(state_, widgets_.passengerList->SelectedIndex())) {
    presenter_.AppendSublistRow(*row);
  }
}

void MainWindow::SumSublistsClicked() { presenter_.SumSublists(); }

void MainWindow::ShowClassClicked(ClassCode code) {
  const auto rows = ShowClass(state_, code);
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
  if (!chooser_)
    chooser_ =
        new ProfileChooser(*this, *widgets_.profileLabel, *widgets_.profileHandOverTimer, random_);
  chooser_->show();
  chooser_->raise();
  chooser_->activateWindow();
}

void MainWindow::ShowEntryWindow() {
  if (!entryWindow_) entryWindow_ = new EntryWindow();
  entryWindow_->ShowEntryLine(EntryLine(state_));
  entryWindow_->show();
  entryWindow_->raise();
  entryWindow_->activateWindow();
}

void MainWindow::FuelChanged(std::optional<double> fuel, std::optional<double> trip) {
  fuel_ = fuel;
  tripFuel_ = trip;
  if (sheetLoad_) {
    sheetLoad_->fuel = fuel;
    sheetLoad_->tripFuel = trip;
  }
  if (loadSheet_) loadSheet_->ShowSheet(CurrentSheet());
}

void MainWindow::BoardFlightPlan(const FlightPlan& plan) {
  const double seats = SeatsOf(state_, ClassCode::First) + SeatsOf(state_, ClassCode::Business) +
                       SeatsOf(state_, ClassCode::Coach);
  const std::string aircraft = widgets_.aircraftChoice->Text();
  if (plan.passengers > seats) {
    messages_.Show("The flight plan is for " + std::to_string(plan.passengers) +
                       " passengers, but " + aircraft + " has " + PlainText(seats) + " seats.",
                   "Balvestra", MessageButtons::Ok, MessageIcon::None);
    return;
  }
  if (!PlanAircraftMayMatch(plan, aircraft)) {
    messages_.Show("The flight plan is for " + plan.aircraftType +
                       (plan.aircraftName.empty() ? "" : " (" + plan.aircraftName + ")") +
                       ", which does not look like " + aircraft +
                       ". The load is made all the same.",
                   "Balvestra", MessageButtons::Ok, MessageIcon::None);
  }
  fuel_ = plan.takeoffFuel;
  tripFuel_ = plan.TripFuel();
  cargo_ = plan.cargo;
  if (loadSheet_) {
    loadSheet_->ShowFuel(fuel_, tripFuel_);
    loadSheet_->ShowCargo(cargo_);
  }
  widgets_.passengerCountField->SetText(std::to_string(plan.passengers));
  GenerateClicked();
}

void MainWindow::ShowLoadSheet() {
  const bool opening = !loadSheet_;
  if (opening) {
    loadSheet_ = new LoadSheetWindow();
    loadSheet_->onFuelChanged = [this](std::optional<double> fuel, std::optional<double> trip) {
      FuelChanged(fuel, trip);
    };
    loadSheet_->onFlightPlan = [this](const FlightPlan& plan) { BoardFlightPlan(plan); };
    loadSheet_->ShowFuel(fuel_, tripFuel_);
    loadSheet_->UseSimulator(NetworkSimulatorSender(), SettingsChoiceStore());
    loadSheet_->SetCargoHandler([this](double pounds) {
      cargo_ = pounds;
      if (loadSheet_) loadSheet_->ShowSheet(CurrentSheet());
    });
  }
  loadSheet_->ShowSheet(CurrentSheet());
  loadSheet_->SetAircraftFile(sheetLoad_ ? sheetFileContext_ : fileContext_);
  // Beside the main window rather than over it, whose runs it follows.
  if (opening) PlaceBeside(*loadSheet_, *this);
  loadSheet_->show();
  loadSheet_->raise();
  loadSheet_->activateWindow();
}

void MainWindow::ProfileHandOver() {
  // One tick per enabling.
  widgets_.profileHandOverTimer->SetEnabled(false);
  if (ProfileFromName(widgets_.profileLabel->Caption())) GenerateClicked();
}

}  // namespace balvestra
