#include "report/LoadTrimSheet.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Utf8.h"
#include "loadsheet/Envelope.h"
#include "loadsheet/SheetText.h"
#include "pdf/PdfDocument.h"
#include "report/EnvelopePicture.h"

namespace balvestra {
namespace {

constexpr double kMargin = 40;
constexpr double kRight = Canvas::kWidth - kMargin;
constexpr double kBottom = 36;
constexpr double kTableSize = 8.5;
constexpr double kRowHeight = 10.5;
constexpr double kEnvelopeHeight = 215;
constexpr const char* kDash = "\u2014";  // what a figure that is not there shows
constexpr PdfColour kBlack{0, 0, 0};
constexpr PdfColour kWarned{0.8, 0.1, 0.1};
constexpr PdfColour kRule{0.55, 0.55, 0.55};

// A weight as the table shows it, without its unit (the header names it).
std::string Weight(const std::optional<double>& pounds, WeightUnit unit) {
  if (!pounds) return kDash;
  return unit == WeightUnit::Pounds ? GroupedPounds(*pounds) : GroupedKilograms(*pounds);
}

std::string Arm(const std::optional<double>& feet) { return feet ? ArmText(*feet) : kDash; }
std::string Mac(const std::optional<double>& percent) {
  return percent ? MacText(*percent) : kDash;
}

// At most `characters` characters, the last of a longer text an ellipsis.
std::string Cut(const std::string& text, std::size_t characters) {
  if (CharacterCount(text) <= characters) return text;
  return std::string(FirstCharacters(text, characters - 1)) + "\u2026";
}

// Lines of at most `characters` characters, broken at blanks where it can.
std::vector<std::string> Wrapped(const std::string& text, std::size_t characters) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (CharacterCount(rest) > characters) {
    const std::string_view head = FirstCharacters(rest, characters);
    std::size_t cut = head.rfind(' ');
    if (cut == std::string_view::npos || cut == 0) cut = head.size();
    lines.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  if (!rest.empty() || lines.empty()) lines.emplace_back(rest);
  return lines;
}

// One column of a table: where it starts, and whether its figures line up
// at their right end (its start is then its right end).
struct Column {
  double at = 0;
  bool right = false;
};

class Sheet {
 public:
  explicit Sheet(Canvas& page) : page_(page) {}

  double Y() const { return y_; }
  void Down(double points) { y_ -= points; }
  void MoveTo(double y) { y_ = y; }

  void Heading(const std::string& text) {
    Down(15);
    page_.FillColour(kBlack);
    page_.Text({kMargin, y_}, PdfFont::HelveticaBold, 9.5, text);
    page_.StrokeColour(kRule);
    page_.LineWidth(0.4);
    page_.Line({kMargin, y_ - 2.5}, {kRight, y_ - 2.5});
    Down(3);
  }

  // A row of cells in Courier; `warned` cells in red.
  void Row(const std::vector<Column>& columns, const std::vector<std::string>& cells,
           const std::vector<bool>& warned = {}) {
    Down(kRowHeight);
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
      const bool red = i < warned.size() && warned[i];
      page_.FillColour(red ? kWarned : kBlack);
      const double x =
          columns[i].right ? columns[i].at - CourierWidth(cells[i], kTableSize) : columns[i].at;
      page_.Text({x, y_}, PdfFont::Courier, kTableSize, cells[i]);
    }
  }

  void Line(const std::string& text, PdfFont font = PdfFont::Courier, bool red = false) {
    Down(kRowHeight);
    page_.FillColour(red ? kWarned : kBlack);
    page_.Text({kMargin, y_}, font, kTableSize, text);
  }

