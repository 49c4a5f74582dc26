#pragma once

#include <QFont>

namespace balvestra {

// Verdana in the given size, or DejaVu Sans where Verdana is not installed.
QFont UiFont(double pointSize, bool bold = false);

}  // namespace balvestra
