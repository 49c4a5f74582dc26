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
#include <cmath>

#include "aircraftfile/FileSave.h"
#include "core/Conversions.h"
#include "loadsheet/FuelAmount.h"
#include "loadsheet/SheetText.h"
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

// The mark of a figure past its limit; the words after it say which way, so
// that the warning does not rest on colour alone.
const QString kWarningMark = QStringLiteral("\u26A0 ");
const QColor kWarningColour(190, 20, 20);

enum Column { kIndex, kName, kCarries, kPassengers, kPounds, kKilograms, kColumns };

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

// The unit chosen first, then the other.
std::string BothUnits(double pounds, WeightUnit first) {
  const WeightUnit second =
      first == WeightUnit::Pounds ? WeightUnit::Kilograms : WeightUnit::Pounds;
  return WeightFigure(pounds, first) + "   " + WeightFigure(pounds, second);
}

// The mark of a warned figure and which way it is off; "" when it is not.
std::string MarkOf(const LoadSheet& sheet, SheetFigure figure) {
  for (const SheetWarning& warning : sheet.warnings) {
    if (warning.figure != figure) continue;
    switch (warning.kind) {
      case SheetWarningKind::CgForwardOfLimit:
        return "\u26A0 forward of the limit";
      case SheetWarningKind::CgAftOfLimit:
        return "\u26A0 aft of the limit";
      case SheetWarningKind::CannotCompute:
        return "\u26A0 cannot be computed";
      case SheetWarningKind::OutsideEnvelope:
        return "\u26A0 outside the envelope";
      default:
        return "\u26A0 over the maximum";
    }
  }
  return {};
}

// A figure followed by its mark; only the mark when there is no figure.
std::string Marked(const std::optional<std::string>& figure, const std::string& mark) {
  if (!figure) return mark;
  return mark.empty() ? *figure : *figure + "   " + mark;
}

}  // namespace

const char* const LoadSheetWindow::kWriteTip =
    "Writes the lines to paste into the aircraft's aircraft.cfg or flight_model.cfg, with a "
    "backup";

const char* const LoadSheetWindow::kWriteNeedsPlanTip =
    "Nothing to write yet: this aircraft has no station plan in Configs.ini. Read the stations "
    "from the aircraft's file first and paste them into its section of Configs.ini.";

const char* const LoadSheetWindow::kNoStationsNote =
    "This aircraft has no stations in Configs.ini, so the whole payload goes into the one line "
    "below. To spread it over the aircraft's own stations, add the keys Station1, Station2, ... "
    "to its section of Configs.ini, each with a station_load line copied from aircraft.cfg or "
    "flight_model.cfg and what the station carries. Section 8 of \"How To Use.txt\" has a worked "
    "example.";

LoadSheetWindow::LoadSheetWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      ownChooser_(std::make_unique<QtFileChooser>(this)),
      ownMessages_(std::make_unique<QtMessageBox>(this)),
      chooser_(ownChooser_.get()),
      messages_(ownMessages_.get()) {
  Build();
}