 private:
  Canvas& page_;
  double y_ = Canvas::kHeight - kMargin;
};

void AddHeader(Sheet& sheet, Canvas& page, const SheetHeader& header, WeightUnit unit) {
  sheet.Down(16);
  page.FillColour(kBlack);
  page.Text({kMargin, sheet.Y()}, PdfFont::HelveticaBold, 18, kSheetTitle);
  page.Text({kRight - 118, sheet.Y() + 4}, PdfFont::Helvetica, 8, "Load & trim sheet, Balvestra");
  page.StrokeColour(kBlack);
  page.LineWidth(1.2);
  page.Line({kMargin, sheet.Y() - 5}, {kRight, sheet.Y() - 5});
  sheet.Down(6);

  std::vector<std::pair<std::string, std::string>> fields;
  const auto field = [&fields](const char* name, const std::string& value) {
    if (!value.empty()) fields.emplace_back(name, value);
  };
  field("AIRCRAFT", Cut(header.aircraft, 34));
  field("FLIGHT", header.flightNumber);
  if (!header.origin.empty() || !header.destination.empty()) {
    field("ROUTE", (header.origin.empty() ? "?" : header.origin) + " - " +
                       (header.destination.empty() ? "?" : header.destination));
  }
  field("DATE", header.date);
  field("PROFILE", Cut(header.profile, 34));
  field("WEIGHTS IN", unit == WeightUnit::Pounds ? "lbs" : "kg");
  const std::vector<Column> columns = {
      {kMargin, false}, {kMargin + 62, false}, {kMargin + 270, false}, {kMargin + 332, false}};
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    std::vector<std::string> cells = {fields[i].first, fields[i].second};
    if (i + 1 < fields.size()) {
      cells.push_back(fields[i + 1].first);
      cells.push_back(fields[i + 1].second);
    }
    sheet.Row(columns, cells);
  }
}

// The mark of the figures of a row that are warned of.
bool Warned(const LoadSheet& sheet, std::initializer_list<SheetFigure> figures) {
  return std::any_of(figures.begin(), figures.end(),
                     [&sheet](SheetFigure figure) { return sheet.Warns(figure); });
}

void AddWeights(Sheet& out, const LoadSheet& sheet, WeightUnit unit) {
  out.Heading("WEIGHTS");
  const std::vector<Column> columns = {{kMargin, false},
                                       {kMargin + 225, true},
                                       {kMargin + 295, true},
                                       {kMargin + 345, true},
                                       {kMargin + 380, false}};
  out.Row(columns, {"", "WEIGHT", "CG ARM ft", "% MAC", "LIMIT"});
  const AircraftFigures& limits = sheet.figures;
  const auto limit = [unit](const char* name, const std::optional<double>& pounds) {
    return pounds ? std::string(name) + " " + Weight(pounds, unit) : std::string(kDash);
  };
  out.Row(columns, {"DRY OPERATING WEIGHT", Weight(sheet.dow, unit), Arm(sheet.dowCgArm),
                    Mac(sheet.dowCgMac), kDash});
  out.Row(columns,
          {"ZERO FUEL WEIGHT", Weight(sheet.zfw, unit), Arm(sheet.cgArm), Mac(sheet.cgMac),
           limit("MZFW", limits.maxZfw)},
          {false, Warned(sheet, {SheetFigure::Zfw}), Warned(sheet, {SheetFigure::CgArm}),
           Warned(sheet, {SheetFigure::CgMac}), Warned(sheet, {SheetFigure::Zfw})});
  out.Row(columns, {"TAKE OFF FUEL", Weight(sheet.fuel, unit), kDash, kDash, kDash},
          {false, Warned(sheet, {SheetFigure::Fuel})});
  out.Row(columns,
          {"TAKE OFF WEIGHT", Weight(sheet.tow, unit), Arm(sheet.towCgArm), Mac(sheet.towCgMac),
           limit("MTOW", limits.mtow)},
          {false, Warned(sheet, {SheetFigure::Tow}), Warned(sheet, {SheetFigure::TowCg}),
           Warned(sheet, {SheetFigure::TowCg}), Warned(sheet, {SheetFigure::Tow})});
  out.Row(columns, {"TRIP FUEL", Weight(sheet.tripFuel, unit), kDash, kDash, kDash});
  out.Row(columns,
          {"LANDING WEIGHT", Weight(sheet.lw, unit), Arm(sheet.lwCgArm), Mac(sheet.lwCgMac),
           limit("MLW", limits.mlw)},
          {false, Warned(sheet, {SheetFigure::Lw}), Warned(sheet, {SheetFigure::LwCg}),
           Warned(sheet, {SheetFigure::LwCg}), Warned(sheet, {SheetFigure::Lw})});
  const std::string cg = CgLimitsText(limits);
  out.Row(columns, {"CG LIMITS", "", "", "", cg.empty() ? kDash : cg});
}

