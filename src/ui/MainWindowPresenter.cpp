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
  widgets_.aircraftChoice->AppendEntries(listing.names);
  ShowMessages(listing.messages);
  EndOn(listing.emptyValue);
}

void MainWindowPresenter::ShowChoice(const AircraftChoice& choice) {
  if (choice.outcome == ChooseOutcome::Matched || choice.outcome == ChooseOutcome::NoMatch) {
    widgets_.maxPassengersField->SetText(choice.maximum);
  }
  ShowMessages(choice.messages);
  EndOn(choice.emptyValue);
}

void MainWindowPresenter::ShowTotals(const TotalCaptions& totals) {
  widgets_.passengerWeightLabel->SetCaption(totals.passengerWeight);
  widgets_.carryOnWeightLabel->SetCaption(totals.carryOn);
  widgets_.baggageWeightLabel->SetCaption(totals.baggage);
  widgets_.cabinPayloadLabel->SetCaption(totals.cabinPayload);
  widgets_.totalPayloadLabel->SetCaption(totals.totalPayload);
}

void MainWindowPresenter::ShowRun(const GeneratedLoad& generated) {
  const GenerationResult& run = generated.run;
  const RunCaptions& captions = generated.captions;
  widgets_.passengerList->Clear();
  if (run.outcome == RunOutcome::Stopped || run.outcome == RunOutcome::Refused) {
    ShowMessages(captions.messages);
    return;
  }
  widgets_.passengerCountLabel->SetCaption(captions.passengers);
  widgets_.passengerList->AppendAll(run.manifest);
  if (run.outcome == RunOutcome::TooMany) {
    // The messages appear over the passengers placed before the stop.
    ShowMessages(captions.messages);
    widgets_.passengerList->Clear();
    widgets_.passengerCountLabel->SetCaption("0");
    return;
  }
  widgets_.distributionLabel->SetCaption(captions.distribution);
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
  widgets_.passengerList->Clear();
  widgets_.passengerList->AppendAll(lines);
}

void MainWindowPresenter::AppendSublistRow(const SlotText& row) {
  widgets_.sublistNumberList->Append(row.number);
  widgets_.sublistWeightList->Append(row.weight);
  widgets_.sublistCarryOnList->Append(row.carryOn);
  widgets_.sublistBaggageList->Append(row.baggage);
}

void MainWindowPresenter::FillSublists(const std::vector<SlotText>& rows) {
  for (QtListBox* list : {widgets_.sublistNumberList, widgets_.sublistWeightList,
                          widgets_.sublistCarryOnList, widgets_.sublistBaggageList}) {
    list->Clear();
  }
  for (const SlotText& row : rows) AppendSublistRow(row);
}

void MainWindowPresenter::SumSublists() {
  const SublistSums sums = balvestra::SumSublists(widgets_.sublistWeightList->Items(),
                                                  widgets_.sublistCarryOnList->Items(),
                                                  widgets_.sublistBaggageList->Items());
  widgets_.sublistWeightSumsLabel->SetCaption(sums.added);
  widgets_.sublistPayloadSumsLabel->SetCaption(sums.added2);
  // Selecting sublistNumberList first lets the alignment follow; the other three are set
  // as well for when sublistNumberList was already on its first entry.
  for (QtListBox* list : {widgets_.sublistNumberList, widgets_.sublistWeightList,
                          widgets_.sublistCarryOnList, widgets_.sublistBaggageList}) {
    list->SetSelectedIndex(0);
  }
}

void MainWindowPresenter::AlignSelections() {
  const int index = widgets_.sublistNumberList->SelectedIndex();
  widgets_.sublistWeightList->SetSelectedIndex(index);
  widgets_.sublistCarryOnList->SetSelectedIndex(index);
  widgets_.sublistBaggageList->SetSelectedIndex(index);
}

}  // namespace balvestra