LoadSheetWindow::LoadSheetWindow(IFileChooser& chooser, IMessageBox& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), chooser_(&chooser), messages_(&messages) {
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
  connect(&UnitSetting::Shared(), &UnitSetting::changed, this, [this](WeightUnit unit) {
    unit_ = unit;
    const QSignalBlocker quiet(kilogramsCheckBox_);
    kilogramsCheckBox_->setChecked(unit == WeightUnit::Kilograms);
    ShowSheet(sheet_);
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
  aircraftLabel_ = Value("lblAircraft", QStringLiteral("Aircraft"), this);
  aircraftLabel_->setFont(UiFont(9.75, true));
  header->addWidget(aircraftLabel_);
  header->addSpacing(24);
  header->addWidget(Caption("lblProfileCaption", QStringLiteral("Profile:"), this));
  profileLabel_ = Value("lblProfile", QStringLiteral("Profile"), this);
  header->addWidget(profileLabel_);
  header->addStretch();
  root->addLayout(header);

  noteLabel_ = Caption("lblNote", QString(), this);
  noteLabel_->setWordWrap(true);
  noteLabel_->setAccessibleName(QStringLiteral("Note"));
  root->addWidget(noteLabel_);

  stationTable_ = new QTableWidget(0, kColumns, this);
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
  stationTable_->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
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
  openFlightPlanButton_ = new WrappingButton(QStringLiteral("Open flight plan..."), this);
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
  savePdfButton_ = new WrappingButton(QStringLiteral("Save as PDF..."), this);
  savePdfButton_->setObjectName(QStringLiteral("Command6"));
  savePdfButton_->setMinimumSize(TwipsSize(1800, 495));
  SetToolTipAndDescription(*savePdfButton_,
                           QStringLiteral("Saves the load & trim sheet on one A4 page as a PDF "
                                          "file"));
  connect(savePdfButton_, &QPushButton::clicked, this, &LoadSheetWindow::SavePdfClicked);
  buttons->addWidget(savePdfButton_);
  printButton_ = new WrappingButton(QStringLiteral("Print..."), this);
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
  copyButton_ = new WrappingButton(QStringLiteral("Copy"), this);
  copyButton_->setObjectName(QStringLiteral("Command1"));
  copyButton_->setMinimumSize(TwipsSize(1215, 495));
  SetToolTipAndDescription(*copyButton_,
                           QStringLiteral("Puts the lines to paste on the clipboard."));
  connect(copyButton_, &QPushButton::clicked, this, &LoadSheetWindow::CopyLines);
  buttons->addWidget(copyButton_);
  closeButton_ = new WrappingButton(QStringLiteral("Close"), this);
  closeButton_->setObjectName(QStringLiteral("Command2"));
  closeButton_->setMinimumSize(TwipsSize(1215, 495));
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(closeButton_);
  outer->addLayout(buttons);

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
  sheet_ = sheet;
  aircraftLabel_->SetCaption(sheet.aircraft);
  profileLabel_->SetCaption(sheet.profile.empty() ? "none" : sheet.profile);
  ShowStations(sheet);
  ShowFigures(sheet);
  ShowMessages(sheet);
  sideView_->SetUnit(unit_);
  sideView_->ShowSheet(sheet);
  envelopeDiagram_->ShowSheet(sheet);
  simulator_->SetSheet(sheet);

  ShowWriteButton(sheet);

  pasteText_ = PasteText(sheet);
  QString lines = Q(pasteText_);
  if (lines.endsWith(u'\n')) lines.chop(1);
  pasteLinesBox_->setPlainText(lines);
  pasteLinesBox_->selectAll();
  // Up to five lines in sight on the smallest window, every line as it
  // grows; more scroll.
  const int count = std::max(static_cast<int>(sheet.pasteLines.size()), 1);
  const auto heightFor = [this](int shown) {
    return pasteLinesBox_->fontMetrics().lineSpacing() * shown +
           static_cast<int>(pasteLinesBox_->document()->documentMargin() * 2) +
           2 * pasteLinesBox_->frameWidth() +
           pasteLinesBox_->horizontalScrollBar()->sizeHint().height();
  };
  pasteLinesBox_->setMinimumHeight(heightFor(std::min(count, 5)));
  pasteLinesBox_->setMaximumHeight(heightFor(count));
}

void LoadSheetWindow::ShowWriteButton(const LoadSheet& sheet) {
  // Only a plan's stations can be written; the pilot's station_load.0 never.
  writeLoadButton_->setEnabled(!sheet.stations.empty());
  QString tip = QString::fromUtf8(kWriteTip);
  if (!sheet.planned) {
    tip = QString::fromUtf8(kWriteNeedsPlanTip);
  } else if (sheet.stations.empty()) {
    tip = QStringLiteral("Nothing to write: the station plan of ") + Q(sheet.aircraft) +
          QStringLiteral(
              " in Configs.ini cannot be used until it is put right (see the note "
              "above).");
  }
  SetToolTipAndDescription(*writeLoadButton_, tip);
}

SheetHeader LoadSheetWindow::Header() const {
  SheetHeader header;
  header.aircraft = sheet_.aircraft;
  header.profile = sheet_.profile;
  header.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  return header;
}

void LoadSheetWindow::SavePdfClicked() {
  SavePdfStep(LoadTrimSheetPdf(sheet_, Header(), unit_), "loadsheet.pdf", *chooser_,
              *messages_, SystemFileSystem());
}

void LoadSheetWindow::PrintClicked() {
  const SheetHeader header = Header();
  PrintPage(this, [this, &header](Canvas& canvas) {
    DrawLoadTrimSheet(canvas, sheet_, header, unit_);
  });
}

void LoadSheetWindow::ShowStations(const LoadSheet& sheet) {
  stationTable_->setRowCount(static_cast<int>(sheet.stations.size()));
  for (std::size_t i = 0; i < sheet.stations.size(); ++i) {
    const SheetStation& station = sheet.stations[i];
    const bool warned = sheet.WarnsStation(i);
    const QString mark = warned ? kWarningMark : QString();
    const QString cells[kColumns] = {
        QString::number(station.index),
        Q(station.name),
        Q(station.carries),
        station.hold || station.fixed ? QString() : QString::number(station.passengers),
        mark + Q(GroupedPounds(station.weight)),
        mark + Q(GroupedKilograms(station.weight)),
    };
    QString tip;
    for (const SheetWarning& warning : sheet.warnings) {
      if (warning.figure == SheetFigure::Station && warning.station == i) {
        tip = Q(WarningText(sheet, warning, unit_));
      }
    }
    const int row = static_cast<int>(i);
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column >= kPassengers) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (warned) {
        item->setForeground(kWarningColour);
        item->setToolTip(tip);
      }
      stationTable_->setItem(row, column, item);
    }
  }
  stationTable_->setVisible(!sheet.stations.empty());
  for (int column = 0; column < kColumns; ++column) {
    if (column != kName) stationTable_->resizeColumnToContents(column);
  }
  // At least as tall as its rows up to three, and as the window grows up to
  // all of them; rows out of sight scroll.
  const int frame =
      stationTable_->horizontalHeader()->sizeHint().height() + 2 * stationTable_->frameWidth();
  int shown = frame;
  int all = frame;
  for (int row = 0; row < stationTable_->rowCount(); ++row) {
    if (row < 3) shown += stationTable_->rowHeight(row);
    all += stationTable_->rowHeight(row);
  }
  stationTable_->setMinimumHeight(shown);
  stationTable_->setMaximumHeight(all);
}

