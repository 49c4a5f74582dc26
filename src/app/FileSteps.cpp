#include "app/FileSteps.h"

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/FileSave.h"
#include "app/SheetWrites.h"
#include "generation/SeatAssignment.h"

namespace balvestra {
namespace {

void Tell(IMessageBox& messages, const std::string& text) {
  messages.Show(text, kAppTitle, MessageButtons::Ok, MessageIcon::None);
}

}  // namespace

PerClass<int> WholeSeatCounts(const LoadState& state) {
  return SeatsOf(state).Map(
      [](double seats) { return seats >= 1 && seats < 1e6 ? static_cast<int>(seats) : 0; });
}

AircraftFileContext FileContextOf(IniReader& reader, const std::string& section,
                                  const LoadState& state) {
  AircraftFileContext context;
  context.seats = WholeSeatCounts(state);
  if (const std::optional<std::string> file = reader.Find(section, "AircraftFile")) {
    std::filesystem::path path(std::u8string(file->begin(), file->end()));
    if (!path.empty() && path.is_relative()) path = reader.Path().parent_path() / path;
    context.aircraftFile = std::move(path);
  }
  return context;
}

std::string WriteQuestion(int passengers, const std::filesystem::path& file,
                          const std::filesystem::path& backup) {
  return "Write the load of " + std::to_string(passengers) + " passengers into " +
         QuotedPathText(file) + "? A backup is kept as " + QuotedPathText(backup) + ".";
}

std::optional<std::string> ReadStationsStep(const AircraftFileContext& context,
                                            IFileChooser& chooser, IMessageBox& messages,
                                            FileSystem& files) {
  const std::optional<std::filesystem::path> path =
      chooser.Choose(kChooseFileTitle, context.aircraftFile);
  if (!path) return std::nullopt;
  const Result<AircraftFile> file = ReadAircraftFile(*path, files);
  if (!file) {
    Tell(messages, file.message());
    return std::nullopt;
  }
  Result<std::string> block = StationsBlock(*file, context.seats, "\r\n");
  if (!block) {
    Tell(messages, block.message());
    return std::nullopt;
  }
  return std::move(*block);
}

std::optional<Result<LoadWriteResult>> WriteLoadStep(const LoadSheet& sheet,
                                                     const AircraftFileContext& context,
                                                     IFileChooser& chooser, IMessageBox& messages,
                                                     FileSystem& files) {
  // In most aircraft station_load.0 is the pilot: without a plan there is
  // nothing to write, and no file to choose.
  if (!sheet.planned) {
    Tell(messages, kNoPlanMessage);
    return std::nullopt;
  }
  if (const std::string reason = NothingToWriteReason(sheet); !reason.empty()) {
    Tell(messages, reason);
    return std::nullopt;
  }
  const std::optional<std::filesystem::path> path =
      chooser.Choose(kChooseFileTitle, context.aircraftFile);
  if (!path) return std::nullopt;
  // A write an earlier run was cut off in is finished first, and told.
  if (const std::string finished = FinishInterruptedWrite(files, *path); !finished.empty()) {
    Tell(messages, finished);
  }
  const Result<AircraftFile> file = ReadAircraftFile(*path, files);
  if (!file) {
    Tell(messages, file.message() + " Nothing was written.");
    return std::nullopt;
  }
  const Result<PreparedLoad> prepared = PrepareLoad(*file, SheetWrites(sheet), files);
  if (!prepared) {
    Tell(messages, prepared.message());
    return std::nullopt;
  }
  const MessageAnswer answer =
      messages.Show(WriteQuestion(SheetPassengers(sheet), file->path, prepared->backup), kAppTitle,
                    MessageButtons::YesNo, MessageIcon::Question);
  if (answer != MessageAnswer::Yes) return std::nullopt;
  Result<LoadWriteResult> result = WriteLoad(*file, *prepared, files);
  Tell(messages, WriteMessage(result));
  return result;
}

bool SavePdfStep(const std::string& bytes, const std::filesystem::path& start,
                 IFileChooser& chooser, IMessageBox& messages, FileSystem& files) {
  const std::optional<std::filesystem::path> chosen =
      chooser.ChooseToSave(kSavePdfTitle, start, kPdfFilter);
  if (!chosen) return false;
  const Result<void> saved = SaveFile(files, *chosen, bytes);
  if (saved) return true;
  messages.Show(saved.message(), kAppTitle);
  return false;
}

}  // namespace balvestra
