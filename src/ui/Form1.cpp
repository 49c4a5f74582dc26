#include "ui/Form1.h"

#include <QCloseEvent>
#include <filesystem>
#include <iterator>
#include <utility>

#include "generation/GenerationRun.h"
#include "generation/LoadProfile.h"
#include "generation/Manifest.h"
#include "tools/EntryLine.h"
#include "tools/PassengerInfo.h"
#include "tools/SublistSums.h"
#include "tools/Sublists.h"
#include "tools/WeightConverter.h"
#include "ui/Form2.h"
#include "ui/Form3.h"
#include "ui/Layout.h"

namespace balvestra {
namespace {

std::filesystem::path LocalPath(const QString& path) {
  // UTF-16 straight into the path: on Windows the wide form, never the ANSI code page.
  return std::filesystem::path(path.toStdU16String());
}

}  // namespace

Form1::Form1(const QString& programDirectory, QWidget* parent)
    : QWidget(parent),
      reader_(ConfigFilePath(LocalPath(programDirectory))),
      messages_(this),
      input_(this),
      config_{reader_, messages_, program_},
      widgets_(*this),
      controls_{*widgets_.cboAircraft,
                *widgets_.txtPasNum,
                *widgets_.txtPax,
                *widgets_.lstPaxs,
                *widgets_.lstPAX,
                *widgets_.lstWeight,
                *widgets_.lstCOWeight,
                *widgets_.lstBaggage,
                *widgets_.lblPassengers,
                *widgets_.lblPasWeight,
                *widgets_.lblCOweight,
                *widgets_.lblPayloadWeight,
                *widgets_.lblBAGweight,
                *widgets_.lblTotalPL,
                *widgets_.lblVerteilung,
                *widgets_.lblAdded,
                *widgets_.lblAdded2,
                *widgets_.lblLoad,
                *widgets_.timLoad,
                messages_,
                input_,
                program_} {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Balvestra  ---  v1.0"));
  setFont(UiFont(9));
  resize(TwipsSize(11310, 7635));
  CentreOnScreen(*this);

  ConnectHandlers();
  SetFocusOrder();

  // The load event: the aircraft list is filled before the window shows.
  ListAircraft(state_, config_, *widgets_.cboAircraft);
}

Form1::~Form1() {
  // The entry window has no parent; it goes with the main window.
  delete form3_.data();
}

void Form1::closeEvent(QCloseEvent* event) {
  // The close box closes at once, without the exit question; the chooser goes
  // with the main window, so no hand-over can arrive afterwards.
  widgets_.timLoad->SetEnabled(false);
  if (form2_) form2_->close();
  event->accept();
}

void Form1::ConnectCommand(int number, void (Form1::*handler)()) {
  connect(&widgets_.Command(number), &QPushButton::clicked, this, [this, handler] {
    if (!program_.Ended()) (this->*handler)();
  });
}

void Form1::ConnectHandlers() {
  ConnectCommand(1, &Form1::GenerateClicked);
  ConnectCommand(2, &Form1::PassengerInfoClicked);
  ConnectCommand(3, &Form1::RebuildListClicked);
  ConnectCommand(4, &Form1::AddSelectedClicked);
  ConnectCommand(5, &Form1::SumSublistsClicked);
  ConnectCommand(6, &Form1::ShowFirstClicked);
  ConnectCommand(7, &Form1::ShowBusinessClicked);
  ConnectCommand(8, &Form1::ShowCoachClicked);
  ConnectCommand(9, &Form1::ExitClicked);
  ConnectCommand(10, &Form1::ShowForm2);
  ConnectCommand(11, &Form1::ShowForm3);

  connect(widgets_.cboAircraft, &QtComboBox::entryPicked, this, [this] {
    if (!program_.Ended()) ChooseAircraftClicked();
  });

  const std::pair<QtLabel*, TotalKind> totals[] = {
      {widgets_.lblPasWeight, TotalKind::PassengerWeight},
      {widgets_.lblCOweight, TotalKind::CarryOn},
      {widgets_.lblBAGweight, TotalKind::Baggage},
      {widgets_.lblPayloadWeight, TotalKind::CabinPayload},
      {widgets_.lblTotalPL, TotalKind::TotalPayload},
  };
  for (const auto& [label, kind] : totals) {
    connect(label, &QtLabel::clicked, this, [this, kind = kind] {
      if (!program_.Ended()) ShowWeightConverter(state_, kind, messages_);
    });
  }

  widgets_.lstPAX->SetSelectionChangedHandler([this] {
    if (!program_.Ended()) AlignSelections(controls_);
  });
  widgets_.timLoad->SetTickHandler([this] {
    if (!program_.Ended()) ProfileHandOver();
  });
}

void Form1::SetFocusOrder() {
  QWidget* const order[] = {
      widgets_.txtPasNum,   &widgets_.Command(1),  widgets_.txtPax,       widgets_.cboAircraft,
      widgets_.lstPaxs,     &widgets_.Command(2),  &widgets_.Command(3),  widgets_.lstPAX,
      widgets_.lstWeight,   widgets_.lstCOWeight,  widgets_.lstBaggage,   &widgets_.Command(4),
      &widgets_.Command(5), &widgets_.Command(6),  &widgets_.Command(7),  &widgets_.Command(8),
      &widgets_.Command(9), &widgets_.Command(10), &widgets_.Command(11),
  };
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  widgets_.Command(1).setFocus();
}

void Form1::ChooseAircraftClicked() {
  ChooseAircraft(state_, config_, *widgets_.cboAircraft, *widgets_.txtPasNum);
}

void Form1::GenerateClicked() { Generate(state_, controls_, random_); }

void Form1::PassengerInfoClicked() { PassengerInfo(state_, controls_); }

void Form1::RebuildListClicked() { RebuildList(state_, *widgets_.lstPaxs); }

void Form1::AddSelectedClicked() { AddSelected(state_, controls_); }

void Form1::SumSublistsClicked() { SumSublists(state_, controls_); }

void Form1::ShowFirstClicked() { ShowClass(ClassCode::First, state_, controls_); }

void Form1::ShowBusinessClicked() { ShowClass(ClassCode::Business, state_, controls_); }

void Form1::ShowCoachClicked() { ShowClass(ClassCode::Coach, state_, controls_); }

void Form1::ExitClicked() {
  const MessageAnswer answer = messages_.Show("Do you really want to exit?", "Exit",
                                              MessageButtons::YesNo, MessageIcon::Question);
  if (answer == MessageAnswer::Yes) program_.End();
}

void Form1::ShowForm2() {
  if (!form2_) form2_ = new Form2(*this, *widgets_.lblLoad, *widgets_.timLoad, random_);
  form2_->show();
  form2_->raise();
  form2_->activateWindow();
}

void Form1::ShowForm3() {
  if (!form3_) form3_ = new Form3();
  form3_->ShowEntryLine(EntryLine(state_));
  form3_->show();
  form3_->raise();
  form3_->activateWindow();
}

void Form1::ProfileHandOver() {
  // One tick per enabling.
  widgets_.timLoad->SetEnabled(false);
  if (ProfileFromName(widgets_.lblLoad->Caption())) Generate(state_, controls_, random_);
}

}  // namespace balvestra
