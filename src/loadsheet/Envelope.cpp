#include "loadsheet/Envelope.h"

#include <algorithm>
#include <cmath>

namespace balvestra {
namespace {

// The CG as the sheet shows it, to one decimal, as the CG limits are checked.
double Shown(double percent) { return std::round(percent * 10.0) / 10.0; }

std::vector<EnvelopeCorner> Rectangle(const AircraftFigures& figures) {
  if (!figures.cgForwardLimit || !figures.cgAftLimit ||
      *figures.cgForwardLimit >= *figures.cgAftLimit) {
    return {};
  }
  const std::optional<double> top = figures.mtow ? figures.mtow : figures.maxZfw;
  if (!top) return {};
  double bottom = figures.emptyWeight.value_or(0);
  if (!(bottom < *top)) bottom = 0;
  if (!(bottom < *top)) return {};
  const double forward = *figures.cgForwardLimit;
  const double aft = *figures.cgAftLimit;
  return {{forward, bottom}, {forward, *top}, {aft, *top}, {aft, bottom}};
}

void AddPoint(const char* label, SheetFigure figure, const std::optional<double>& weight,
              const std::optional<double>& mac, Envelope& envelope) {
  if (!weight || !mac) return;
  EnvelopePoint point;
  point.label = label;
  point.figure = figure;
  point.mac = *mac;
  point.weight = *weight;
  point.inside = InsideOutline(envelope.outline, Shown(*mac), *weight);
  envelope.points.push_back(point);
}

}  // namespace

std::optional<Envelope> SheetEnvelope(const LoadSheet& sheet) {
  const AircraftFigures& figures = sheet.figures;
  Envelope envelope;
  envelope.polygon = !figures.envelope.empty();
  envelope.outline = envelope.polygon ? figures.envelope : Rectangle(figures);
  if (envelope.outline.empty()) return std::nullopt;
  if (figures.maxZfw) envelope.limits.push_back({"MZFW", *figures.maxZfw});
  if (figures.mtow) envelope.limits.push_back({"MTOW", *figures.mtow});
  if (figures.mlw) envelope.limits.push_back({"MLW", *figures.mlw});
  AddPoint("ZFW", SheetFigure::CgMac, sheet.zfw, sheet.cgMac, envelope);
  AddPoint("TOW", SheetFigure::TowCg, sheet.tow, sheet.towCgMac, envelope);
  AddPoint("LW", SheetFigure::LwCg, sheet.lw, sheet.lwCgMac, envelope);
  return envelope;
}

EnvelopeRange RangeOf(const Envelope& envelope) {
  EnvelopeRange range{envelope.outline.front().mac, envelope.outline.front().mac,
                      envelope.outline.front().weight, envelope.outline.front().weight};
  const auto take = [&range](double mac, double weight) {
    range.macLow = std::min(range.macLow, mac);
    range.macHigh = std::max(range.macHigh, mac);
    range.weightLow = std::min(range.weightLow, weight);
    range.weightHigh = std::max(range.weightHigh, weight);
  };
  for (const EnvelopeCorner& corner : envelope.outline) take(corner.mac, corner.weight);
  for (const EnvelopeLimit& limit : envelope.limits) take(range.macLow, limit.weight);
  for (const EnvelopePoint& point : envelope.points) take(point.mac, point.weight);
  return range;
}

AxisScale NiceAxis(double low, double high, int most) {
  most = std::max(most, 1);
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (high < low) std::swap(low, high);
  if (high - low < 1e-9) {
    low -= 1;
    high += 1;
  }
  const double rough = (high - low) / most;
  double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (;;) {
    for (const double factor : {1.0, 2.0, 5.0}) {
      const double step = factor * power;
      // A bound on a step stays there, whatever the last bit of the division.
      const double from = std::floor(low / step + 1e-9) * step;
      const double to = std::ceil(high / step - 1e-9) * step;
      if ((to - from) / step <= most + 1e-9) return {from, to, step};
    }
    power *= 10.0;
  }
}

void AddEnvelopeWarnings(LoadSheet& sheet) {
  if (sheet.figures.envelope.empty()) return;
  const std::optional<Envelope> envelope = SheetEnvelope(sheet);
  if (!envelope) return;
  for (const EnvelopePoint& point : envelope->points) {
    if (point.inside) continue;
    SheetWarning warning;
    warning.kind = SheetWarningKind::OutsideEnvelope;
    warning.figure = point.figure;
    warning.value = point.mac;
    warning.limit = point.weight;
    sheet.warnings.push_back(warning);
  }
}

}  // namespace balvestra
