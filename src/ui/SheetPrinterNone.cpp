#include "ui/SheetPrinter.h"

namespace balvestra {

bool SheetPrintingAvailable() { return false; }

bool PrintPage(QWidget* /*parent*/, const std::function<void(Canvas&)>& /*draw*/) { return false; }

}  // namespace balvestra
