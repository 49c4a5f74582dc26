#include "ui/MainWindowWidgets.h"

#include <QFrame>

#include "ui/Accessibility.h"
#include "ui/Placement.h"
#include "ui/UiFont.h"

namespace balvestra {
namespace {

constexpr double kSmallPoints = 8.25;
constexpr double kFormPoints = 9;
constexpr double kLargePoints = 9.75;

template <typename Widget>
Widget* Place(Widget* widget, const char* name, TwipsRect rect) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(rect.ToPixels());
  return widget;
}

struct ButtonDesign {
  WrappingButton* MainWindowWidgets::*member;
  const char* name;
  const char* caption;
  TwipsRect rect;
  const char* tooltip;
  double points = kSmallPoints;
  bool bold = false;
};

const ButtonDesign kButtons[] = {
    {&MainWindowWidgets::generateButton,
     "Command1",
     "Generate New Load",
     {240, 2040, 1335, 495},
     "Click here to generate all the weights for the passengers"},
    {&MainWindowWidgets::passengerInfoButton,
     "Command2",
     "Get Info on PAX",
     {3480, 3600, 975, 615},
     nullptr},
    {&MainWindowWidgets::rebuildListButton,
     "Command3",
     "Rebuild List",
     {9720, 120, 1455, 255},
     "Click here to generate the list again."},
    {&MainWindowWidgets::addSelectedButton,
     "Command4",
     "Add Selected passenger to List below",
     {4560, 3600, 2175, 615},
     "Click here to add the selected person (above) to the list (below)"},
    {&MainWindowWidgets::addListUpButton,
     "Command5",
     "Add List Up",
     {3480, 6360, 855, 495},
     "Click here to add up all the weights displayed in the list to the left"},
    {&MainWindowWidgets::firstClassButton,
     "Command6",
     "Show all First Class PAX",
     {7320, 3600, 1215, 615},
     "Click here to fill the list below with all the passengers traveling in first class"},
    {&MainWindowWidgets::businessClassButton,
     "Command7",
     "Show all Business Class PAX",
     {8640, 3600, 1215, 615},
     "Click here to fill the list below with all the passengers traveling in business class"},
    {&MainWindowWidgets::coachButton,
     "Command8",
     "Show all Coach PAX",
     {9960, 3600, 1215, 615},
     "Click here to fill the list below with all the passengers traveling in coach"},
    {&MainWindowWidgets::exitButton,
     "Command9",
     "EXIT",
     {10320, 7080, 975, 495},
     nullptr,
     kFormPoints,
     true},
    {&MainWindowWidgets::loadConfigButton,
     "Command10",
     "Select Load Config...",
     {240, 1560, 1335, 495},
     nullptr},
    {&MainWindowWidgets::entryLineButton,
     "Command11",
     "Generate Aircraft.cfg entry",
     {1800, 1680, 1215, 735},
     nullptr},
    {&MainWindowWidgets::loadSheetButton,
     "Command12",
     "Load Sheet...",
     {9960, 4800, 1215, 615},
     "Click here to see the load spread over the aircraft's own stations, with its zero-fuel "
     "weight and CG"},
};

// The accessible name of a value label is the fixed label beside it.
struct ValueLabelDesign {
  QtLabel* MainWindowWidgets::*member;
  const char* name;
  const char* accessibleName;
  const char* caption;
  TwipsRect rect;
  const char* tooltip;
  bool bold = false;
};

const ValueLabelDesign kValueLabels[] = {
    {&MainWindowWidgets::passengerCountLabel,
     "lblPassengers",
     "Passengers",
     "0",
     {1920, 2760, 1335, 255},
     "How many passengers are on board"},
    {&MainWindowWidgets::passengerWeightLabel,
     "lblPasWeight",
     "Passenger Weight",
     "0 lbs",
     {1920, 3000, 1335, 255},
     "What all the passengers weigh together"},
    {&MainWindowWidgets::carryOnWeightLabel,
     "lblCOweight",
     "Carry-On Weight",
     "0 lbs",
     {1920, 3240, 1335, 255},
     "What all the passengers' carry-on baggage weighs"},
    {&MainWindowWidgets::cabinPayloadLabel,
     "lblPayloadWeight",
     "Cabin Payload Wt",
     "0 lbs",
     {1920, 3600, 1335, 255},
     "What the passengers and their carry-on baggage weigh together",
     true},
    {&MainWindowWidgets::baggageWeightLabel,
     "lblBAGweight",
     "Baggage Weight",
     "0 lbs",
     {1920, 3840, 1335, 255},
     "What the passengers' baggage weighs together",
     true},
    {&MainWindowWidgets::totalPayloadLabel,
     "lblTotalPL",
     "Total Payload Wt",
     "0 lbs",
     {1920, 4320, 1335, 255},
     "What the cabin payload and baggage weighs together",
     true},
    {&MainWindowWidgets::sublistWeightSumsLabel,
     "lblAdded",
     "Sublist sums",
     "",
     {4440, 7080, 2535, 495},
     nullptr},
    {&MainWindowWidgets::sublistPayloadSumsLabel,
     "lblAdded2",
     "Sublist sums",
     "",
     {7080, 7080, 2655, 495},
     nullptr},
};

struct FixedLabelDesign {
  const char* name;
  const char* caption;
  TwipsRect rect;
  bool bold = false;
};

const FixedLabelDesign kRightAlignedLabels[] = {
    {"Label1", "Max # of passengers:", {240, 720, 1935, 255}},
    {"Label8", "Specific # of PAX:", {600, 1080, 1575, 255}},
    {"Label3", "Passengers:", {720, 2760, 1095, 255}},
    {"Label2", "Passenger Weight:", {120, 3000, 1695, 255}},
    {"Label4", "Carry-On Weight:", {120, 3240, 1695, 255}},
    {"Label7", "Cabin Payload Wt:", {0, 3600, 1815, 255}, true},
    {"Label6", "Baggage Weight:", {0, 3840, 1815, 255}, true},
    {"Label9", "Total Payload Wt:", {0, 4320, 1815, 255}, true},
};

// The accessible name of a list is its heading: Label5 above the manifest,
// the columns of Label11 above the sublists.
struct ListDesign {
  QtListBox* MainWindowWidgets::*member;
  const char* name;
  const char* accessibleName;
  TwipsRect rect;
};

const ListDesign kLists[] = {
    {&MainWindowWidgets::passengerList,
     "lstPaxs",
     "Passenger Weight Information List",
     {3480, 480, 7695, 3000}},
    {&MainWindowWidgets::sublistNumberList, "lstPAX", "Passenger #", {4440, 4800, 1335, 2160}},
    {&MainWindowWidgets::sublistWeightList, "lstWeight", "Weight", {5880, 4800, 1095, 2160}},
    {&MainWindowWidgets::sublistCarryOnList, "lstCOWeight", "C-O Weight", {7080, 4800, 1095, 2160}},
    {&MainWindowWidgets::sublistBaggageList,
     "lstBaggage",
     "Baggage Weight",
     {8280, 4800, 1455, 2160}},
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A straight line `thickness` pixels wide; a vertical one at x from y1 to y2,
// a horizontal one at y from x1 to x2 (all twips).
void AddLine(QWidget& form, const char* name, QFrame::Shape shape, int at, int from, int to,
             int thickness) {
  auto* line = new QFrame(&form);
  line->setObjectName(Text(name));
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(thickness);
  const int centre = TwipsToPixels(at) - thickness / 2;
  const int start = TwipsToPixels(from);
  const int length = TwipsToPixels(to) - start;
  if (shape == QFrame::VLine) {
    line->setGeometry(centre, start, thickness, length);
  } else {
    line->setGeometry(start, centre, length, thickness);
  }
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AddRectangle(QWidget& form, const char* name, TwipsRect rect, int borderWidth) {
  auto* shape = Place(new QFrame(&form), name, rect);
  shape->setFrameShape(QFrame::Box);
  shape->setFrameShadow(QFrame::Plain);
  shape->setLineWidth(borderWidth);
  shape->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AddFixedLabel(QWidget& form, const FixedLabelDesign& design, Qt::Alignment alignment,
                   double points, const char* tooltip = nullptr) {
  auto* label = Place(new QLabel(Text(design.caption), &form), design.name, design.rect);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignTop);
  label->setFont(UiFont(points, design.bold));
  if (tooltip) SetToolTipAndDescription(*label, Text(tooltip));
}

}  // namespace

MainWindowWidgets::MainWindowWidgets(QWidget& form) {
  // Lines and frames first, so that every other control lies above them.
  AddLine(form, "Line1", QFrame::VLine, 3240, 0, 7680, 4);
  AddLine(form, "Line2", QFrame::HLine, 4320, 3240, 11640, 4);
  AddRectangle(form, "Shape1", {0, 3480, 3255, 735}, 2);
  AddRectangle(form, "Shape2", {0, 4200, 3255, 495}, 2);

  for (const ButtonDesign& design : kButtons) {
    WrappingButton* button =
        Place(new WrappingButton(Text(design.caption), &form), design.name, design.rect);
    button->setFont(UiFont(design.points, design.bold));
    button->GrowToFitCaption();
    if (design.tooltip) SetToolTipAndDescription(*button, Text(design.tooltip));
    this->*design.member = button;
  }

  aircraftChoice = Place(new QtComboBox(&form), "cboAircraft", {240, 240, 2895, 315});
  aircraftChoice->setFont(UiFont(kSmallPoints));
  aircraftChoice->setEditText(QStringLiteral("SELECT AIRCRAFT TYPE"));
  aircraftChoice->setAccessibleName(QStringLiteral("Aircraft type"));
  SetToolTipAndDescription(*aircraftChoice,
                           Text("Select the type of aircraft that you are planning to fly"));

  maxPassengersField = Place(new QtTextBox(&form), "txtPasNum", {2280, 720, 855, 285});
  maxPassengersField->setEnabled(false);
  maxPassengersField->setAccessibleName(QStringLiteral("Max # of passengers"));
  SetToolTipAndDescription(
      *maxPassengersField,
      Text("Shows the maximum passenger capacity of the above selected aircraft"));

  passengerCountField = Place(new QtTextBox(&form), "txtPax", {2280, 1080, 855, 285});
  passengerCountField->setAccessibleName(QStringLiteral("Specific # of PAX"));
  SetToolTipAndDescription(
      *passengerCountField,
      Text("Type in how many passengers you want on your flight, or leave this space blank to get "
           "a random number of passengers"));

  for (const ListDesign& design : kLists) {
    QtListBox* list = Place(new QtListBox(&form), design.name, design.rect);
    list->setAccessibleName(Text(design.accessibleName));
    this->*design.member = list;
  }

  for (const ValueLabelDesign& design : kValueLabels) {
    QtLabel* label = Place(new QtLabel(&form), design.name, design.rect);
    label->SetCaption(design.caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(UiFont(kSmallPoints, design.bold));
    label->setAccessibleName(Text(design.accessibleName));
    if (design.tooltip) SetToolTipAndDescription(*label, Text(design.tooltip));
    this->*design.member = label;
  }
  distributionLabel = Place(new QtLabel(&form), "lblVerteilung", {120, 4800, 3015, 2775});
  distributionLabel->setAccessibleName(QStringLiteral("Seat distribution"));
  distributionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  distributionLabel->setFont(UiFont(kLargePoints));

  for (const FixedLabelDesign& design : kRightAlignedLabels) {
    AddFixedLabel(form, design, Qt::AlignRight, kSmallPoints);
  }
  AddFixedLabel(form, {"Label5", "Passenger Weight Information List", {3600, 120, 3615, 255}},
                Qt::AlignLeft, kFormPoints, "Highlight a passenger in this list to get more info");
  AddFixedLabel(form,
                {"Label11",
                 "Passenger #    Weight       C-O Weight    Baggage Weight",
                 {4440, 4440, 5535, 255}},
                Qt::AlignLeft, kFormPoints);
}

}  // namespace balvestra
