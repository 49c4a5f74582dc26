#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "aircraftfile/LoadWrite.h"
#include "aircraftfile/StationsGuess.h"
#include "config/IniReader.h"
#include "core/LoadState.h"
#include "dialogs/Dialogs.h"
#include "loadsheet/LoadSheet.h"
#include "platform/FileSystem.h"

namespace balvestra {

// The two buttons of the Load Sheet window that reach into the aircraft's own
// file, each a few steps with a file chooser and message boxes in between.

// What the window knows of the sheet's aircraft besides the sheet.
struct AircraftFileContext {
  PerClass<int> seats;
  // AircraftFile= of its section in Configs.ini: where the chooser starts.
  std::filesystem::path aircraftFile;
};

// The context of the aircraft chosen into `state` from `section`: its whole
// seats and its AircraftFile= as written (UTF-8, no 50-character cut), a
// relative one taken from the folder of Configs.ini, not from wherever the
// program was started.
AircraftFileContext FileContextOf(IniReader& reader, const std::string& section,
                                  const LoadState& state);

// The seats of the aircraft chosen into `state` in whole seats, as the guess
// shares them out (a hand-written 2.5 counts 2).
PerClass<int> WholeSeatCounts(const LoadState& state);

inline constexpr const char* kChooseFileTitle =
    "Choose the aircraft's aircraft.cfg or flight_model.cfg";

// "Read stations from the aircraft's file...": the StationK= block guessed
// from the chosen file, lines joined by CR LF; nothing when cancelled, or when
// the file cannot give one (a message box then says why).
std::optional<std::string> ReadStationsStep(const AircraftFileContext& context,
                                            IFileChooser& chooser, IMessageBox& messages,
                                            FileSystem& files);

// "Write into the aircraft's file...": for a sheet with stations, the chosen
// file is checked against the plan, the user asked once ("Write the load of N
// passengers into FILE? A backup is kept as ..."), and the load written the
// safe way; a message box reports the result. Nothing is written when the
// aircraft has no usable plan (a message says what to do), the chooser is
// cancelled, a check fails or the answer is No. The result when it was
// written, or tried.
std::optional<Result<LoadWriteResult>> WriteLoadStep(const LoadSheet& sheet,
                                                     const AircraftFileContext& context,
                                                     IFileChooser& chooser, IMessageBox& messages,
                                                     FileSystem& files);

inline constexpr const char* kSavePdfTitle = "Save the load sheet as PDF";
inline constexpr const char* kPdfFilter = "PDF files (*.pdf)";

// "Save as PDF...": the file chosen (starting at `start`) gets `bytes` by
// SaveFile; a message box says why when it cannot. Nothing happens when the
// chooser is cancelled. True when saved.
bool SavePdfStep(const std::string& bytes, const std::filesystem::path& start,
                 IFileChooser& chooser, IMessageBox& messages, FileSystem& files);

// The question asked before writing.
std::string WriteQuestion(int passengers, const std::filesystem::path& file,
                          const std::filesystem::path& backup);

}  // namespace balvestra
