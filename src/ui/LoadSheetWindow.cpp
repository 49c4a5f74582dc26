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
  chkKilograms_->setChecked(unit_ == WeightUnit::Kilograms);
  connect(&UnitSetting::Shared(), &UnitSetting::changed, this, [this](WeightUnit unit) {
    unit_ = unit;
    const QSignalBlocker quiet(chkKilograms_);
    chkKilograms_->setChecked(unit == WeightUnit::Kilograms);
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

  tblStations_ = new QTableWidget(0, kColumns, this);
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
  tblStations_->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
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
  sheet_ = sheet;
  lblAircraft_->SetCaption(sheet.aircraft);
  lblProfile_->SetCaption(sheet.profile.empty() ? "none" : sheet.profile);
  ShowStations(sheet);
  ShowFigures(sheet);
  ShowMessages(sheet);
  picSideView_->SetUnit(unit_);
  picSideView_->ShowSheet(sheet);
  picEnvelope_->ShowSheet(sheet);
  simulator_->SetSheet(sheet);

  ShowWriteButton(sheet);

  pasteText_ = PasteText(sheet);
  QString lines = Q(pasteText_);
  if (lines.endsWith(u'\n')) lines.chop(1);
  text1_->setPlainText(lines);
  text1_->selectAll();
  // Up to five lines in sight on the smallest window, every line as it
  // grows; more scroll.
  const int count = std::max(static_cast<int>(sheet.pasteLines.size()), 1);
  const auto heightFor = [this](int shown) {
    return text1_->fontMetrics().lineSpacing() * shown +
           static_cast<int>(text1_->document()->documentMargin() * 2) + 2 * text1_->frameWidth() +
           text1_->horizontalScrollBar()->sizeHint().height();
  };
  text1_->setMinimumHeight(heightFor(std::min(count, 5)));
  text1_->setMaximumHeight(heightFor(count));
}

void LoadSheetWindow::ShowWriteButton(const LoadSheet& sheet) {
  // Only a plan's stations can be written; the pilot's station_load.0 never.
  command4_->setEnabled(!sheet.stations.empty());
  QString tip = QString::fromUtf8(kWriteTip);
  if (!sheet.planned) {
    tip = QString::fromUtf8(kWriteNeedsPlanTip);
  } else if (sheet.stations.empty()) {
    tip = QStringLiteral("Nothing to write: the station plan of ") + Q(sheet.aircraft) +
          QStringLiteral(
              " in Configs.ini cannot be used until it is put right (see the note "
              "above).");
  }
  SetToolTipAndDescription(*command4_, tip);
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
  tblStations_->setRowCount(static_cast<int>(sheet.stations.size()));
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
      tblStations_->setItem(row, column, item);
    }
  }
  tblStations_->setVisible(!sheet.stations.empty());
  for (int column = 0; column < kColumns; ++column) {
    if (column != kName) tblStations_->resizeColumnToContents(column);
  }
  // At least as tall as its rows up to three, and as the window grows up to
  // all of them; rows out of sight scroll.
  const int frame =
      tblStations_->horizontalHeader()->sizeHint().height() + 2 * tblStations_->frameWidth();
  int shown = frame;
  int all = frame;
  for (int row = 0; row < tblStations_->rowCount(); ++row) {
    if (row < 3) shown += tblStations_->rowHeight(row);
    all += tblStations_->rowHeight(row);
  }
  tblStations_->setMinimumHeight(shown);
  tblStations_->setMaximumHeight(all);
}

