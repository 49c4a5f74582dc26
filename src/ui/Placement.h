#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace balvestra {

// Where windows and controls go. The windows are designed in twips (1/1440 inch) and shown at 15
// twips per pixel, the usual scale of a 96 dpi desktop.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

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

// Moves a top-level window beside `anchor` on the anchor's screen.
void PlaceBeside(QWidget& window, const QWidget& anchor);

}  // namespace balvestra
