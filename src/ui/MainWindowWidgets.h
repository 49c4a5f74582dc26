#pragma once

#include <QWidget>
#include <array>

#include "ui/QtControls.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// Every control of the main window, created on `form` at its designed place
// with its caption, tooltip and font, and named after its role. The form owns
// them (Qt parent); this only keeps the pointers.
struct MainWindowWidgets {
  explicit MainWindowWidgets(QWidget& form);

  // Command1 .. Command12.
  WrappingButton& Command(int number) const { return *commands.at(number - 1); }

  std::array<WrappingButton*, 12> commands{};
  QtComboBox* cboAircraft = nullptr;
  QtTextBox* txtPasNum = nullptr;
  QtTextBox* txtPax = nullptr;
  QtListBox* lstPaxs = nullptr;
  QtListBox* lstPAX = nullptr;
  QtListBox* lstWeight = nullptr;
  QtListBox* lstCOWeight = nullptr;
  QtListBox* lstBaggage = nullptr;
  QtLabel* lblPassengers = nullptr;
  QtLabel* lblPasWeight = nullptr;
  QtLabel* lblCOweight = nullptr;
  QtLabel* lblPayloadWeight = nullptr;
  QtLabel* lblBAGweight = nullptr;
  QtLabel* lblTotalPL = nullptr;
  QtLabel* lblVerteilung = nullptr;
  QtLabel* lblAdded = nullptr;
  QtLabel* lblAdded2 = nullptr;
};

}  // namespace balvestra
