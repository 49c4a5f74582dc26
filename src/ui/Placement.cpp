#include "ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace balvestra {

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
  const QScreen* screen = anchor.screen() ? anchor.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QPoint frameTopLeft =
      BesidePosition(window.frameGeometry(), anchor.frameGeometry(), screen->availableGeometry());
  window.move(frameTopLeft);
}

}  // namespace balvestra
