#include "report/EnvelopePicture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace balvestra {
namespace {

constexpr PdfColour kBlack{0, 0, 0};
constexpr PdfColour kGrid{0.82, 0.82, 0.82};
constexpr PdfColour kOutline{0.1, 0.35, 0.7};
constexpr PdfColour kInside{0.88, 0.93, 1.0};
constexpr PdfColour kLimit{0.45, 0.45, 0.45};
constexpr PdfColour kFuelLine{0.15, 0.15, 0.15};
constexpr PdfColour kOutside{0.8, 0.1, 0.1};
constexpr PdfColour kPoint{0.0, 0.45, 0.2};

constexpr double kLabelSize = 7.5;

// The axis figure of a weight: whole pounds or kilograms, grouped.
std::string WeightTick(double value) { return GroupedPounds(value); }

std::string MacTick(double value) { return FigureText(std::round(value * 100.0) / 100.0); }

struct Box {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

}  // namespace

void DrawEnvelope(Canvas& page, const Envelope& envelope, WeightUnit unit, const PdfPoint& corner,
                  double width, double height) {
  const EnvelopeRange range = RangeOf(envelope);
  // A little room around all that is drawn, so that no edge lies on the frame.
  const double macMargin = std::max((range.macHigh - range.macLow) * 0.04, 0.5);
  const double weightMargin = (range.weightHigh - range.weightLow) * 0.04;
  const AxisScale macAxis = NiceAxis(range.macLow - macMargin, range.macHigh + macMargin, 8);
  const AxisScale weightAxis = NiceAxis(InUnit(range.weightLow - weightMargin, unit),
                                        InUnit(range.weightHigh + weightMargin, unit), 6);
  // Room for the weight figures at the left, the % MAC figures below and the
  // limits' names at the right.
  const double left = corner.x + 46;
  const double bottom = corner.y + 22;
  const double right = corner.x + width - 70;
  const double top = corner.y + height - 14;
  const auto x = [&](double mac) {
    return left + (mac - macAxis.low) / (macAxis.high - macAxis.low) * (right - left);
  };
  const auto y = [&](double pounds) {
    return bottom + (InUnit(pounds, unit) - weightAxis.low) / (weightAxis.high - weightAxis.low) *
                        (top - bottom);
  };
  const auto yOfFigure = [&](double figure) {
    return bottom + (figure - weightAxis.low) / (weightAxis.high - weightAxis.low) * (top - bottom);
  };

  // The grid with its figures.
  page.LineWidth(0.3);
  page.StrokeColour(kGrid);
  page.FillColour(kBlack);
  for (double mac = macAxis.low; mac <= macAxis.high + macAxis.step / 2; mac += macAxis.step) {
    page.Line({x(mac), bottom}, {x(mac), top});
    const std::string figure = MacTick(mac);
    page.Text({x(mac) - CourierWidth(figure, kLabelSize) / 2, bottom - 9}, PdfFont::Courier,
              kLabelSize, figure);
  }
  for (double figure = weightAxis.low; figure <= weightAxis.high + weightAxis.step / 2;
       figure += weightAxis.step) {
    page.Line({left, yOfFigure(figure)}, {right, yOfFigure(figure)});
    const std::string text = WeightTick(figure);
    page.Text({left - 3 - CourierWidth(text, kLabelSize), yOfFigure(figure) - 2.5},
              PdfFont::Courier, kLabelSize, text);
  }
  page.Text({(left + right) / 2 - 16, corner.y + 2}, PdfFont::Helvetica, 8, "% MAC");
  page.Text({corner.x, top + 8}, PdfFont::Helvetica, 8,
            unit == WeightUnit::Pounds ? "Weight (lbs)" : "Weight (kg)");

  // The outline.
  std::vector<PdfPoint> outline;
  for (const EnvelopeCorner& c : envelope.outline) outline.push_back({x(c.mac), y(c.weight)});
  page.LineWidth(1.2);
  page.StrokeColour(kOutline);
  page.FillColour(kInside);
  page.Polyline(outline, true, PdfPaint::FillAndStroke);

  // The weight limits, named at their right end; names that would meet move
  // apart.
  std::vector<Box> taken;
  page.LineWidth(0.8);
  page.StrokeColour(kLimit);
  page.Dash(4, 2);
  std::vector<EnvelopeLimit> limits = envelope.limits;
  std::sort(limits.begin(), limits.end(),
            [](const EnvelopeLimit& a, const EnvelopeLimit& b) { return a.weight < b.weight; });
  double lastLabel = -1e9;
  for (const EnvelopeLimit& limit : limits) {
    const double at = y(limit.weight);
    page.Line({left, at}, {right, at});
    const double labelAt = std::max(at - 2.5, lastLabel + kLabelSize + 1);
    lastLabel = labelAt;
    page.FillColour(kLimit);
    page.Text({right + 3, labelAt}, PdfFont::Helvetica, kLabelSize, limit.label);
    taken.push_back({right, labelAt - 1, corner.x + width, labelAt + kLabelSize});
  }
  page.Dash(0, 0);

  // The fuel line through the points, then the points with their names.
  std::vector<PdfPoint> points;
  for (const EnvelopePoint& point : envelope.points) {
    points.push_back({x(point.mac), y(point.weight)});
  }
  page.LineWidth(1.0);
  page.StrokeColour(kFuelLine);
  page.Polyline(points, false, PdfPaint::Stroke);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const EnvelopePoint& point = envelope.points[i];
    page.FillColour(point.inside ? kPoint : kOutside);
    page.StrokeColour(kBlack);
    page.LineWidth(0.5);
    page.Circle(points[i], 3, PdfPaint::FillAndStroke);
    taken.push_back({points[i].x - 3, points[i].y - 3, points[i].x + 3, points[i].y + 3});
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const EnvelopePoint& point = envelope.points[i];
    const std::string label = point.label + (point.inside ? "" : " (outside)");
    const double labelWidth = CourierWidth(label, kLabelSize) + 2;
    // Right of the point, else left, else further down and up until free.
    Box chosen{};
    bool found = false;
    for (int shift = 0; shift < 12 && !found; ++shift) {
      const double dy = (shift % 2 == 0 ? -1 : 1) * (shift / 2) * (kLabelSize + 1);
      for (const bool toRight : {true, false}) {
        const double lx = toRight ? points[i].x + 5 : points[i].x - 5 - labelWidth;
        const Box box{lx, points[i].y - 3 + dy, lx + labelWidth, points[i].y - 3 + dy + kLabelSize};
        if (std::none_of(taken.begin(), taken.end(),
                         [&box](const Box& other) { return box.Overlaps(other); })) {
          chosen = box;
          found = true;
          break;
        }
      }
    }
    if (!found) chosen = {points[i].x + 5, points[i].y - 3, points[i].x + 5 + labelWidth, 0};
    taken.push_back(chosen);
    // On white, so that no line runs through the name.
    page.FillColour({1, 1, 1});
    page.Rectangle({chosen.left, chosen.bottom}, chosen.right - chosen.left, kLabelSize,
                   PdfPaint::Fill);
    page.FillColour(point.inside ? kBlack : kOutside);
    page.Text({chosen.left + 1, chosen.bottom + 1.5}, PdfFont::Courier, kLabelSize, label);
  }