void LoadSheetWindow::ShowFigures(const LoadSheet& sheet) {
  const AircraftFigures& figures = sheet.figures;
  const auto show = [&sheet](QtLabel& label, SheetFigure figure,
                             const std::optional<std::string>& text) {
    const std::string mark = MarkOf(sheet, figure);
    SetValue(label, Marked(text, mark), !mark.empty());
  };
  show(*payloadLabel_, SheetFigure::Payload, BothUnits(sheet.totalPayload, unit_));
  payloadLimitLabel_->SetCaption(
      figures.maxPayload ? "max " + WeightFigure(*figures.maxPayload, unit_) : "");

  show(*zfwLabel_, SheetFigure::Zfw,
       sheet.zfw ? std::optional(BothUnits(*sheet.zfw, unit_)) : std::nullopt);
  zfwLimitLabel_->SetCaption(
      figures.maxZfw && sheet.zfw ? "max " + WeightFigure(*figures.maxZfw, unit_) : "");
  show(*cgArmLabel_, SheetFigure::CgArm,
       sheet.cgArm
           ? std::optional(ArmText(*sheet.cgArm) + " ft from the datum (forward is positive)")
           : std::nullopt);
  show(*cgMacLabel_, SheetFigure::CgMac,
       sheet.cgMac ? std::optional(MacText(*sheet.cgMac) + "% MAC") : std::nullopt);
  const std::string limits = CgLimitsText(figures);
  cgLimitsLabel_->SetCaption(sheet.cgMac && !limits.empty() ? "limits " + limits : "");

  // A figure the aircraft's section does not allow is left out, caption and all.
  // Its limit goes with it, so that no empty row is left.
  const auto showRow = [this](QtLabel* value, const char* captionName, QtLabel* limit) {
    const bool shown = !value->text().isEmpty();
    value->setVisible(shown);
    findChild<QLabel*>(QLatin1String(captionName))->setVisible(shown);
    if (limit) limit->setVisible(shown);
  };
  const auto cg = [](const std::optional<double>& arm, const std::optional<double>& mac) {
    if (!arm) return std::optional<std::string>();
    return std::optional(ArmText(*arm) + " ft" + (mac ? ", " + MacText(*mac) + "% MAC" : ""));
  };
  const auto both = [this](const std::optional<double>& pounds) {
    return pounds ? std::optional(BothUnits(*pounds, unit_)) : std::nullopt;
  };
  SetValue(*dowLabel_, sheet.dow ? BothUnits(*sheet.dow, unit_) : "", false);
  show(*towLabel_, SheetFigure::Tow, both(sheet.tow));
  towLimitLabel_->SetCaption(figures.mtow && sheet.tow ? "max " + WeightFigure(*figures.mtow, unit_)
                                                       : "");
  show(*towCgLabel_, SheetFigure::TowCg, cg(sheet.towCgArm, sheet.towCgMac));
  show(*lwLabel_, SheetFigure::Lw, both(sheet.lw));
  lwLimitLabel_->SetCaption(figures.mlw && sheet.lw ? "max " + WeightFigure(*figures.mlw, unit_)
                                                    : "");
  show(*lwCgLabel_, SheetFigure::LwCg, cg(sheet.lwCgArm, sheet.lwCgMac));

  showRow(zfwLabel_, "lblZfwCaption", zfwLimitLabel_);
  showRow(cgArmLabel_, "lblCgArmCaption", nullptr);
  showRow(cgMacLabel_, "lblCgMacCaption", cgLimitsLabel_);
  showRow(dowLabel_, "lblDowCaption", nullptr);
  showRow(towLabel_, "lblTowCaption", towLimitLabel_);
  showRow(towCgLabel_, "lblTowCgCaption", nullptr);
  showRow(lwLabel_, "lblLwCaption", lwLimitLabel_);
  showRow(lwCgLabel_, "lblLwCgCaption", nullptr);
  // Fuel goes into a sheet's weights: without a plan there are none.
  for (QWidget* field :
       {static_cast<QWidget*>(fuelField_), static_cast<QWidget*>(tripFuelField_)}) {
    field->setEnabled(sheet.planned);
  }
}