void LoadSheetWindow::ShowFigures(const LoadSheet& sheet) {
  const AircraftFigures& figures = sheet.figures;
  const auto show = [&sheet](QtLabel& label, SheetFigure figure,
                             const std::optional<std::string>& text) {
    const std::string mark = MarkOf(sheet, figure);
    SetValue(label, Marked(text, mark), !mark.empty());
  };
  show(*lblPayload_, SheetFigure::Payload, BothUnits(sheet.totalPayload, unit_));
  lblPayloadLimit_->SetCaption(
      figures.maxPayload ? "max " + WeightFigure(*figures.maxPayload, unit_) : "");

  show(*lblZfw_, SheetFigure::Zfw,
       sheet.zfw ? std::optional(BothUnits(*sheet.zfw, unit_)) : std::nullopt);
  lblZfwLimit_->SetCaption(
      figures.maxZfw && sheet.zfw ? "max " + WeightFigure(*figures.maxZfw, unit_) : "");
  show(*lblCgArm_, SheetFigure::CgArm,
       sheet.cgArm
           ? std::optional(ArmText(*sheet.cgArm) + " ft from the datum (forward is positive)")
           : std::nullopt);
  show(*lblCgMac_, SheetFigure::CgMac,
       sheet.cgMac ? std::optional(MacText(*sheet.cgMac) + "% MAC") : std::nullopt);
  const std::string limits = CgLimitsText(figures);
  lblCgLimits_->SetCaption(sheet.cgMac && !limits.empty() ? "limits " + limits : "");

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
  SetValue(*lblDow_, sheet.dow ? BothUnits(*sheet.dow, unit_) : "", false);
  show(*lblTow_, SheetFigure::Tow, both(sheet.tow));
  lblTowLimit_->SetCaption(
      figures.mtow && sheet.tow ? "max " + WeightFigure(*figures.mtow, unit_) : "");
  show(*lblTowCg_, SheetFigure::TowCg, cg(sheet.towCgArm, sheet.towCgMac));
  show(*lblLw_, SheetFigure::Lw, both(sheet.lw));
  lblLwLimit_->SetCaption(
      figures.mlw && sheet.lw ? "max " + WeightFigure(*figures.mlw, unit_) : "");
  show(*lblLwCg_, SheetFigure::LwCg, cg(sheet.lwCgArm, sheet.lwCgMac));

  showRow(lblZfw_, "lblZfwCaption", lblZfwLimit_);
  showRow(lblCgArm_, "lblCgArmCaption", nullptr);
  showRow(lblCgMac_, "lblCgMacCaption", lblCgLimits_);
  showRow(lblDow_, "lblDowCaption", nullptr);
  showRow(lblTow_, "lblTowCaption", lblTowLimit_);
  showRow(lblTowCg_, "lblTowCgCaption", nullptr);
  showRow(lblLw_, "lblLwCaption", lblLwLimit_);
  showRow(lblLwCg_, "lblLwCgCaption", nullptr);
  // Fuel goes into a sheet's weights: without a plan there are none.
  for (QWidget* field : {static_cast<QWidget*>(txtFuel_), static_cast<QWidget*>(txtTripFuel_)}) {
    field->setEnabled(sheet.planned);
  }
}

void LoadSheetWindow::ShowFuel(std::optional<double> fuel, std::optional<double> trip) {
  const auto text = [this](const std::optional<double>& pounds) {
    return pounds ? Q(FigureText(std::round(*pounds))) : QString();
  };
  txtFuel_->setText(text(fuel));
  txtTripFuel_->setText(text(trip));
}

void LoadSheetWindow::ShowCargo(double pounds) {
  cargo_ = pounds;
  txtCargo_->setText(pounds > 0 ? Q(FigureText(std::round(pounds))) : QString());
}

void LoadSheetWindow::FuelEdited() {
  if (tellingFuelSlip_) return;
  std::optional<double> amounts[2];
  QLineEdit* fields[2] = {txtFuel_, txtTripFuel_};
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
  const Result<FlightPlan> plan = ReadFlightPlan(*file, SystemFileSystem());
  if (!plan) {
    messages_->Show(plan.message(), "Balvestra", MessageButtons::Ok, MessageIcon::None);
    return;
  }
  if (onFlightPlan) onFlightPlan(*plan);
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
  lblNote_->setText(Q(note));
  lblNote_->setVisible(!note.empty());
  QPalette palette = lblNote_->palette();
  palette.setColor(QPalette::WindowText, sheet.problems.empty()
                                             ? this->palette().color(QPalette::WindowText)
                                             : kWarningColour);
  lblNote_->setPalette(palette);

  lstWarnings_->clear();
  for (const SheetWarning& warning : sheet.warnings) {
    auto* item =
        new QListWidgetItem(kWarningMark + Q(WarningText(sheet, warning, unit_)), lstWarnings_);
    item->setForeground(kWarningColour);
  }
  if (sheet.warnings.empty()) lstWarnings_->addItem(QStringLiteral("No warnings."));
  // Two warnings in sight on the smallest window, up to four as it grows;
  // more scroll.
  const auto heightFor = [this](int shown) {
    return lstWarnings_->fontMetrics().lineSpacing() * shown + 2 * lstWarnings_->frameWidth() + 6;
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
  const std::string typed = txtCargo_->text().trimmed().toStdString();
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
  text1_->selectAll();
}

}  // namespace balvestra
