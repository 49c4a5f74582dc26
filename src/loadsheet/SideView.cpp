#include "loadsheet/SideView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace balvestra {
namespace {

constexpr double kKilogramsPerPound = 0.45359237;
// Marks a warned station's label besides its colour.
constexpr std::string_view kWarningMark = "\u26A0 ";

// The arms the view must show, forward and aft.
struct ArmRange {
  double forward = -INFINITY;
  double aft = INFINITY;

  void Add(double arm) {
    if (!std::isfinite(arm)) return;
    forward = std::max(forward, arm);
    aft = std::min(aft, arm);
  }
  bool Empty() const { return forward < aft; }
};

std::optional<double> TrailingEdge(const AircraftFigures& figures) {
  if (!figures.macChord || !figures.macLeadingEdge || !(*figures.macChord > 0)) return std::nullopt;
  return *figures.macLeadingEdge - *figures.macChord;
}

// One label to place in a row: where it would like its centre, its width,
// and how much it matters (the lowest is left out first).
struct RowItem {
  std::size_t label = 0;  // in SideView::labels
  double centre = 0;
  double width = 0;
  double priority = 0;
  double left = 0;  // where it is placed
};

// Places the items in a row from `from` to `to` in the order of their
// centres, each as near its centre as the others allow and `gap` apart;
// while they do not fit, the least important is left out. Returns the
// placed ones.
std::vector<RowItem> PlaceRow(std::vector<RowItem> items, double from, double to, double gap) {
  std::stable_sort(items.begin(), items.end(),
                   [](const RowItem& a, const RowItem& b) { return a.centre < b.centre; });
  while (!items.empty()) {
    const double needed =
        std::accumulate(items.begin(), items.end(), 0.0,
                        [](double sum, const RowItem& item) { return sum + item.width; }) +
        gap * static_cast<double>(items.size() - 1);
    if (needed <= to - from) break;
    const auto least = std::min_element(
        items.begin(), items.end(),
        [](const RowItem& a, const RowItem& b) { return a.priority < b.priority; });
    items.erase(least);
  }
  // Rightwards from the left end, then back from the right end: each stays
  // where it wants to be unless a neighbour or an end pushes it.
  double next = from;
  for (RowItem& item : items) {
    item.left = std::max(item.centre - item.width / 2, next);
    next = item.left + item.width + gap;
  }
  double limit = to;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    item->left = std::min(item->left, limit - item->width);
    limit = item->left - gap;
  }
  return items;
}

std::string WeightText(double pounds, WeightUnit unit) {
  return unit == WeightUnit::Kilograms ? GroupedKilograms(pounds) : GroupedPounds(pounds);
}

class Layout {
 public:
  Layout(const LoadSheet& sheet, double width, const SideViewText& text, SideView& view)
      : sheet_(sheet), width_(width), text_(text), view_(view) {}

  void StationLabels() {
    const double line = text_.lineHeight;
    std::vector<RowItem> above;
    std::vector<RowItem> below;
    for (const SideViewStation& drawn : view_.stations) {
      const SheetStation& station = sheet_.stations[drawn.position];
      SideViewLabel label;
      label.kind = SideLabelKind::kStation;
      label.station = drawn.position;
      label.warned = sheet_.WarnsStation(drawn.position);
      label.lines = {(label.warned ? std::string(kWarningMark) : std::string()) +
                         std::to_string(station.index),
                     WeightText(station.weight, text_.unit)};
      label.anchorX = drawn.x;
      label.anchorY = drawn.labelsAbove ? drawn.y - drawn.radius : drawn.y + drawn.radius;
      const double labelWidth = Width(label.lines) + 4;
      label.box = {0,
                   drawn.labelsAbove ? view_.fuselage.top - 2 * line - 1 : view_.fuselage.Bottom() + 1,
                   labelWidth, 2 * line};
      // A warned station's label stays whatever it takes; then the heavier.
      const double priority = (label.warned ? 1e300 : 0) + station.weight;
      (drawn.labelsAbove ? above : below)
          .push_back({pending_.size(), drawn.x, labelWidth, priority});
      pending_.push_back(std::move(label));
    }
    Place(above, 0, width_);
    Place(below, 0, width_);
  }

