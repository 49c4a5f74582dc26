#include "ui/LoadSheetWindow.h"

#include <QCheckBox>
#include <QClipboard>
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
#include "ui/HelpWindow.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/QtDialogs.h"
#include "ui/SheetPrinter.h"
#include "ui/UiFont.h"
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

LoadSheetWindow::LoadSheetWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      ownChooser_(std::make_unique<QtFileChooser>(this)),
      ownMessages_(std::make_unique<QtMessageBox>(this)),
      chooser_(ownChooser_.get()),
      messages_(ownMessages_.get()),
      presenter_(*chooser_, *messages_, SystemFileSystem()) {
  Build();
}

LoadSheetWindow::LoadSheetWindow(IFileChooser& chooser, IMessageBox& messages, QWidget* parent)
    : QWidget(parent, Qt::Window),
      chooser_(&chooser),
      messages_(&messages),
      presenter_(chooser, messages, SystemFileSystem()) {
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
  chkKilograms_->setChecked(unit_ == WeightUnit::Kilograms);
  connect(&UnitSetting::Shared(), &UnitSetting::changed, this, [this](WeightUnit unit) {
    unit_ = unit;
    const QSignalBlocker quiet(chkKilograms_);
    chkKilograms_->setChecked(unit == WeightUnit::Kilograms);
    ShowSheet(presenter_.Sheet());
  });
  InstallHelpKey(*this, kHelpLoadSheet);
  resize(TwipsSize(11400, 10500));
  FitToScreen(*this);
  CentreOnScreen(*this);
}

