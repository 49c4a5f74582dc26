#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/Catalogue.h"
#include "core/Totals.h"
#include "generation/GenerationRun.h"
#include "loadsheet/SheetNumbers.h"
#include "tools/SlotText.h"
#include "tools/SublistSums.h"
#include "ui/MainWindowWidgets.h"
#include "ui/QtDialogs.h"

namespace balvestra {

// Puts what the program's logic computed on the main window's controls, and
// shows the messages that came with it.
class MainWindowPresenter {
 public:
  MainWindowPresenter(MainWindowWidgets& widgets, IMessageBox& messages, QtProgram& program)
      : widgets_(widgets), messages_(messages), program_(program) {}

  void ShowListing(const AircraftListing& listing);
  void ShowChoice(const AircraftChoice& choice);
  void ShowRun(const GenerationResult& run);
  void ShowManifest(const std::vector<std::string>& lines);
  // The five totals in pounds or kilograms: those of the last load that
  // placed everyone, or none yet ("0 lbs").
  void ShowTotalsIn(WeightUnit unit, const std::optional<LoadTotals>& totals);

  void AppendSublistRow(const SlotText& row);
  // Replaces the four sublists with these rows.
  void FillSublists(const std::vector<SlotText>& rows);
  // Sums the three weight sublists into the sum labels and leaves the first
  // entry of all four lists selected.
  void SumSublists();
  // Gives the weight lists the selected row of sublistNumberList.
  void AlignSelections();

 private:
  // Each in a box titled "Balvestra" with an OK button, one after the other.
  void ShowMessages(const std::vector<std::string>& messages);
  void ShowTotals(const TotalCaptions& totals);
  // A value that could not be read ends the program after its message.
  void EndOn(const std::optional<EmptyValue>& emptyValue);

  MainWindowWidgets& widgets_;
  IMessageBox& messages_;
  QtProgram& program_;
};

}  // namespace balvestra
