#include "aircraftfile/LoadWrite.h"

#include "aircraftfile/SafeReplace.h"

namespace balvestra {
namespace {

// layout.json of a large scenery package runs to a few MiB.
constexpr std::size_t kMaxLayoutBytes = 64u << 20;

LoadWriteResult NotWritten(const AircraftFile& file, std::string message) {
  LoadWriteResult result;
  result.file = file.target;
  result.message = std::move(message);
  return result;
}

std::string Written(const LoadWriteResult& result, std::size_t stations) {
  std::string message =
      "The load was written into " + QuotedPathText(result.file) + " (" + std::to_string(stations) +
      (stations == 1 ? " station).\n" : " stations).\n") +
      "A backup of the file as it was is kept as " + QuotedPathText(result.backup) + ".";
  if (result.layoutUpdated) {
    message +=
        "\nThe package's layout.json was brought up to date too, so that the simulator "
        "still loads the package (its backup: " +
        QuotedPathText(result.layoutBackup) + ").";
  }
  message += "\nThe simulator reads the file when the aircraft is loaded again.";
  return message;
}

// Puts the file's original bytes back after layout.json could not follow.
bool PutBack(FileSystem& files, const AircraftFile& file, const PendingReplace& written) {
  PendingReplace undo;
  undo.file = written.file;
  undo.original = written.content;
  undo.stamp = written.temporaryStamp;
  undo.content = file.bytes;
  std::string ignored;
  if (WriteTemporary(files, undo, ignored) && Commit(files, undo, ignored)) return true;
  Discard(files, undo);
  return false;
}

}  // namespace

bool FindPackageLayout(FileSystem& files, const std::filesystem::path& file,
                       std::optional<PackageLayout>& layout, std::string& message) {
  layout.reset();
  std::filesystem::path folder = file.parent_path();
  for (;;) {
    const std::filesystem::path candidate = folder / "layout.json";
    FileRead read = files.Read(candidate, kMaxLayoutBytes);
    if (read.status == FileStatus::kOk) {
      const std::u8string relative = file.lexically_relative(folder).generic_u8string();
      const LayoutScan scan = ScanLayout(read.bytes, std::string(relative.begin(), relative.end()));
      if (!scan.ok) {
        message = "Nothing was written: the package's " + QuotedPathText(candidate) +
                  " is not a layout.json as Microsoft Flight Simulator writes it (" + scan.why +
                  "), so it could not be brought up to date with the file.";
        return false;
      }
      if (!scan.entries.empty()) {
        layout = PackageLayout{candidate, std::move(read.bytes), read.stamp, scan.entries};
      }
      return true;
    }
    if (read.status != FileStatus::kNotFound && read.status != FileStatus::kNotRegular) {
      message = "Nothing was written: the package's " + QuotedPathText(candidate) +
                " cannot be read (" + read.error +
                "), so it could not be brought up to date "
                "with the file.";
      return false;
    }
    const std::filesystem::path parent = folder.parent_path();
    if (parent == folder || parent.empty()) return true;
    folder = parent;
  }
}

PreparedLoad PrepareLoad(const AircraftFile& file, const std::vector<StationWrite>& writes,
                         FileSystem& files) {
  PreparedLoad prepared;
  StationsPatch patch = PatchStations(file, writes);
  if (!patch.ok) {
    prepared.message = std::move(patch.message);
    return prepared;
  }
  if (!file.stamp.writable) {
    prepared.message = ReadOnlyMessage(file.path);
    return prepared;
  }
  if (!FindPackageLayout(files, file.target, prepared.layout, prepared.message)) return prepared;
  if (prepared.layout && !prepared.layout->stamp.writable) {
    const std::string belongs = " It belongs to the package of " + QuotedPathText(file.path) +
                                " and would have to change with it.";
    prepared.message = ReadOnlyMessage(prepared.layout->file, belongs);
    prepared.layout.reset();
    return prepared;
  }
  prepared.content = std::move(patch.bytes);
  prepared.stations = patch.stations;
  prepared.time = files.Now();
  prepared.backup = FreeBackupPath(files, file.target, prepared.time);
  prepared.ok = true;
  return prepared;
}

LoadWriteResult WriteLoad(const AircraftFile& file, const PreparedLoad& prepared,
                          FileSystem& files) {
  if (!prepared.ok) return NotWritten(file, prepared.message);
  std::string message;
  PendingReplace aircraft;
  aircraft.file = file.target;
  aircraft.original = file.bytes;
  aircraft.stamp = file.stamp;
  aircraft.content = prepared.content;
  std::optional<PendingReplace> layout;
  if (prepared.layout) {
    layout.emplace();
    layout->file = prepared.layout->file;
    layout->original = prepared.layout->bytes;
    layout->stamp = prepared.layout->stamp;
  }
  // After a check: the message says all. After a failed step: what became of
  // the files.
  const auto refuse = [&] {
    Discard(files, aircraft);
    if (layout) Discard(files, *layout);
    return NotWritten(file, message);
  };
  const auto fail = [&] {
    message += layout ? " Nothing was written; " + QuotedPathText(aircraft.file) + " and " +
                            QuotedPathText(layout->file) + " are as they were."
                      : " Nothing was written; " + QuotedPathText(aircraft.file) + " is as it was.";
    return refuse();
  };

  if (!StillAsRead(files, aircraft, message)) return refuse();
  if (layout && !StillAsRead(files, *layout, message)) return refuse();
  RemoveStaleTemporaries(files, aircraft.file.parent_path());
  if (layout) RemoveStaleTemporaries(files, layout->file.parent_path());

  if (!MakeBackup(files, aircraft, prepared.time, message) ||
      !WriteTemporary(files, aircraft, message)) {
    return fail();
  }
  if (layout) {
    // The renamed temporary file keeps its time: that is the date to list.
    layout->content =
        WithLayoutNumbers(layout->original, prepared.layout->entries, aircraft.content.size(),
                          FileTimeOf(aircraft.temporaryStamp.modifiedNs));
    if (!MakeBackup(files, *layout, prepared.time, message) ||
        !WriteTemporary(files, *layout, message)) {
      return fail();
    }
  }
  if (!SyncBeforeCommit(files, aircraft, message)) return fail();
  if (layout && !SyncBeforeCommit(files, *layout, message)) return fail();
  if (!StillAsRead(files, aircraft, message)) return refuse();
  if (layout && !StillAsRead(files, *layout, message)) return refuse();
  if (!Commit(files, aircraft, message)) return fail();

  LoadWriteResult result;
  result.written = true;
  result.file = aircraft.file;
  result.backup = aircraft.backup;
  if (layout) {
    if (!Commit(files, *layout, message)) {
      if (PutBack(files, file, aircraft)) {
        aircraft.replaced = false;
        message += " " + QuotedPathText(aircraft.file) +
                   " was put back as it was, so that the package stays whole.";
        return fail();
      }
      Discard(files, *layout);
      result.message =
          "The load was written into " + QuotedPathText(result.file) +
          ", but the package's layout.json could not be brought up to date: " + message +
          " The simulator may not load the package like this: copy the backup " +
          QuotedPathText(result.backup) + " over the file to undo the write.";
      return result;
    }
    result.layoutUpdated = true;
    result.layout = layout->file;
    result.layoutBackup = layout->backup;
  }
  result.message = Written(result, prepared.stations);
  return result;
}

LoadWriteResult ApplyLoad(const std::filesystem::path& path,
                          const std::vector<StationWrite>& writes, FileSystem& files) {
  std::string message;
  const std::optional<AircraftFile> file = ReadAircraftFile(path, files, message);
  if (!file) {
    LoadWriteResult result;
    result.file = path;
    result.message = message + " Nothing was written.";
    return result;
  }
  return WriteLoad(*file, PrepareLoad(*file, writes, files), files);
}

}  // namespace balvestra
