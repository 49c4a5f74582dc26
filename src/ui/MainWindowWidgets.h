#pragma once

#include <QWidget>

#include "ui/QtControls.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// Every control of the main window, created on `form` at its designed place
// with its caption, tooltip and font, and named after its role. The form owns
// them (Qt parent); this only keeps the pointers.
struct MainWindowWidgets {
  explicit MainWindowWidgets(QWidget& form);

  // The buttons Command1 .. Command12, in that order.
  WrappingButton* generateButton = nullptr;
  WrappingButton* passengerInfoButton = nullptr;
  WrappingButton* rebuildListButton = nullptr;
  WrappingButton* addSelectedButton = nullptr;
  WrappingButton* addListUpButton = nullptr;
  WrappingButton* firstClassButton = nullptr;
  WrappingButton* businessClassButton = nullptr;
  WrappingButton* coachButton = nullptr;
  WrappingButton* exitButton = nullptr;
  WrappingButton* loadConfigButton = nullptr;
  WrappingButton* entryLineButton = nullptr;
  WrappingButton* loadSheetButton = nullptr;
  QtComboBox* aircraftChoice = nullptr;
  QtTextBox* maxPassengersField = nullptr;
  QtTextBox* passengerCountField = nullptr;
  QtListBox* passengerList = nullptr;
  QtListBox* sublistNumberList = nullptr;
  QtListBox* sublistWeightList = nullptr;
  QtListBox* sublistCarryOnList = nullptr;
  QtListBox* sublistBaggageList = nullptr;
  QtLabel* passengerCountLabel = nullptr;
  QtLabel* passengerWeightLabel = nullptr;
  QtLabel* carryOnWeightLabel = nullptr;
  QtLabel* cabinPayloadLabel = nullptr;
  QtLabel* baggageWeightLabel = nullptr;
  QtLabel* totalPayloadLabel = nullptr;
  QtLabel* distributionLabel = nullptr;
  QtLabel* sublistWeightSumsLabel = nullptr;
  QtLabel* sublistPayloadSumsLabel = nullptr;
};

}  // namespace balvestra
