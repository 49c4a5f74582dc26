#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/RunCaptions.h"
#include "app/Session.h"
#include "config/Catalogue.h"
#include "core/Totals.h"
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
  // It always clears the manifest first. From TooMany on it shows the
  // passengers caption and the manifest lines; TooMany then shows the two
  // messages, clears the manifest again and shows "0" passengers; Placed
  // shows the distribution and the totals. Every other caption keeps what
  // it showed.
  void ShowRun(const GeneratedLoad& generated);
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
