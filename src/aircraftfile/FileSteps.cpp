#include "aircraftfile/FileSteps.h"

#include "aircraftfile/AircraftFile.h"
#include "aircraftfile/SheetWrites.h"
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

std::string WriteQuestion(int passengers, const std::filesystem::path& file,
                          const std::filesystem::path& backup) {
  return "Write the load of " + std::to_string(passengers) + " passengers into " +
         QuotedPathText(file) + "? A backup is kept as " + QuotedPathText(backup) + ".";
}

std::optional<std::string> ReadStationsStep(const AircraftFileContext& context,
                                            IFileChooser& chooser, IMessageBox& messages) {
  const std::optional<std::filesystem::path> path =
      chooser.Choose(kChooseFileTitle, context.aircraftFile);
  if (!path) return std::nullopt;
  const Result<AircraftFile> file = ReadAircraftFile(*path);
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

std::optional<LoadWriteResult> WriteLoadStep(const LoadSheet& sheet,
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
  const PreparedLoad prepared = PrepareLoad(*file, SheetWrites(sheet), files);
  if (!prepared.ok) {
    Tell(messages, prepared.message);
    return std::nullopt;
  }
  const MessageAnswer answer =
      messages.Show(WriteQuestion(SheetPassengers(sheet), file->path, prepared.backup), kAppTitle,
                    MessageButtons::YesNo, MessageIcon::Question);
  if (answer != MessageAnswer::Yes) return std::nullopt;
  LoadWriteResult result = WriteLoad(*file, prepared, files);
  Tell(messages, result.message);
  return result;
}

}  // namespace balvestra
