#pragma once

#include <string>

#include "flightplan/FlightPlan.h"
#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"
#include "pdf/Canvas.h"

namespace balvestra {

// What the printed sheet says besides the load sheet itself: the flight
// header. Each text may be "" where it is not known; the sheet leaves it
// out.
struct SheetHeader {
  std::string aircraft;      // as Configs.ini lists it
  std::string date;          // "2026-12-24"
  std::string flightNumber;  // "BAW123"
  std::string origin;        // "EGLL"
  std::string destination;   // "LFPG"
  std::string profile;       // the load profile
};

// The header with the flight a flight plan names: its flight number, origin
// and destination (the CLI's --simbrief, the window's "Open flight plan").
SheetHeader WithFlight(SheetHeader header, const FlightPlan& plan);

// The page title and the PDF's title: "LOADSHEET".
inline constexpr const char* kSheetTitle = "LOADSHEET";

// The one-page load & trim sheet in the classic layout, as the bytes of a
// PDF file of one A4 page: the flight header; the weights table (DOW, ZFW,
// take-off fuel, TOW, trip fuel, LW with CG arm, % MAC and limit, "—" where
// a figure cannot be computed); the passengers by class and by station; the
// holds; the fuel tanks; the CG envelope; the warnings. Weights in `unit`.
// The bytes are the same for the same sheet and header.
std::string LoadTrimSheetPdf(const LoadSheet& sheet, const SheetHeader& header, WeightUnit unit);

// The same page drawn onto `canvas` (a printer's, in the window).
void DrawLoadTrimSheet(Canvas& canvas, const LoadSheet& sheet, const SheetHeader& header,
                       WeightUnit unit);

}  // namespace balvestra
