#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/QPainterCanvas.h"
#include "ui/SheetPrinter.h"

namespace balvestra {

bool SheetPrintingAvailable() { return true; }

bool PrintPage(QWidget* parent, const std::function<void(Canvas&)>& draw) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print the load sheet"));
  if (dialog.exec() != QDialog::Accepted) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterCanvas canvas(painter, printer.pageRect(QPrinter::DevicePixel).width());
  draw(canvas);
  return painter.end();
}

}  // namespace balvestra