void LoadSheetWindow::ShowFuel(std::optional<double> fuel, std::optional<double> trip) {
  const auto text = [this](const std::optional<double>& pounds) {
    return pounds ? Q(FigureText(std::round(*pounds))) : QString();
  };
  fuelField_->setText(text(fuel));
  tripFuelField_->setText(text(trip));
}

void LoadSheetWindow::ShowCargo(double pounds) {
  cargo_ = pounds;
  cargoField_->setText(pounds > 0 ? Q(FigureText(std::round(pounds))) : QString());
}

void LoadSheetWindow::FuelEdited() {
  if (tellingFuelSlip_) return;
  std::optional<double> amounts[2];
  QLineEdit* fields[2] = {fuelField_, tripFuelField_};
  for (int i = 0; i < 2; ++i) {
    const std::string typed = ToStdString(fields[i]->text().trimmed());
    if (typed.empty()) continue;
    amounts[i] = ParseFuelAmount(typed);
    if (!amounts[i]) {
      tellingFuelSlip_ = true;
      messages_->Show("\"" + typed +
                          "\" is not an amount of fuel from 0 to 2,000,000 lbs. Type the pounds, "
                          "such as 12000, or kilograms with kg, such as 5443kg.",
                      "Balvestra", MessageButtons::Ok, MessageIcon::None);
      tellingFuelSlip_ = false;
      fields[i]->selectAll();
      return;
    }
  }
  // A trip without fuel to burn it from is no landing weight yet.
  if (!amounts[0]) amounts[1].reset();
  if (onFuelChanged) onFuelChanged(amounts[0], amounts[1]);
}