  void MacLabels(const SideViewRect& band) {
    const double line = text_.lineHeight;
    const AircraftFigures& figures = sheet_.figures;
    std::vector<RowItem> limits;
    const auto limit = [&](SideLabelKind kind, const std::optional<double>& x,
                           const std::optional<double>& percent) {
      if (!x || !percent) return;
      SideViewLabel label;
      label.kind = kind;
      label.lines = {FigureText(*percent) + "%"};
      label.anchorX = *x;
      label.anchorY = band.Bottom() + line * 0.3;
      const double labelWidth = Width(label.lines) + 4;
      label.box = {0, band.Bottom() + line * 0.3, labelWidth, line};
      limits.push_back({pending_.size(), *x, labelWidth, 1});
      pending_.push_back(std::move(label));
    };
    limit(SideLabelKind::kForwardLimit, view_.forwardLimitX, figures.cgForwardLimit);
    limit(SideLabelKind::kAftLimit, view_.aftLimitX, figures.cgAftLimit);
    Place(limits, 0, width_);

    if (!view_.cgX || !sheet_.cgMac) return;
    const bool warned = sheet_.Warns(SheetFigure::CgMac) || sheet_.Warns(SheetFigure::CgArm);
    SideViewLabel label;
    label.kind = SideLabelKind::kCg;
    label.warned = warned;
    label.lines = {(warned ? std::string(kWarningMark) : std::string()) + "ZFW CG " +
                   MacText(*sheet_.cgMac) + "% MAC"};
    label.anchorX = *view_.cgX;
    label.anchorY = band.Bottom();
    const double labelWidth = Width(label.lines) + 4;
    label.box = {0, band.Bottom() + line * 1.3, labelWidth, line};
    std::vector<RowItem> cg = {{pending_.size(), *view_.cgX, labelWidth, 1}};
    pending_.push_back(std::move(label));
    Place(cg, 0, width_);
  }

  void Legend(double top) {
    const double line = text_.lineHeight;
    const double swatch = line * 0.8;
    std::vector<SideViewLegendItem> items;
    const auto add = [&](SideLegendKind kind, std::string text, double radius) {
      SideViewLegendItem item;
      item.kind = kind;
      item.text = std::move(text);
      item.radius = radius;
      items.push_back(std::move(item));
    };
    const double small = std::min(swatch / 2, view_.maxRadius);
    add(SideLegendKind::kCabin, "Cabin", small);
    add(SideLegendKind::kHold, "Hold", small);
    if (view_.scalePounds > 0 && view_.maxRadius > 0) {
      // A round weight whose disc, on the stations' scale, fits the row.
      const double fits = std::min(1.0, (swatch / 2) / view_.maxRadius);
      const double pounds = LegendPounds(view_.scalePounds * fits * fits, text_.unit);
      if (pounds > 0) {
        const double shown = text_.unit == WeightUnit::Kilograms
                                 ? std::round(pounds * kKilogramsPerPound)
                                 : std::round(pounds);
        add(SideLegendKind::kScale,
            "= " + GroupedPounds(shown) + (text_.unit == WeightUnit::Kilograms ? " kg" : " lbs"),
            view_.maxRadius * std::sqrt(std::min(1.0, pounds / view_.scalePounds)));
      }
    }
    if (view_.cgX) add(SideLegendKind::kCg, "ZFW CG", 0);
    if (view_.forwardLimitX && view_.aftLimitX) add(SideLegendKind::kLimits, "CG limits", 0);
    // Left to right, centred; the last entries are left out while the row is
    // too narrow.
    const double gap = line;
    const auto swatchWidth = [&](const SideViewLegendItem& item) {
      return std::max(swatch, 2 * item.radius);
    };
    double total = 0;
    std::size_t fitting = 0;
    for (const SideViewLegendItem& item : items) {
      const double itemWidth = swatchWidth(item) + 3 + text_.widthOf(item.text) + 2;
      const double next = total + (fitting > 0 ? gap : 0) + itemWidth;
      if (next > width_) break;
      total = next;
      ++fitting;
    }
    items.resize(fitting);
    double x = (width_ - total) / 2;
    for (SideViewLegendItem& item : items) {
      const double side = swatchWidth(item);
      const double middle = top + line / 2;
      item.swatch = {x, middle - side / 2, side, side};
      item.textBox = {x + side + 3, top, text_.widthOf(item.text) + 2, line};
      x = item.textBox.Right() + gap;
    }
    view_.legend = std::move(items);
  }

