#pragma once

#include "loadsheet/Envelope.h"
#include "loadsheet/SheetNumbers.h"
#include "pdf/Canvas.h"

namespace balvestra {

// Draws the envelope into the box of the page whose lower left corner is
// `corner`: weight (in `unit`) up, % MAC across, with marked axes, the
// outline, the weight limits as dashed lines named at their right end, and
// the ZFW, TOW and LW points joined by the fuel line, named where no name
// covers another; a legend above the box.
void DrawEnvelope(Canvas& page, const Envelope& envelope, WeightUnit unit, const PdfPoint& corner,
                  double width, double height);

}  // namespace balvestra
