#include "ui/MainWindowPresenter.h"

#include "config/ConfigMessages.h"
#include "tools/WeightConverter.h"

namespace balvestra {

void MainWindowPresenter::ShowMessages(const std::vector<std::string>& messages) {
  for (const std::string& message : messages) {
    messages_.Show(message, kAppTitle, MessageButtons::Ok, MessageIcon::None);
  }
}

void MainWindowPresenter::EndOn(const std::optional<EmptyValue>& emptyValue) {
  if (!emptyValue) return;
  ShowMessages({std::string(kConfigLoadErrorText)});
  program_.End(kExitConfigurationError);
}

void MainWindowPresenter::ShowListing(const AircraftListing& listing) {
  widgets_.cboAircraft->AppendEntries(listing.names);
  ShowMessages(listing.messages);
  EndOn(listing.emptyValue);
}

void MainWindowPresenter::ShowChoice(const AircraftChoice& choice) {
  if (choice.outcome == ChooseOutcome::Matched || choice.outcome == ChooseOutcome::NoMatch) {
    widgets_.txtPasNum->SetText(choice.maximum);
  }
  ShowMessages(choice.messages);
  EndOn(choice.emptyValue);
}

void MainWindowPresenter::ShowTotals(const TotalCaptions& totals) {
  widgets_.lblPasWeight->SetCaption(totals.passengerWeight);
  widgets_.lblCOweight->SetCaption(totals.carryOn);
  widgets_.lblBAGweight->SetCaption(totals.baggage);
  widgets_.lblPayloadWeight->SetCaption(totals.cabinPayload);
  widgets_.lblTotalPL->SetCaption(totals.totalPayload);
}

void MainWindowPresenter::ShowRun(const GeneratedLoad& generated) {
  const GenerationResult& run = generated.run;
  const RunCaptions& captions = generated.captions;
  widgets_.lstPaxs->Clear();
  if (run.outcome == RunOutcome::Stopped || run.outcome == RunOutcome::Refused) {
    ShowMessages(run.messages);
    return;
  }
  widgets_.lblPassengers->SetCaption(captions.passengers);
  widgets_.lstPaxs->AppendAll(run.manifest);
  if (run.outcome == RunOutcome::TooMany) {
    // The messages appear over the passengers placed before the stop.
    ShowMessages(run.messages);
    widgets_.lstPaxs->Clear();
    widgets_.lblPassengers->SetCaption("0");
    return;
  }
  widgets_.lblVerteilung->SetCaption(captions.distribution);
  ShowTotals(captions.totals);
}

void MainWindowPresenter::ShowTotalsIn(WeightUnit unit, const std::optional<LoadTotals>& totals) {
  if (totals) {
    ShowTotals(unit == WeightUnit::Kilograms
                   ? KilogramCaptions(*totals)
                   : TotalCaptions{PoundsCaption(totals->passengerWeight),
                                   PoundsCaption(totals->carryOn), PoundsCaption(totals->baggage),
                                   PoundsCaption(totals->cabinPayload),
                                   PoundsCaption(totals->totalPayload)});
    return;
  }
  const std::string zero = unit == WeightUnit::Kilograms ? "0 kg" : "0 lbs";
  ShowTotals({zero, zero, zero, zero, zero});
}

void MainWindowPresenter::ShowManifest(const std::vector<std::string>& lines) {
  widgets_.lstPaxs->Clear();
  widgets_.lstPaxs->AppendAll(lines);
}

void MainWindowPresenter::AppendSublistRow(const SlotText& row) {
  widgets_.lstPAX->Append(row.number);
  widgets_.lstWeight->Append(row.weight);
  widgets_.lstCOWeight->Append(row.carryOn);
  widgets_.lstBaggage->Append(row.baggage);
}

void MainWindowPresenter::FillSublists(const std::vector<SlotText>& rows) {
  for (QtListBox* list :
       {widgets_.lstPAX, widgets_.lstWeight, widgets_.lstCOWeight, widgets_.lstBaggage}) {
    list->Clear();
  }
  for (const SlotText& row : rows) AppendSublistRow(row);
}

void MainWindowPresenter::SumSublists() {
  const SublistSums sums = balvestra::SumSublists(
      widgets_.lstWeight->Items(), widgets_.lstCOWeight->Items(), widgets_.lstBaggage->Items());
  widgets_.lblAdded->SetCaption(sums.added);
  widgets_.lblAdded2->SetCaption(sums.added2);
  // Selecting lstPAX first lets the alignment follow; the other three are set
  // as well for when lstPAX was already on its first entry.
  for (QtListBox* list :
       {widgets_.lstPAX, widgets_.lstWeight, widgets_.lstCOWeight, widgets_.lstBaggage}) {
    list->SetSelectedIndex(0);
  }
}

void MainWindowPresenter::AlignSelections() {
  const int index = widgets_.lstPAX->SelectedIndex();
  widgets_.lstWeight->SetSelectedIndex(index);
  widgets_.lstCOWeight->SetSelectedIndex(index);
  widgets_.lstBaggage->SetSelectedIndex(index);
}

}  // namespace balvestra
