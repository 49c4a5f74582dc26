#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace balvestra {

// Where windows and controls go. The windows are designed in twips (1/1440 inch) and shown at 15
// twips per pixel on a desktop of 96 logical dpi. Where the fonts are drawn at another logical
// dpi (larger text settings, or a scale the toolkit does not take into its pixel ratio), the
// layout follows them, so that every caption keeps the room it was designed with.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr double kDesignDpi = 96.0;

// The logical dpi the windows' fonts are drawn at: the primary screen's, 96 without one.
double LayoutDpi();

// Pixels for twips at `dpi`; at 96 dpi 15 twips a pixel, rounded to the nearest.
constexpr int TwipsToPixelsAt(int twips, double dpi) {
  if (dpi == kDesignDpi) return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
  const double pixels = twips * dpi / 1440.0;
  return static_cast<int>(pixels >= 0 ? pixels + 0.5 : pixels - 0.5);
}

inline int TwipsToPixels(int twips) { return TwipsToPixelsAt(twips, LayoutDpi()); }

// A rectangle given as left, top, width and height in twips.
struct TwipsRect {
  int left;
  int top;
  int width;
  int height;

  QRect ToPixels() const {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
  }
};

inline QSize TwipsSize(int width, int height) {
  return {TwipsToPixels(width), TwipsToPixels(height)};
}

// Moves a top-level window so that it sits in the middle of its screen.
void CentreOnScreen(QWidget& window);

// Where a window of `frame` goes beside `anchor` within `available`: right of
// it where it fits, else left of it, else on the side with more room, its top
// level with the anchor's; always within `available` as far as its size allows,
// so it covers as little of the anchor as the screen permits.
QPoint BesidePosition(const QRect& frame, const QRect& anchor, const QRect& available);

// Moves a top-level window beside `anchor` on the anchor's screen, first
// made to fit that screen (FitToScreen).
void PlaceBeside(QWidget& window, const QWidget& anchor);

// The window's size so that its frame fits `available`: `wanted` where it
// fits, else as large as the screen allows, never below `minimum`. `frame`
// is what the window system adds around the window.
QSize FittedSize(const QSize& wanted, const QSize& minimum, const QMargins& frame,
                 const QRect& available);

// Shrinks a top-level window to fit the available part of its screen and
// moves it wholly onto it. Before the window is first shown its frame is
// not known yet: a title bar and borders of a usual size are assumed.
void FitToScreen(QWidget& window);

}  // namespace balvestra