void LoadSheetWindow::OpenFlightPlanClicked() {
  const std::optional<std::filesystem::path> file =
      chooser_->Choose("Open the flight plan (OFP, saved as XML)", {});
  if (!file) return;
  const FlightPlanReading reading = ReadFlightPlan(*file, SystemFileSystem());
  if (!reading.plan) {
    messages_->Show(reading.message, "Balvestra", MessageButtons::Ok, MessageIcon::None);
    return;
  }
  if (onFlightPlan) onFlightPlan(*reading.plan);
}

void LoadSheetWindow::ShowMessages(const LoadSheet& sheet) {
  std::string note;
  if (!sheet.problems.empty()) {
    note =
        "The station plan in Configs.ini cannot be used, so the whole payload stays in the one "
        "line below:";
    for (const std::string& problem : sheet.problems) note += "\n\u26A0 " + problem;
  } else if (sheet.stations.empty()) {
    note = kNoStationsNote;
  }
  noteLabel_->setText(Q(note));
  noteLabel_->setVisible(!note.empty());
  QPalette palette = noteLabel_->palette();
  palette.setColor(QPalette::WindowText, sheet.problems.empty()
                                             ? this->palette().color(QPalette::WindowText)
                                             : kWarningColour);
  noteLabel_->setPalette(palette);

  warningList_->clear();
  for (const SheetWarning& warning : sheet.warnings) {
    auto* item =
        new QListWidgetItem(kWarningMark + Q(WarningText(sheet, warning, unit_)), warningList_);
    item->setForeground(kWarningColour);
  }
  if (sheet.warnings.empty()) warningList_->addItem(QStringLiteral("No warnings."));
  // Two warnings in sight on the smallest window, up to four as it grows;
  // more scroll.
  const auto heightFor = [this](int shown) {
    return warningList_->fontMetrics().lineSpacing() * shown + 2 * warningList_->frameWidth() + 6;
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
  const std::string typed = cargoField_->text().trimmed().toStdString();
  std::optional<double> pounds = typed.empty() ? std::optional<double>(0) : StrictNumber(typed);
  if (!pounds || !(*pounds >= 0) || *pounds > 1e9) {
    messages_->Show(
        "The cargo must be a weight in lbs from 0 to 1000000000, such as 5000. It "
        "now reads: \"" +
            typed + "\"",
        kAppTitle, MessageButtons::Ok, MessageIcon::None);
    return;
  }
  if (*pounds == cargo_) return;
  cargo_ = *pounds;
  if (cargoHandler_) cargoHandler_(cargo_);
}

void LoadSheetWindow::ReadStationsClicked() {
  const std::optional<std::string> block = ReadStationsStep(fileContext_, *chooser_, *messages_);
  if (!block) return;
  if (!blockWindow_) blockWindow_ = new StationsBlockWindow(this);
  blockWindow_->ShowBlock(*block);
  blockWindow_->show();
  blockWindow_->raise();
  blockWindow_->activateWindow();
}

void LoadSheetWindow::WriteLoadClicked() {
  WriteLoadStep(sheet_, fileContext_, *chooser_, *messages_);
}

void LoadSheetWindow::CopyLines() {
  QGuiApplication::clipboard()->setText(Q(pasteText_));
  pasteLinesBox_->selectAll();
}

}  // namespace balvestra
