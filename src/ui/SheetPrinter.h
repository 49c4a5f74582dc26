#pragma once

#include <QWidget>
#include <functional>

#include "pdf/Canvas.h"

namespace balvestra {

// Printing the load sheet, where Qt has print support: SheetPrinterQt.cpp on
// Linux; the Windows build of Qt has none (SheetPrinterNone.cpp), and the
// window offers "Save as PDF..." alone there.

// Whether this build can print: the window shows "Print..." only then.
bool SheetPrintingAvailable();

// Asks for a printer with Qt's print dialog and prints one A4 page drawn by
// `draw` on it. False when cancelled, or where printing is not available.
bool PrintPage(QWidget* parent, const std::function<void(Canvas&)>& draw);

}  // namespace balvestra