  // The labels placed, in the order they were made.
  void Finish() {
    placed_.resize(pending_.size(), false);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      if (placed_[i]) view_.labels.push_back(std::move(pending_[i]));
    }
  }

 private:
  double Width(const std::vector<std::string>& lines) const {
    double widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, text_.widthOf(line));
    return widest;
  }

  void Place(const std::vector<RowItem>& items, double from, double to) {
    placed_.resize(pending_.size(), false);
    for (const RowItem& item : PlaceRow(items, from, to, 4)) {
      pending_[item.label].box.left = item.left;
      placed_[item.label] = true;
    }
  }

  const LoadSheet& sheet_;
  double width_;
  const SideViewText& text_;
  SideView& view_;
  std::vector<SideViewLabel> pending_;
  std::vector<bool> placed_;
};

}  // namespace

double LegendPounds(double pounds, WeightUnit unit) {
  const double perUnit = unit == WeightUnit::Kilograms ? 1 / kKilogramsPerPound : 1.0;
  const double inUnit = pounds / perUnit;
  if (!std::isfinite(inUnit) || !(inUnit >= 1)) return 0;
  const double power = std::pow(10.0, std::floor(std::log10(inUnit) + 1e-12));
  double round = power;
  for (const double step : {2.0, 5.0, 10.0}) {
    if (step * power <= inUnit * (1 + 1e-12)) round = step * power;
  }
  return round * perUnit;
}

SideView LayOutSideView(const LoadSheet& sheet, double width, double height, double textHeight) {
  SideViewText text;
  text.lineHeight = textHeight;
  text.widthOf = [textHeight](std::string_view line) {
    return static_cast<double>(line.size()) * 0.6 * textHeight;
  };
  return LayOutSideView(sheet, width, height, text);
}