void LoadSheetWindow::SetWeightUnit(WeightUnit unit) { UnitSetting::Shared().SetUnit(unit); }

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
  lblAircraft_ = Value("lblAircraft", QStringLiteral("Aircraft"), this);
  lblAircraft_->setFont(UiFont(9.75, true));
  header->addWidget(lblAircraft_);
  header->addSpacing(24);
  header->addWidget(Caption("lblProfileCaption", QStringLiteral("Profile:"), this));
  lblProfile_ = Value("lblProfile", QStringLiteral("Profile"), this);
  header->addWidget(lblProfile_);
  header->addStretch();
  root->addLayout(header);

  lblNote_ = Caption("lblNote", QString(), this);
  lblNote_->setWordWrap(true);
  lblNote_->setAccessibleName(QStringLiteral("Note"));
  root->addWidget(lblNote_);

  tblStations_ = new QTableWidget(0, kStationColumns, this);
  tblStations_->setObjectName(QStringLiteral("tblStations"));
  tblStations_->setAccessibleName(QStringLiteral("Stations"));
  tblStations_->setHorizontalHeaderLabels({QStringLiteral("Index"), QStringLiteral("Name"),
                                           QStringLiteral("Carries"), QStringLiteral("Passengers"),
                                           QStringLiteral("Weight (lbs)"),
                                           QStringLiteral("Weight (kg)")});
  tblStations_->verticalHeader()->hide();
  tblStations_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblStations_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Columns are fitted once per sheet (ShowStations), not on every cell set.
  tblStations_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  tblStations_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  tblStations_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tblStations_->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
  // Tab goes on to the next control, not from cell to cell.
  tblStations_->setTabKeyNavigation(false);
  root->addWidget(tblStations_, 3);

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
  addRow(0, "lblPayloadCaption", QStringLiteral("Total payload:"), lblPayload_, "lblPayload",
         &lblPayloadLimit_, "lblPayloadLimit");
  addRow(1, "lblZfwCaption", QStringLiteral("Zero fuel weight:"), lblZfw_, "lblZfw", &lblZfwLimit_,
         "lblZfwLimit");
  addRow(2, "lblCgArmCaption", QStringLiteral("ZFW CG:"), lblCgArm_, "lblCgArm", nullptr, nullptr);
  addRow(3, "lblCgMacCaption", QStringLiteral("ZFW CG in % MAC:"), lblCgMac_, "lblCgMac",
         &lblCgLimits_, "lblCgLimits");
  addRow(4, "lblDowCaption", QStringLiteral("Dry operating weight:"), lblDow_, "lblDow", nullptr,
         nullptr);
  addRow(5, "lblTowCaption", QStringLiteral("Take-off weight:"), lblTow_, "lblTow", &lblTowLimit_,
         "lblTowLimit");
  addRow(6, "lblTowCgCaption", QStringLiteral("TOW CG:"), lblTowCg_, "lblTowCg", nullptr, nullptr);
  addRow(7, "lblLwCaption", QStringLiteral("Landing weight:"), lblLw_, "lblLw", &lblLwLimit_,
         "lblLwLimit");
  addRow(8, "lblLwCgCaption", QStringLiteral("LW CG:"), lblLwCg_, "lblLwCg", nullptr, nullptr);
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
  txtCargo_ = new QLineEdit(this);
  txtCargo_->setObjectName(QStringLiteral("txtCargo"));
  txtCargo_->setAccessibleName(QStringLiteral("Cargo in lbs"));
  txtCargo_->setPlaceholderText(QStringLiteral("0"));
  txtCargo_->setMaximumWidth(TwipsSize(1500, 0).width());
  SetToolTipAndDescription(*txtCargo_,
                           QStringLiteral("Freight besides the passengers' bags, shared by the "
                                          "holds by their max"));
  connect(txtCargo_, &QLineEdit::editingFinished, this, &LoadSheetWindow::CargoEdited);
  fuel->addWidget(txtCargo_);
  addField("lblFuelCaption", QStringLiteral("Fuel:"), txtFuel_, "txtFuel");
  addField("lblTripFuelCaption", QStringLiteral("Trip fuel:"), txtTripFuel_, "txtTripFuel");
  fuel->addStretch();
  command5_ = new WrappingButton(QStringLiteral("Open flight plan..."), this);
  command5_->setObjectName(QStringLiteral("Command5"));
  command5_->setMinimumSize(TwipsSize(1800, 495));
  SetToolTipAndDescription(*command5_,
                           QStringLiteral("Boards the passengers and loads the fuel of a flight "
                                          "plan of the online flight planner, saved as XML"));
  connect(command5_, &QPushButton::clicked, this, &LoadSheetWindow::OpenFlightPlanClicked);
  fuel->addWidget(command5_);
  root->addLayout(fuel);

  lstWarnings_ = new QListWidget(this);
  lstWarnings_->setObjectName(QStringLiteral("lstWarnings"));
  lstWarnings_->setAccessibleName(QStringLiteral("Warnings"));
  lstWarnings_->setWordWrap(true);
  root->addWidget(lstWarnings_, 1);

  auto* pictures = new QHBoxLayout;
  picSideView_ = new StationDiagram(this);
  pictures->addWidget(picSideView_, 1);
  picEnvelope_ = new EnvelopeDiagram(this);
  pictures->addWidget(picEnvelope_, 1);
  root->addLayout(pictures, 4);

  root->addWidget(Caption("lblLinesCaption",
                          QStringLiteral("Lines to paste into the aircraft's aircraft.cfg or "
                                         "flight_model.cfg, in place of the lines of the same "
                                         "stations:"),
                          this));
  text1_ = NewLinesToCopy(QStringLiteral("Lines to paste"), this);

  root->addWidget(text1_, 1);

  // With the buttons below the part that scrolls: its Send button stays in
  // sight too.
  simulator_ = new SimulatorPanel(this);
  outer->addWidget(simulator_);

  auto* buttons = new QHBoxLayout;
  chkKilograms_ = new QCheckBox(QStringLiteral("Weights in kg"), this);
  chkKilograms_->setObjectName(QStringLiteral("chkKilograms"));
  chkKilograms_->setAccessibleName(QStringLiteral("Weights in kg"));
  SetToolTipAndDescription(*chkKilograms_,
                           QStringLiteral("Shows the weights of the whole program in kilograms "
                                          "first; the lines to paste stay in pounds."));
  connect(chkKilograms_, &QCheckBox::toggled, this, [this](bool kilograms) {
    SetWeightUnit(kilograms ? WeightUnit::Kilograms : WeightUnit::Pounds);
  });
  command3_ = new WrappingButton(QStringLiteral("Read stations from the aircraft's file..."), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setMinimumSize(TwipsSize(2400, 495));
  SetToolTipAndDescription(*command3_,
                           QStringLiteral("Guesses the Station1, Station2, ... lines for "
                                          "Configs.ini from the aircraft's aircraft.cfg or "
                                          "flight_model.cfg"));
  connect(command3_, &QPushButton::clicked, this, &LoadSheetWindow::ReadStationsClicked);
  buttons->addWidget(command3_);
  command4_ = new WrappingButton(QStringLiteral("Write into the aircraft's file..."), this);
  command4_->setObjectName(QStringLiteral("Command4"));
  command4_->setMinimumSize(TwipsSize(2400, 495));
  SetToolTipAndDescription(*command4_, QString::fromUtf8(kWriteTip));
  connect(command4_, &QPushButton::clicked, this, &LoadSheetWindow::WriteLoadClicked);
  buttons->addWidget(command4_);
  command6_ = new WrappingButton(QStringLiteral("Save as PDF..."), this);
  command6_->setObjectName(QStringLiteral("Command6"));
  command6_->setMinimumSize(TwipsSize(1800, 495));
  SetToolTipAndDescription(*command6_,
                           QStringLiteral("Saves the load & trim sheet on one A4 page as a PDF "
                                          "file"));
  connect(command6_, &QPushButton::clicked, this, &LoadSheetWindow::SavePdfClicked);
  buttons->addWidget(command6_);
  command7_ = new WrappingButton(QStringLiteral("Print..."), this);
  command7_->setObjectName(QStringLiteral("Command7"));
  command7_->setMinimumSize(TwipsSize(1215, 495));
  SetToolTipAndDescription(*command7_, QStringLiteral("Prints the load & trim sheet on one page"));
  connect(command7_, &QPushButton::clicked, this, &LoadSheetWindow::PrintClicked);
  // The Windows build of Qt has no print support: "Save as PDF..." alone.
  command7_->setVisible(SheetPrintingAvailable());
  buttons->addWidget(command7_);
  buttons->addStretch();
  buttons->addWidget(chkKilograms_);
  command1_ = new WrappingButton(QStringLiteral("Copy"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setMinimumSize(TwipsSize(1215, 495));
  SetToolTipAndDescription(*command1_, QStringLiteral("Puts the lines to paste on the clipboard."));
  connect(command1_, &QPushButton::clicked, this, &LoadSheetWindow::CopyLines);
  buttons->addWidget(command1_);
  command2_ = new WrappingButton(QStringLiteral("Close"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setMinimumSize(TwipsSize(1215, 495));
  connect(command2_, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(command2_);
  outer->addLayout(buttons);

  setTabOrder(tblStations_, txtCargo_);
  setTabOrder(txtCargo_, txtFuel_);
  setTabOrder(txtFuel_, txtTripFuel_);
  setTabOrder(txtTripFuel_, command5_);
  setTabOrder(command5_, lstWarnings_);
  setTabOrder(lstWarnings_, text1_);
  setTabOrder(text1_, command1_);
  setTabOrder(command1_, command2_);
  setTabOrder(command2_, command3_);
  setTabOrder(command3_, command4_);
  setTabOrder(command4_, command6_);
  setTabOrder(command6_, command7_);
  setTabOrder(command7_, chkKilograms_);
  setTabOrder(chkKilograms_, simulator_);
}

void LoadSheetWindow::ShowSheet(const LoadSheet& sheet) {
  const LoadSheetScreen screen = presenter_.Show(sheet, unit_);
  const LoadSheet& shown = presenter_.Sheet();
  lblAircraft_->SetCaption(screen.aircraft);
  lblProfile_->SetCaption(screen.profile);
  ShowStations(screen);
  ShowFigures(screen);
  ShowMessages(screen);
  picSideView_->SetUnit(unit_);
  picSideView_->ShowSheet(shown);
  picEnvelope_->ShowSheet(shown);
  simulator_->SetSheet(shown);

  ShowWriteButton(screen);

  pasteText_ = screen.pasteText;
  QString lines = Q(pasteText_);
  if (lines.endsWith(u'\n')) lines.chop(1);
  text1_->setPlainText(lines);
  text1_->selectAll();
  // Up to five lines in sight on the smallest window, every line as it
  // grows; more scroll.
  const int count = std::max(static_cast<int>(screen.pasteLines), 1);
  const auto heightFor = [this](int lineCount) {
    return text1_->fontMetrics().lineSpacing() * lineCount +
           static_cast<int>(text1_->document()->documentMargin() * 2) + 2 * text1_->frameWidth() +
           text1_->horizontalScrollBar()->sizeHint().height();
  };
  text1_->setMinimumHeight(heightFor(std::min(count, 5)));
  text1_->setMaximumHeight(heightFor(count));
}

void LoadSheetWindow::ShowWriteButton(const LoadSheetScreen& screen) {
  command4_->setEnabled(screen.writeEnabled);
  SetToolTipAndDescription(*command4_, Q(screen.writeTip));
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
  tblStations_->setRowCount(static_cast<int>(screen.stations.size()));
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
      tblStations_->setItem(row, column, item);
    }
  }
  tblStations_->setVisible(!screen.stations.empty());
  for (int column = 0; column < kStationColumns; ++column) {
    if (column != kNameColumn) tblStations_->resizeColumnToContents(column);
  }
  // At least as tall as its rows up to three, and as the window grows up to
  // all of them; rows out of sight scroll.
  const int frame =
      tblStations_->horizontalHeader()->sizeHint().height() + 2 * tblStations_->frameWidth();
  int inSight = frame;
  int all = frame;
  for (int row = 0; row < tblStations_->rowCount(); ++row) {
    if (row < 3) inSight += tblStations_->rowHeight(row);
    all += tblStations_->rowHeight(row);
  }
  tblStations_->setMinimumHeight(inSight);
  tblStations_->setMaximumHeight(all);
}

void LoadSheetWindow::ShowFigures(const LoadSheetScreen& screen) {
  struct Row {
    const FigureShown& figure;
    QtLabel* value;
    const char* captionName;
    QtLabel* limit;
  };
  const Row rows[] = {
      {screen.payload, lblPayload_, "lblPayloadCaption", lblPayloadLimit_},
      {screen.zfw, lblZfw_, "lblZfwCaption", lblZfwLimit_},
      {screen.cgArm, lblCgArm_, "lblCgArmCaption", nullptr},
      {screen.cgMac, lblCgMac_, "lblCgMacCaption", lblCgLimits_},
      {screen.dow, lblDow_, "lblDowCaption", nullptr},
      {screen.tow, lblTow_, "lblTowCaption", lblTowLimit_},
      {screen.towCg, lblTowCg_, "lblTowCgCaption", nullptr},
      {screen.lw, lblLw_, "lblLwCaption", lblLwLimit_},
      {screen.lwCg, lblLwCg_, "lblLwCgCaption", nullptr},
  };
  for (const Row& row : rows) {
    SetValue(*row.value, row.figure.value, row.figure.warned);
    if (row.limit) row.limit->SetCaption(row.figure.limit);
    // A figure the aircraft's section does not allow is left out, caption
    // and limit too, so that no empty row is left. The payload always shows.
    if (row.value == lblPayload_) continue;
    row.value->setVisible(row.figure.shown);
    findChild<QLabel*>(QLatin1String(row.captionName))->setVisible(row.figure.shown);
    if (row.limit) row.limit->setVisible(row.figure.shown);
  }
  for (QWidget* field : {static_cast<QWidget*>(txtFuel_), static_cast<QWidget*>(txtTripFuel_)}) {
    field->setEnabled(screen.fuelEnabled);
  }
}

void LoadSheetWindow::ShowFuel(std::optional<double> fuel, std::optional<double> trip) {
  txtFuel_->setText(Q(LoadSheetPresenter::FuelText(fuel)));
  txtTripFuel_->setText(Q(LoadSheetPresenter::FuelText(trip)));
}

void LoadSheetWindow::ShowCargo(double pounds) { txtCargo_->setText(Q(presenter_.ShowCargo(pounds))); }

void LoadSheetWindow::FuelEdited() {
  if (tellingFuelSlip_) return;
  tellingFuelSlip_ = true;
  const FuelEntry entry = presenter_.FuelTyped(ToStdString(txtFuel_->text().trimmed()),
                                               ToStdString(txtTripFuel_->text().trimmed()));
  tellingFuelSlip_ = false;
  if (entry.slip != FuelEntry::Slip::None) {
    (entry.slip == FuelEntry::Slip::Fuel ? txtFuel_ : txtTripFuel_)->selectAll();
    return;
  }
  if (onFuelChanged) onFuelChanged(entry.fuel, entry.trip);
}

void LoadSheetWindow::OpenFlightPlanClicked() {
  const std::optional<FlightPlan> plan = presenter_.OpenFlightPlan();
  if (plan && onFlightPlan) onFlightPlan(*plan);
}

void LoadSheetWindow::ShowMessages(const LoadSheetScreen& screen) {
  lblNote_->setText(Q(screen.note));
  lblNote_->setVisible(!screen.note.empty());
  QPalette palette = lblNote_->palette();
  palette.setColor(QPalette::WindowText, screen.noteWarns
                                             ? kWarningColour
                                             : this->palette().color(QPalette::WindowText));
  lblNote_->setPalette(palette);

  lstWarnings_->clear();
  for (const std::string& warning : screen.warnings) {
    auto* item = new QListWidgetItem(Q(warning), lstWarnings_);
    if (screen.warned) item->setForeground(kWarningColour);
  }
  // Two warnings in sight on the smallest window, up to four as it grows;
  // more scroll.
  const auto heightFor = [this](int lineCount) {
    return lstWarnings_->fontMetrics().lineSpacing() * lineCount + 2 * lstWarnings_->frameWidth() +
           6;
  };
  lstWarnings_->setMinimumHeight(heightFor(std::min(lstWarnings_->count(), 2)));
  lstWarnings_->setMaximumHeight(heightFor(std::min(lstWarnings_->count(), 4)));
}

void LoadSheetWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  text1_->selectAll();
  text1_->setFocus();
}

void LoadSheetWindow::CargoEdited() {
  const std::optional<double> pounds =
      presenter_.CargoTyped(txtCargo_->text().trimmed().toStdString());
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
  text1_->selectAll();
}

}  // namespace balvestra
