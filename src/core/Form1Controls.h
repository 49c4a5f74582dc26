#pragma once

#include "core/Toolkit.h"

namespace balvestra {

// The controls of the main window that the procedures of the program read and
// write, plus the modal boxes and the program itself.
struct Form1Controls {
  IComboBox& cboAircraft;
  ITextBox& txtPasNum;
  ITextBox& txtPax;
  IListBox& lstPaxs;
  IListBox& lstPAX;
  IListBox& lstWeight;
  IListBox& lstCOWeight;
  IListBox& lstBaggage;
  ILabel& lblPassengers;
  ILabel& lblPasWeight;
  ILabel& lblCOweight;
  ILabel& lblPayloadWeight;
  ILabel& lblBAGweight;
  ILabel& lblTotalPL;
  ILabel& lblVerteilung;
  ILabel& lblAdded;
  ILabel& lblAdded2;
  ILabel& lblLoad;
  ITimer& timLoad;
  IMessageBox& messages;
  IInputBox& input;
  IProgram& program;
};

}  // namespace balvestra