SideView LayOutSideView(const LoadSheet& sheet, double width, double height,
                        const SideViewText& text) {
  SideView view;
  const double textHeight = text.lineHeight;
  const double margin = textHeight * 0.75;
  const double labels = textHeight * 2.4;
  const double macBand = textHeight * 1.2;
  const double heading = textHeight * 1.2;  // "Forward", "Aft"
  double top = heading + labels;
  const std::optional<double> trailingEdge = TrailingEdge(sheet.figures);
  double bottom = height - labels - (trailingEdge ? macBand + labels : 0);
  // The legend's row where the fuselage keeps room enough beside it.
  const double legend = bottom - top - textHeight * 1.3 > 2 * textHeight ? textHeight * 1.3 : 0;
  bottom -= legend;
  const double innerWidth = width - 2 * margin;
  if (!(innerWidth > 4 * textHeight) || !(bottom - top > 2 * textHeight)) return view;
  // No slimmer than an airliner: a tall drawing keeps the rest as space
  // around the picture.
  const double excess = (bottom - top) - std::max(innerWidth * 0.22, 4 * textHeight);
  if (excess > 0) {
    top += excess / 2;
    bottom -= excess / 2;
  }

  ArmRange range;
  for (const SheetStation& station : sheet.stations) range.Add(station.longitudinal);
  const AircraftFigures& figures = sheet.figures;
  if (trailingEdge) {
    range.Add(*figures.macLeadingEdge);
    range.Add(*trailingEdge);
    for (const std::optional<double>& limit : {figures.cgForwardLimit, figures.cgAftLimit}) {
      if (limit) range.Add(*figures.macLeadingEdge - *limit / 100.0 * *figures.macChord);
    }
  }
  if (sheet.cgArm) range.Add(*sheet.cgArm);
  if (range.Empty()) range = {10, -10};
  double span = range.forward - range.aft;
  if (!std::isfinite(span)) return view;
  if (span < 1e-6) {
    range = {range.forward + 10, range.aft - 10};
    span = 20;
  }
  // Room beyond the outermost arms for the discs drawn there.
  view.forwardArm = range.forward + span * 0.1;
  view.aftArm = range.aft - span * 0.1;
  const double armsPerUnit = (view.forwardArm - view.aftArm) / innerWidth;
  if (!std::isfinite(armsPerUnit) || !(armsPerUnit > 0)) return view;
  const auto x = [&](double arm) { return margin + (view.forwardArm - arm) / armsPerUnit; };

  view.fuselage = {margin, top, innerWidth, bottom - top};

  const double maxRadius = std::min(view.fuselage.height * 0.4, innerWidth * 0.06);
  const double minRadius = std::max(2.0, textHeight * 0.2);
  view.maxRadius = maxRadius;
  // The scale comes from the plan, not the load: the heaviest full station,
  // else (a plan that says nothing of its stations' weights) the heaviest
  // station of this load.
  double scale = 0;
  double heaviest = 0;
  double highest = -INFINITY;
  double lowest = INFINITY;
  for (const SheetStation& station : sheet.stations) {
    if (std::isfinite(station.fullWeight)) scale = std::max(scale, station.fullWeight);
    if (std::isfinite(station.weight)) heaviest = std::max(heaviest, station.weight);
    if (std::isfinite(station.vertical)) {
      highest = std::max(highest, station.vertical);
      lowest = std::min(lowest, station.vertical);
    }
  }
  view.scalePounds = scale > 0 ? scale : heaviest;
  // Cabin above hold: the vertical arms fill the fuselage's height, less
  // the largest disc's radius at either side.
  const double centre = view.fuselage.top + view.fuselage.height / 2;
  const double band = std::max(0.0, view.fuselage.height - 2 * maxRadius - 2 * minRadius);
  for (std::size_t i = 0; i < sheet.stations.size(); ++i) {
    const SheetStation& station = sheet.stations[i];
    SideViewStation drawn;
    drawn.position = i;
    drawn.x = x(station.longitudinal);
    drawn.y = centre;
    if (highest - lowest > 1e-6 && std::isfinite(station.vertical)) {
      drawn.y = centre + band / 2 - (station.vertical - lowest) / (highest - lowest) * band;
    }
    const double share = view.scalePounds > 0 && station.weight > 0
                             ? std::min(1.0, station.weight / view.scalePounds)
                             : 0;
    drawn.radius = std::max(minRadius, maxRadius * std::sqrt(share));
    drawn.labelsAbove = drawn.y <= centre;
    view.stations.push_back(drawn);
  }

  Layout layout(sheet, width, text, view);
  layout.StationLabels();
  if (trailingEdge) {
    const double leading = x(*figures.macLeadingEdge);
    view.mac = SideViewRect{leading, bottom + labels, x(*trailingEdge) - leading, macBand};
    const auto limitX = [&](double percent) {
      return x(*figures.macLeadingEdge - percent / 100.0 * *figures.macChord);
    };
    if (figures.cgForwardLimit) view.forwardLimitX = limitX(*figures.cgForwardLimit);
    if (figures.cgAftLimit) view.aftLimitX = limitX(*figures.cgAftLimit);
  }
  if (sheet.cgArm) view.cgX = x(*sheet.cgArm);
  if (view.mac) layout.MacLabels(*view.mac);
  layout.Finish();
  if (legend > 0) layout.Legend(height - legend + (legend - textHeight) / 2);
  return view;
}

}  // namespace balvestra
