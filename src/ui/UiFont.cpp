#include "ui/UiFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace balvestra {
namespace {

const QString& UiFontFamily() {
  static const QString family = QFontDatabase::families().contains(QStringLiteral("Verdana"))
                                    ? QStringLiteral("Verdana")
                                    : QStringLiteral("DejaVu Sans");
  return family;
}

}  // namespace

QFont UiFont(double pointSize, bool bold) {
  QFont font(UiFontFamily());
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace balvestra