  // The frame and the legend.
  page.LineWidth(0.6);
  page.StrokeColour(kBlack);
  page.Rectangle({left, bottom}, right - left, top - bottom, PdfPaint::Stroke);
  const double legendY = corner.y + height + 2;
  double legendX = left + 60;
  // Helvetica is about half a size wide a character on average.
  const auto next = [&legendX](const std::string& text) {
    legendX += static_cast<double>(text.size()) * kLabelSize * 0.55 + 30;
  };
  const std::string outlineName =
      envelope.polygon ? "CG envelope (Envelope)" : "CG limits (CGLimits)";
  page.LineWidth(1.2);
  page.StrokeColour(kOutline);
  page.FillColour(kInside);
  page.Rectangle({legendX, legendY}, 12, 6, PdfPaint::FillAndStroke);
  page.FillColour(kBlack);
  page.Text({legendX + 16, legendY}, PdfFont::Helvetica, kLabelSize, outlineName);
  next(outlineName);
  page.LineWidth(0.8);
  page.StrokeColour(kLimit);
  page.Dash(4, 2);
  page.Line({legendX, legendY + 3}, {legendX + 14, legendY + 3});
  page.Dash(0, 0);
  page.Text({legendX + 18, legendY}, PdfFont::Helvetica, kLabelSize, "Weight limit");
  next("Weight limit");
  page.LineWidth(1.0);
  page.StrokeColour(kFuelLine);
  page.Line({legendX, legendY + 3}, {legendX + 14, legendY + 3});
  page.LineWidth(0.5);
  page.StrokeColour(kBlack);
  page.FillColour(kPoint);
  page.Circle({legendX + 7, legendY + 3}, 2.5, PdfPaint::FillAndStroke);
  page.FillColour(kBlack);
  page.Text({legendX + 18, legendY}, PdfFont::Helvetica, kLabelSize, "ZFW, TOW, LW, fuel line");
  next("ZFW, TOW, LW, fuel line");
  page.StrokeColour(kBlack);
  page.FillColour(kOutside);
  page.Circle({legendX + 3, legendY + 3}, 2.5, PdfPaint::FillAndStroke);
  page.FillColour(kBlack);
  page.Text({legendX + 10, legendY}, PdfFont::Helvetica, kLabelSize, "Outside the envelope");
}

}  // namespace balvestra
