#include "ui/Placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace balvestra {
namespace {

// What a window system usually puts around a window: a title bar and thin borders.
const QMargins kAssumedFrame(8, 32, 8, 8);

QMargins FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  return margins.isNull() ? kAssumedFrame : margins;
}

const QScreen* ScreenOf(const QWidget& window) {
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

double LayoutDpi() {
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen()
                              : nullptr;
  return screen ? screen->logicalDotsPerInchY() : kDesignDpi;
}

QSize FittedSize(const QSize& wanted, const QSize& minimum, const QMargins& frame,
                 const QRect& available) {
  const int width = available.width() - frame.left() - frame.right();
  const int height = available.height() - frame.top() - frame.bottom();
  return {std::max(minimum.width(), std::min(wanted.width(), width)),
          std::max(minimum.height(), std::min(wanted.height(), height))};
}

void FitToScreen(QWidget& window) {
  const QScreen* screen = ScreenOf(window);
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QMargins frame = FrameOf(window);
  window.resize(FittedSize(window.size(), window.minimumSizeHint().expandedTo(window.minimumSize()),
                           frame, available));
  // The frame's top left, kept within the screen as far as the size allows.
  const QRect outer = QRect(window.pos(), window.size() + QSize(frame.left() + frame.right(),
                                                                frame.top() + frame.bottom()));
  const int x =
      std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width()));
  const int y =
      std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height()));
  window.move(x, y);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

QPoint BesidePosition(const QRect& frame, const QRect& anchor, const QRect& available) {
  const int roomRight = available.right() - anchor.right();
  const int roomLeft = anchor.left() - available.left();
  int x = 0;
  if (roomRight >= frame.width()) {
    x = anchor.right() + 1;
  } else if (roomLeft >= frame.width()) {
    x = anchor.left() - frame.width();
  } else {
    x = roomRight >= roomLeft ? available.right() + 1 - frame.width() : available.left();
  }
  x = std::max(available.left(), std::min(x, available.right() + 1 - frame.width()));
  const int y =
      std::max(available.top(), std::min(anchor.top(), available.bottom() + 1 - frame.height()));
  return {x, y};
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  const QScreen* screen = ScreenOf(anchor);
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QMargins frame = FrameOf(window);
  window.resize(FittedSize(window.size(), window.minimumSizeHint().expandedTo(window.minimumSize()),
                           frame, available));
  const QRect outer(QPoint(0, 0), window.size() + QSize(frame.left() + frame.right(),
                                                        frame.top() + frame.bottom()));
  // move() places the frame's top left.
  window.move(BesidePosition(outer, anchor.frameGeometry(), available));
}

}  // namespace balvestra