void AddPassengers(Sheet& out, const LoadSheet& sheet, WeightUnit unit) {
  out.Heading("PASSENGERS AND PAYLOAD");
  const int total = sheet.classPassengers.Sum();
  const std::vector<Column> columns = {
      {kMargin, false},       {kMargin + 95, true},  {kMargin + 110, false}, {kMargin + 205, true},
      {kMargin + 220, false}, {kMargin + 315, true}, {kMargin + 330, false}, {kMargin + 425, true}};
  out.Row(columns, {"FIRST", std::to_string(sheet.classPassengers.first), "BUSINESS",
                    std::to_string(sheet.classPassengers.business), "COACH",
                    std::to_string(sheet.classPassengers.coach), "TOTAL", std::to_string(total)});
  out.Row(columns, {"PAYLOAD", Weight(sheet.totalPayload, unit)},
          {false, sheet.Warns(SheetFigure::Payload)});
}

// The station rows that fit in `rows`, the last one saying how many are left
// out when not all do.
void AddStations(Sheet& out, const LoadSheet& sheet, WeightUnit unit, std::size_t rows) {
  std::vector<std::size_t> cabin;
  std::vector<std::size_t> holds;
  for (std::size_t i = 0; i < sheet.stations.size(); ++i) {
    (sheet.stations[i].hold ? holds : cabin).push_back(i);
  }
  const auto table = [&](const char* title, const std::vector<std::size_t>& stations,
                         std::size_t room, bool hold) {
    if (stations.empty()) return;
    out.Heading(title);
    const std::vector<Column> columns = {{kMargin, false},       {kMargin + 95, false},
                                         {kMargin + 255, false}, {kMargin + 395, true},
                                         {kMargin + 470, true},  {kRight, true}};
    out.Row(columns,
            {"STATION", "NAME", hold ? "SHARE" : "SEATS", hold ? "" : "PAX", "WEIGHT", "ARM ft"});
    const std::size_t shown = stations.size() <= room ? stations.size() : room - 1;
    for (std::size_t k = 0; k < shown; ++k) {
      const SheetStation& station = sheet.stations[stations[k]];
      const bool warned = sheet.WarnsStation(stations[k]);
      out.Row(columns,
              {"station_load." + std::to_string(station.index), Cut(station.name, 30),
               Cut(station.carries, 26), hold ? "" : std::to_string(station.passengers),
               Weight(station.weight, unit), ArmText(station.longitudinal)},
              {false, false, false, false, warned});
    }
    if (shown < stations.size()) {
      out.Line("... and " + std::to_string(stations.size() - shown) +
               " more stations, each in the text output of balvestra-cli");
    }
  };
  // The holds, being few, first, up to half the room; the cabin the rest.
  const std::size_t holdRoom = std::min(holds.size(), std::max<std::size_t>(rows / 2, 2));
  const std::size_t cabinRoom = std::max<std::size_t>(rows - std::min(rows, holdRoom), 2);
  table("CABIN", cabin, cabinRoom, false);
  table("HOLDS", holds, holdRoom, true);
}

