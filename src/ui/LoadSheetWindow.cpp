#include "ui/LoadSheetWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Conversions.h"
#include "platform/FileSystem.h"
#include "report/LoadTrimSheet.h"
#include "tools/HelpSections.h"
#include "ui/Accessibility.h"
#include "ui/CopyCloseButtons.h"
#include "ui/HelpWindow.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/QtDialogs.h"
#include "ui/SheetPrinter.h"
#include "ui/UiFont.h"
#include "ui/PaxWeightsSetting.h"
#include "ui/UnitSetting.h"

namespace balvestra {
namespace {

// The colour of a figure or station past its limit; its text carries the
// mark and the words as well.
const QColor kWarningColour(190, 20, 20);

QString Q(const std::string& text) { return ToQString(text); }

QLabel* Caption(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QtLabel* Value(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* label = new QtLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setAccessibleName(accessibleName);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(false);
  return label;
}

// Shows `caption` on the label, in the warning colour when `warned`.
void SetValue(QtLabel& label, const std::string& caption, bool warned) {
  label.SetCaption(caption);
  QPalette palette = label.palette();
  palette.setColor(
      QPalette::WindowText,
      warned ? kWarningColour : label.parentWidget()->palette().color(QPalette::WindowText));
  label.setPalette(palette);
  QFont font = label.font();
  font.setBold(warned);
  label.setFont(font);
}

}  // namespace

LoadSheetWindow::LoadSheetWindow(FileSystem& files, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ownChooser_(std::make_unique<QtFileChooser>(this)),
      ownMessages_(std::make_unique<QtMessageBox>(this)),
      chooser_(ownChooser_.get()),
      messages_(ownMessages_.get()),
      presenter_(*chooser_, *messages_, files) {
  Build();
}

LoadSheetWindow::LoadSheetWindow(IFileChooser& chooser, IMessageBox& messages, FileSystem& files,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      chooser_(&chooser),
      messages_(&messages),
      presenter_(chooser, messages, files) {
  Build();
}

LoadSheetWindow::~LoadSheetWindow() = default;

void LoadSheetWindow::Build() {
  unit_ = UnitSetting::Shared().Unit();
  setObjectName(QStringLiteral("Form4"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Load Sheet"));
  setFont(UiFont(8.25));
  BuildControls();
  kilogramsCheckBox_->setChecked(unit_ == WeightUnit::Kilograms);
  ShowPaxWeights(PaxWeightsSetting::Shared().Weights());
  connect(&PaxWeightsSetting::Shared(), &PaxWeightsSetting::changed, this,
          &LoadSheetWindow::ShowPaxWeights);
  connect(&UnitSetting::Shared(), &UnitSetting::changed, this, [this](WeightUnit unit) {
    unit_ = unit;
    const QSignalBlocker quiet(kilogramsCheckBox_);
    kilogramsCheckBox_->setChecked(unit == WeightUnit::Kilograms);
    ShowSheet(presenter_.Sheet());
  });
  InstallHelpKey(*this, kHelpLoadSheet);
  resize(TwipsSize(11400, 10500));
  FitToScreen(*this);
  CentreOnScreen(*this);
}

void LoadSheetWindow::SetWeightUnit(WeightUnit unit) { UnitSetting::Shared().SetUnit(unit); }

std::vector<PaxWeightsItem> PaxWeightsItems() {
  return {{PassengerWeights::Random, "Random"},
          {PassengerWeights::Easa, "EASA"},
          {PassengerWeights::Faa, "FAA"},
          {PassengerWeights::FaaWinter, "FAA winter"},
          {PassengerWeights::Custom, "Custom"}};
}

void LoadSheetWindow::ShowPaxWeights(PassengerWeights weights) {
  const QSignalBlocker quiet(paxWeightsChoice_);
  paxWeightsChoice_->setCurrentIndex(paxWeightsChoice_->findData(static_cast<int>(weights)));
}

void LoadSheetWindow::BuildControls() {
  // Everything but the buttons scrolls where the screen is too small for it,
  // so that the buttons always stay in the window.
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scrSheet"));
  scroll->setAccessibleName(QStringLiteral("Load sheet"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* body = new QWidget(scroll);
  body->setObjectName(QStringLiteral("sheetBody"));
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);
  auto* root = new QVBoxLayout(body);
  root->setContentsMargins(0, 0, 0, 0);

  auto* header = new QHBoxLayout;
  header->addWidget(Caption("lblAircraftCaption", QStringLiteral("Aircraft:"), this));
  aircraftLabel_ = Value("lblAircraft", QStringLiteral("Aircraft"), this);
  aircraftLabel_->setFont(UiFont(9.75, true));
  header->addWidget(aircraftLabel_);
  header->addSpacing(24);
  header->addWidget(Caption("lblProfileCaption", QStringLiteral("Profile:"), this));
  profileLabel_ = Value("lblProfile", QStringLiteral("Profile"), this);
  header->addWidget(profileLabel_);
  header->addSpacing(24);
  header->addWidget(Caption("lblPaxWeightsCaption", QStringLiteral("Passenger weights:"), this));
  paxWeightsChoice_ = new QComboBox(this);
  paxWeightsChoice_->setObjectName(QStringLiteral("cboPaxWeights"));
  paxWeightsChoice_->setAccessibleName(QStringLiteral("Passenger weights"));
  for (const PaxWeightsItem& item : PaxWeightsItems()) {
    paxWeightsChoice_->addItem(Q(item.caption), static_cast<int>(item.weights));
  }
  SetToolTipAndDescription(
      *paxWeightsChoice_,
      QStringLiteral("How the passengers weigh: the profile's random weights, the standard masses "
                     "of EASA or the FAA (summer or winter), or the aircraft's own PaxWeightAdult= "
                     "and the others in Configs.ini. Remembered for the next time."));
  connect(paxWeightsChoice_, &QComboBox::activated, this, [this](int index) {
    PaxWeightsSetting::Shared().SetWeights(
        static_cast<PassengerWeights>(paxWeightsChoice_->itemData(index).toInt()));
  });
  header->addWidget(paxWeightsChoice_);
  header->addStretch();
  root->addLayout(header);

  noteLabel_ = Caption("lblNote", QString(), this);
  noteLabel_->setWordWrap(true);
  noteLabel_->setAccessibleName(QStringLiteral("Note"));
  root->addWidget(noteLabel_);

  stationTable_ = new QTableWidget(0, kStationColumns, this);
  stationTable_->setObjectName(QStringLiteral("tblStations"));
  stationTable_->setAccessibleName(QStringLiteral("Stations"));
  stationTable_->setHorizontalHeaderLabels({QStringLiteral("Index"), QStringLiteral("Name"),
                                            QStringLiteral("Carries"), QStringLiteral("Passengers"),
                                            QStringLiteral("Weight (lbs)"),
                                            QStringLiteral("Weight (kg)")});
  stationTable_->verticalHeader()->hide();
  stationTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stationTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Columns are fitted once per sheet (ShowStations), not on every cell set.
  stationTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  stationTable_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  stationTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  stationTable_->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
  // Tab goes on to the next control, not from cell to cell.
  stationTable_->setTabKeyNavigation(false);
  root->addWidget(stationTable_, 3);

  auto* figures = new QGridLayout;
  const auto addRow = [&](int row, const char* captionName, const QString& caption, QtLabel*& value,
                          const char* valueName, QtLabel** limit, const char* limitName) {
    figures->addWidget(Caption(captionName, caption, this), row, 0);
    value = Value(valueName, SpokenCaption(caption).chopped(1), this);
    figures->addWidget(value, row, 1);
    if (limit) {
      *limit = Value(limitName, SpokenCaption(caption).chopped(1) + QStringLiteral(" limit"), this);
      figures->addWidget(*limit, row, 2);
    }
  };
  addRow(0, "lblPayloadCaption", QStringLiteral("Total payload:"), payloadLabel_, "lblPayload",
         &payloadLimitLabel_, "lblPayloadLimit");
  addRow(1, "lblZfwCaption", QStringLiteral("Zero fuel weight:"), zfwLabel_, "lblZfw",
         &zfwLimitLabel_, "lblZfwLimit");
  addRow(2, "lblCgArmCaption", QStringLiteral("ZFW CG:"), cgArmLabel_, "lblCgArm", nullptr,
         nullptr);
  addRow(3, "lblCgMacCaption", QStringLiteral("ZFW CG in % MAC:"), cgMacLabel_, "lblCgMac",
         &cgLimitsLabel_, "lblCgLimits");
  addRow(4, "lblDowCaption", QStringLiteral("Dry operating weight:"), dowLabel_, "lblDow", nullptr,
         nullptr);
  addRow(5, "lblTowCaption", QStringLiteral("Take-off weight:"), towLabel_, "lblTow",
         &towLimitLabel_, "lblTowLimit");
  addRow(6, "lblTowCgCaption", QStringLiteral("TOW CG:"), towCgLabel_, "lblTowCg", nullptr,
         nullptr);
  addRow(7, "lblLwCaption", QStringLiteral("Landing weight:"), lwLabel_, "lblLw", &lwLimitLabel_,
         "lblLwLimit");
  addRow(8, "lblLwCgCaption", QStringLiteral("LW CG:"), lwCgLabel_, "lblLwCg", nullptr, nullptr);
  figures->setColumnStretch(1, 1);
  figures->setHorizontalSpacing(12);
  root->addLayout(figures);

  auto* fuel = new QHBoxLayout;
  const auto addField = [&](const char* captionName, const QString& caption, QLineEdit*& field,
                            const char* fieldName) {
    fuel->addWidget(Caption(captionName, caption, this));
    field = new QLineEdit(this);
    field->setObjectName(QLatin1String(fieldName));
    field->setAccessibleName(SpokenCaption(caption).chopped(1));
    field->setPlaceholderText(QStringLiteral("lbs, or 5443kg"));
    field->setMaximumWidth(TwipsSize(1800, 0).width());
    connect(field, &QLineEdit::editingFinished, this, &LoadSheetWindow::FuelEdited);
    fuel->addWidget(field);
  };
  fuel->addWidget(Caption("lblCargoCaption", QStringLiteral("Cargo (lbs):"), this));
  cargoField_ = new QLineEdit(this);
  cargoField_->setObjectName(QStringLiteral("txtCargo"));
  cargoField_->setAccessibleName(QStringLiteral("Cargo in lbs"));
  cargoField_->setPlaceholderText(QStringLiteral("0"));
  cargoField_->setMaximumWidth(TwipsSize(1500, 0).width());
  SetToolTipAndDescription(*cargoField_,
                           QStringLiteral("Freight besides the passengers' bags, shared by the "
                                          "holds by their max"));
  connect(cargoField_, &QLineEdit::editingFinished, this, &LoadSheetWindow::CargoEdited);
  fuel->addWidget(cargoField_);
  addField("lblFuelCaption", QStringLiteral("Fuel:"), fuelField_, "txtFuel");
  addField("lblTripFuelCaption", QStringLiteral("Trip fuel:"), tripFuelField_, "txtTripFuel");
  fuel->addStretch();
  openFlightPlanButton_ = new WrappingButton(QStringLiteral("Open flight plan\u2026"), this);
  openFlightPlanButton_->setObjectName(QStringLiteral("Command5"));
  openFlightPlanButton_->setMinimumSize(TwipsSize(1800, 495));
  SetToolTipAndDescription(*openFlightPlanButton_,
                           QStringLiteral("Boards the passengers and loads the fuel of a flight "
                                          "plan of the online flight planner, saved as XML"));
  connect(openFlightPlanButton_, &QPushButton::clicked, this,
          &LoadSheetWindow::OpenFlightPlanClicked);
  fuel->addWidget(openFlightPlanButton_);
  root->addLayout(fuel);

  warningList_ = new QListWidget(this);
  warningList_->setObjectName(QStringLiteral("lstWarnings"));
  warningList_->setAccessibleName(QStringLiteral("Warnings"));
  warningList_->setWordWrap(true);
  root->addWidget(warningList_, 1);

  auto* pictures = new QHBoxLayout;
  sideView_ = new StationDiagram(this);
  pictures->addWidget(sideView_, 1);
  envelopeDiagram_ = new EnvelopeDiagram(this);
  pictures->addWidget(envelopeDiagram_, 1);
  root->addLayout(pictures, 4);

  root->addWidget(Caption("lblLinesCaption",
                          QStringLiteral("Lines to paste into the aircraft's aircraft.cfg or "
                                         "flight_model.cfg, in place of the lines of the same "
                                         "stations:"),
                          this));
  pasteLinesBox_ = NewLinesToCopy(QStringLiteral("Lines to paste"), this);

  root->addWidget(pasteLinesBox_, 1);

  // With the buttons below the part that scrolls: its Send button stays in
  // sight too.
  simulator_ = new SimulatorPanel(this);
  outer->addWidget(simulator_);

  auto* buttons = new QHBoxLayout;
  kilogramsCheckBox_ = new QCheckBox(QStringLiteral("Weights in kg"), this);
  kilogramsCheckBox_->setObjectName(QStringLiteral("chkKilograms"));
  kilogramsCheckBox_->setAccessibleName(QStringLiteral("Weights in kg"));
  SetToolTipAndDescription(*kilogramsCheckBox_,
                           QStringLiteral("Shows the weights of the whole program in kilograms "
                                          "first; the lines to paste stay in pounds."));
  connect(kilogramsCheckBox_, &QCheckBox::toggled, this, [this](bool kilograms) {
    SetWeightUnit(kilograms ? WeightUnit::Kilograms : WeightUnit::Pounds);
  });
  readStationsButton_ =
      new WrappingButton(QStringLiteral("Read stations from the aircraft's file..."), this);
  readStationsButton_->setObjectName(QStringLiteral("Command3"));
  readStationsButton_->setMinimumSize(TwipsSize(2400, 495));
  SetToolTipAndDescription(*readStationsButton_,
                           QStringLiteral("Guesses the Station1, Station2, ... lines for "
                                          "Configs.ini from the aircraft's aircraft.cfg or "
                                          "flight_model.cfg"));
  connect(readStationsButton_, &QPushButton::clicked, this, &LoadSheetWindow::ReadStationsClicked);
  buttons->addWidget(readStationsButton_);
  writeLoadButton_ = new WrappingButton(QStringLiteral("Write into the aircraft's file..."), this);
  writeLoadButton_->setObjectName(QStringLiteral("Command4"));
  writeLoadButton_->setMinimumSize(TwipsSize(2400, 495));
  SetToolTipAndDescription(*writeLoadButton_, QString::fromUtf8(kWriteTip));
  connect(writeLoadButton_, &QPushButton::clicked, this, &LoadSheetWindow::WriteLoadClicked);
  buttons->addWidget(writeLoadButton_);
  savePdfButton_ = new WrappingButton(QStringLiteral("Save as PDF\u2026"), this);
  savePdfButton_->setObjectName(QStringLiteral("Command6"));
  savePdfButton_->setMinimumSize(TwipsSize(1800, 495));
  SetToolTipAndDescription(*savePdfButton_,
                           QStringLiteral("Saves the load & trim sheet on one A4 page as a PDF "
                                          "file"));
  connect(savePdfButton_, &QPushButton::clicked, this, &LoadSheetWindow::SavePdfClicked);
  buttons->addWidget(savePdfButton_);
  printButton_ = new WrappingButton(QStringLiteral("Print\u2026"), this);
  printButton_->setObjectName(QStringLiteral("Command7"));
  printButton_->setMinimumSize(TwipsSize(1215, 495));
  SetToolTipAndDescription(*printButton_,
                           QStringLiteral("Prints the load & trim sheet on one page"));
  connect(printButton_, &QPushButton::clicked, this, &LoadSheetWindow::PrintClicked);
  // The Windows build of Qt has no print support: "Save as PDF..." alone.
  printButton_->setVisible(SheetPrintingAvailable());
  buttons->addWidget(printButton_);
  buttons->addStretch();
  buttons->addWidget(kilogramsCheckBox_);
  const CopyCloseButtons added = AddCopyCloseButtons(
      *this, *buttons, QStringLiteral("Puts the lines to paste on the clipboard."));
  copyButton_ = added.copy;
  closeButton_ = added.close;
  connect(copyButton_, &QPushButton::clicked, this, &LoadSheetWindow::CopyLines);
  outer->addLayout(buttons);

  setTabOrder(paxWeightsChoice_, stationTable_);
  setTabOrder(stationTable_, cargoField_);
  setTabOrder(cargoField_, fuelField_);
  setTabOrder(fuelField_, tripFuelField_);
  setTabOrder(tripFuelField_, openFlightPlanButton_);
  setTabOrder(openFlightPlanButton_, warningList_);
  setTabOrder(warningList_, pasteLinesBox_);
  setTabOrder(pasteLinesBox_, copyButton_);
  setTabOrder(copyButton_, closeButton_);
  setTabOrder(closeButton_, readStationsButton_);
  setTabOrder(readStationsButton_, writeLoadButton_);
  setTabOrder(writeLoadButton_, savePdfButton_);
  setTabOrder(savePdfButton_, printButton_);
  setTabOrder(printButton_, kilogramsCheckBox_);
  setTabOrder(kilogramsCheckBox_, simulator_);
}

void LoadSheetWindow::ShowSheet(const LoadSheet& sheet) {
  const LoadSheetScreen screen = presenter_.Show(sheet, unit_);
  const LoadSheet& shown = presenter_.Sheet();
  aircraftLabel_->SetCaption(screen.aircraft);
  profileLabel_->SetCaption(screen.profile);
  ShowStations(screen);
  ShowFigures(screen);
  ShowMessages(screen);
  sideView_->SetUnit(unit_);
  sideView_->ShowSheet(shown);
  envelopeDiagram_->ShowSheet(shown);
  simulator_->SetSheet(shown);

  ShowWriteButton(screen);

  pasteText_ = screen.pasteText;
  QString lines = Q(pasteText_);
  if (lines.endsWith(u'\n')) lines.chop(1);
  pasteLinesBox_->setPlainText(lines);
  pasteLinesBox_->selectAll();
  // Up to five lines in sight on the smallest window, every line as it
  // grows; more scroll.
  const int count = std::max(static_cast<int>(screen.pasteLines), 1);
  const auto heightFor = [this](int lineCount) {
    return pasteLinesBox_->fontMetrics().lineSpacing() * lineCount +
           static_cast<int>(pasteLinesBox_->document()->documentMargin() * 2) +
           2 * pasteLinesBox_->frameWidth() +
           pasteLinesBox_->horizontalScrollBar()->sizeHint().height();
  };
  pasteLinesBox_->setMinimumHeight(heightFor(std::min(count, 5)));
  pasteLinesBox_->setMaximumHeight(heightFor(count));
}

void LoadSheetWindow::ShowWriteButton(const LoadSheetScreen& screen) {
  writeLoadButton_->setEnabled(screen.writeEnabled);
  SetToolTipAndDescription(*writeLoadButton_, Q(screen.writeTip));
}

void LoadSheetWindow::SavePdfClicked() {
  presenter_.SavePdf(QDate::currentDate().toString(Qt::ISODate).toStdString(), unit_);
}

void LoadSheetWindow::PrintClicked() {
  const SheetHeader header =
      presenter_.Header(QDate::currentDate().toString(Qt::ISODate).toStdString());
  PrintPage(this, [this, &header](Canvas& canvas) {
    DrawLoadTrimSheet(canvas, presenter_.Sheet(), header, unit_);
  });
}

void LoadSheetWindow::ShowStations(const LoadSheetScreen& screen) {
  stationTable_->setRowCount(static_cast<int>(screen.stations.size()));
  for (std::size_t i = 0; i < screen.stations.size(); ++i) {
    const StationShown& station = screen.stations[i];
    const int row = static_cast<int>(i);
    for (int column = 0; column < kStationColumns; ++column) {
      auto* item = new QTableWidgetItem(Q(station.cells[static_cast<std::size_t>(column)]));
      if (column >= kPassengersColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (station.warned) {
        item->setForeground(kWarningColour);
        item->setToolTip(Q(station.tip));
      }
      stationTable_->setItem(row, column, item);
    }
  }
  stationTable_->setVisible(!screen.stations.empty());
  for (int column = 0; column < kStationColumns; ++column) {
    if (column != kNameColumn) stationTable_->resizeColumnToContents(column);
  }
  // At least as tall as its rows up to three, and as the window grows up to
  // all of them; rows out of sight scroll.
  const int frame =
      stationTable_->horizontalHeader()->sizeHint().height() + 2 * stationTable_->frameWidth();
  int inSight = frame;
  int all = frame;
  for (int row = 0; row < stationTable_->rowCount(); ++row) {
    if (row < 3) inSight += stationTable_->rowHeight(row);
    all += stationTable_->rowHeight(row);
  }
  stationTable_->setMinimumHeight(inSight);
  stationTable_->setMaximumHeight(all);
}

void LoadSheetWindow::ShowFigures(const LoadSheetScreen& screen) {
  struct Row {
    const FigureShown& figure;
    QtLabel* value;
    const char* captionName;
    QtLabel* limit;
  };
  const Row rows[] = {
      {screen.payload, payloadLabel_, "lblPayloadCaption", payloadLimitLabel_},
      {screen.zfw, zfwLabel_, "lblZfwCaption", zfwLimitLabel_},
      {screen.cgArm, cgArmLabel_, "lblCgArmCaption", nullptr},
      {screen.cgMac, cgMacLabel_, "lblCgMacCaption", cgLimitsLabel_},
      {screen.dow, dowLabel_, "lblDowCaption", nullptr},
      {screen.tow, towLabel_, "lblTowCaption", towLimitLabel_},
      {screen.towCg, towCgLabel_, "lblTowCgCaption", nullptr},
      {screen.lw, lwLabel_, "lblLwCaption", lwLimitLabel_},
      {screen.lwCg, lwCgLabel_, "lblLwCgCaption", nullptr},
  };
  for (const Row& row : rows) {
    SetValue(*row.value, row.figure.value, row.figure.warned);
    if (row.limit) row.limit->SetCaption(row.figure.limit);
    // A figure the aircraft's section does not allow is left out, caption
    // and limit too, so that no empty row is left.
    row.value->setVisible(row.figure.shown);
    findChild<QLabel*>(QLatin1String(row.captionName))->setVisible(row.figure.shown);
    if (row.limit) row.limit->setVisible(row.figure.shown);
  }
  for (QWidget* field :
       {static_cast<QWidget*>(fuelField_), static_cast<QWidget*>(tripFuelField_)}) {
    field->setEnabled(screen.fuelEnabled);
  }
}

void LoadSheetWindow::ShowFuel(std::optional<double> fuel, std::optional<double> trip) {
  fuelField_->setText(Q(LoadSheetPresenter::FuelText(fuel)));
  tripFuelField_->setText(Q(LoadSheetPresenter::FuelText(trip)));
}

void LoadSheetWindow::ShowCargo(double pounds) {
  cargoField_->setText(Q(presenter_.ShowCargo(pounds)));
}

void LoadSheetWindow::FuelEdited() {
  if (tellingFuelSlip_) return;
  tellingFuelSlip_ = true;
  const FuelEntry entry = presenter_.FuelTyped(ToStdString(fuelField_->text().trimmed()),
                                               ToStdString(tripFuelField_->text().trimmed()));
  tellingFuelSlip_ = false;
  if (entry.slip != FuelEntry::Slip::None) {
    (entry.slip == FuelEntry::Slip::Fuel ? fuelField_ : tripFuelField_)->selectAll();
    return;
  }
  if (onFuelChanged) onFuelChanged(entry.fuel, entry.trip);
}

void LoadSheetWindow::OpenFlightPlanClicked() {
  const std::optional<FlightPlan> plan = presenter_.OpenFlightPlan();
  if (plan && onFlightPlan) onFlightPlan(*plan);
}

void LoadSheetWindow::ShowMessages(const LoadSheetScreen& screen) {
  noteLabel_->setText(Q(screen.note));
  noteLabel_->setVisible(!screen.note.empty());
  QPalette palette = noteLabel_->palette();
  palette.setColor(QPalette::WindowText,
                   screen.noteWarns ? kWarningColour : this->palette().color(QPalette::WindowText));
  noteLabel_->setPalette(palette);

  warningList_->clear();
  for (const std::string& warning : screen.warnings) {
    auto* item = new QListWidgetItem(Q(warning), warningList_);
    if (screen.warned) item->setForeground(kWarningColour);
  }
  // Two warnings in sight on the smallest window, up to four as it grows;
  // more scroll.
  const auto heightFor = [this](int lineCount) {
    return warningList_->fontMetrics().lineSpacing() * lineCount + 2 * warningList_->frameWidth() +
           6;
  };
  warningList_->setMinimumHeight(heightFor(std::min(warningList_->count(), 2)));
  warningList_->setMaximumHeight(heightFor(std::min(warningList_->count(), 4)));
}

void LoadSheetWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  pasteLinesBox_->selectAll();
  pasteLinesBox_->setFocus();
}

void LoadSheetWindow::CargoEdited() {
  const std::optional<double> pounds =
      presenter_.CargoTyped(cargoField_->text().trimmed().toStdString());
  if (pounds && cargoHandler_) cargoHandler_(*pounds);
}

void LoadSheetWindow::ReadStationsClicked() {
  const std::optional<std::string> block = presenter_.ReadStations();
  if (!block) return;
  if (!blockWindow_) blockWindow_ = new StationsBlockWindow(this);
  blockWindow_->ShowBlock(*block);
  blockWindow_->show();
  blockWindow_->raise();
  blockWindow_->activateWindow();
}

void LoadSheetWindow::WriteLoadClicked() { presenter_.WriteLoad(); }

void LoadSheetWindow::CopyLines() {
  QGuiApplication::clipboard()->setText(Q(pasteText_));
  pasteLinesBox_->selectAll();
}

}  // namespace balvestra