void AddTanks(Sheet& out, const LoadSheet& sheet, WeightUnit unit) {
  if (sheet.tanks.empty()) return;
  out.Heading("FUEL TANKS");
  const std::vector<Column> columns = {{kMargin, false},
                                       {kMargin + 255, true},
                                       {kMargin + 340, true},
                                       {kMargin + 420, true},
                                       {kRight, true}};
  out.Row(columns, {"TANK", "ARM ft", "CAPACITY", "TAKE OFF", "LANDING"});
  for (const SheetTank& tank : sheet.tanks) {
    out.Row(columns, {Cut(tank.name, 40), ArmText(tank.arm), Weight(tank.capacity, unit),
                      sheet.fuel ? Weight(tank.takeoff, unit) : kDash,
                      sheet.lw ? Weight(tank.landing, unit) : kDash});
  }
}

}  // namespace

std::string LoadTrimSheetPdf(const LoadSheet& sheet, const SheetHeader& header, WeightUnit unit) {
  PdfDocument document;
  document.SetTitle(std::string(kSheetTitle) + " " + header.aircraft);
  DrawLoadTrimSheet(document.AddPage(), sheet, header, unit);
  return document.Bytes();
}

void DrawLoadTrimSheet(Canvas& page, const LoadSheet& sheet, const SheetHeader& header,
                       WeightUnit unit) {
  Sheet out(page);
  AddHeader(out, page, header, unit);
  AddWeights(out, sheet, unit);
  AddPassengers(out, sheet, unit);

  // What follows the stations is laid out from the bottom up: the warnings,
  // then the envelope above them; the stations and tanks take the room left.
  constexpr std::size_t kWarningWidth = 100;  // characters of Courier at the table's size
  std::vector<std::string> warnings;
  for (const std::string& text : WarningTexts(sheet, unit)) {
    const std::vector<std::string> lines = Wrapped(text, kWarningWidth - 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      warnings.push_back((i == 0 ? "! " : "  ") + lines[i]);
    }
  }
  constexpr std::size_t kMostWarningLines = 14;
  if (warnings.size() > kMostWarningLines) {
    const std::size_t left = warnings.size() - (kMostWarningLines - 1);
    warnings.resize(kMostWarningLines - 1);
    warnings.push_back("... and " + std::to_string(left) +
                       " more lines, each in the text output of balvestra-cli");
  }
  const std::size_t warningLines = std::max<std::size_t>(warnings.size(), 1);
  const double warningsHeight = 18 + warningLines * kRowHeight;
  const double envelopeTop = kBottom + 14 + warningsHeight + kEnvelopeHeight + 24;
  const double tankHeight = sheet.tanks.empty() ? 0 : 18 + (sheet.tanks.size() + 1) * kRowHeight;
  // Two headings and their head rows for the stations.
  const double stationRoom = out.Y() - envelopeTop - tankHeight - 2 * (18 + kRowHeight);
  const std::size_t rows = static_cast<std::size_t>(std::max(stationRoom / kRowHeight, 4.0));
  AddStations(out, sheet, unit, rows);
  AddTanks(out, sheet, unit);

  // The envelope takes the room between the tables and the warnings.
  out.Heading("CG ENVELOPE");
  const double pictureTop = out.Y() - 14;
  const double pictureBottom = kBottom + 14 + warningsHeight + 8;
  if (const std::optional<Envelope> envelope = SheetEnvelope(sheet)) {
    DrawEnvelope(page, *envelope, unit, {kMargin, pictureBottom}, kRight - kMargin,
                 pictureTop - pictureBottom);
  } else {
    out.Line(
        "No CG envelope: the aircraft has neither Envelope= nor CGLimits= with MTOW= or "
        "MaxZFW= in Configs.ini.");
  }

  out.MoveTo(pictureBottom - 4);
  out.Heading("WARNINGS");
  if (warnings.empty()) out.Line("None.");
  for (const std::string& line : warnings) out.Line(line, PdfFont::Courier, true);

  page.FillColour(kRule);
  page.Text({kMargin, kBottom - 12}, PdfFont::Helvetica, 7,
            "For flight simulation only. Made by Balvestra from the aircraft's section of "
            "Configs.ini.");
}

}  // namespace balvestra
