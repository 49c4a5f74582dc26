#include "aircraftfile/LoadWrite.h"

#include <memory>

#include "aircraftfile/IntentRecord.h"
#include "aircraftfile/SafeReplace.h"

namespace balvestra {
namespace {

// layout.json of a large scenery package runs to a few MiB.
constexpr std::size_t kMaxLayoutBytes = 64u << 20;

std::string Written(const LoadWriteResult& result, std::size_t stations,
                    const std::vector<std::string>& warnings) {
  std::string message =
      "The load was written into " + QuotedPathText(result.file) + " (" + std::to_string(stations) +
      (stations == 1 ? " station).\n" : " stations).\n") +
      "A backup of the file as it was is kept as " + QuotedPathText(result.backup) + ".";
  for (std::size_t i = 0; i < result.layouts.size(); ++i) {
    message += i == 0 ? "\nThe package's layout.json was brought up to date too, so that the "
                        "simulator still loads the package (its backup: " +
                            QuotedPathText(result.layoutBackups[i]) + ")."
                      : "\nSo was " + QuotedPathText(result.layouts[i]) +
                            ", the layout.json of the package the link leads into (its backup: " +
                            QuotedPathText(result.layoutBackups[i]) + ").";
  }
  for (const std::string& warning : warnings) message += "\n" + warning;
  message += "\nThe simulator reads the file when the aircraft is loaded again.";
  return message;
}

// Whether a layout.json found in `folder` may count: not one that another
// user could have planted in a folder anyone may write to (the temporary
// folder, a shared one).
bool Trusted(FileSystem& files, const std::filesystem::path& folder, const FileStamp& layout) {
  if (layout.owner == files.UserId() || layout.owner == 0) return true;
  const FileRead look = files.Stamp(folder);
  const FileStatus status = look.status();
  const bool openToAll = (status == FileStatus::kOk || status == FileStatus::kNotRegular) &&
                         (look.stamp.permissions & 0002u) != 0;
  return !openToAll;
}

std::string PassedOver(const std::filesystem::path& layout, const std::string& why) {
  return "Note: " + QuotedPathText(layout) + " " + why +
         ", so it was left as it is; should the aircraft's file belong to its package, the "
         "simulator may not load that package now.";
}

// The nearest layout.json above `file` that lists it.
std::optional<PackageLayout> NearestListing(FileSystem& files, const std::filesystem::path& file,
                                            std::vector<std::string>& warnings) {
  std::filesystem::path folder = file.parent_path();
  for (;;) {
    const std::filesystem::path candidate = folder / "layout.json";
    FileRead read = files.Read(candidate, kMaxLayoutBytes);
    if (read.ok() && Trusted(files, folder, read.stamp)) {
      std::string entry = GenericPathText(file.lexically_relative(folder));
      Result<std::vector<LayoutNumbers>> entries = ScanLayout(read.bytes, entry);
      if (!entries) {
        warnings.push_back(PassedOver(candidate,
                                      "is not a layout.json as Microsoft Flight Simulator writes "
                                      "it (" +
                                          entries.message() + ")"));
      } else if (!entries->empty()) {
        return PackageLayout{files.Resolve(candidate), std::move(entry), std::move(read.bytes),
                             read.stamp, std::move(*entries)};
      }
    } else if (!read.ok() && read.status() != FileStatus::kNotFound &&
               read.status() != FileStatus::kNotRegular) {
      warnings.push_back(PassedOver(candidate, "cannot be read (" + read.error + ")"));
    }
    const std::filesystem::path parent = folder.parent_path();
    if (parent == folder || parent.empty()) return std::nullopt;
    folder = parent;
  }
}

// A relative path from the working folder, so that the search can go up
// beyond it; one from the root ("/x", or "\\x" on Windows) stays as it is.
std::filesystem::path Absolute(const std::filesystem::path& path) {
  if (path.has_root_directory()) return path;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return (error ? path : absolute).lexically_normal();
}

// Puts the bytes a write replaced back, but only while the file is still as
// that write left it: a change made since is never overwritten.
Result<void> PutBack(FileSystem& files, const PendingReplace& written, std::string_view original) {
  PendingReplace undo;
  undo.file = written.file;
  undo.original = written.content;
  undo.stamp = written.temporaryStamp;
  undo.content = std::string(original);
  if (!StillAsRead(files, undo)) {
    return Fail(QuotedPathText(written.file) +
                " was changed again after Balvestra wrote it, and that change is kept.");
  }
  Result<void> step = WriteTemporary(files, undo);
  if (step) step = SyncBeforeCommit(files, undo);
  if (step) step = StillAsRead(files, undo);
  if (step) step = Commit(files, undo);
  if (!step) Discard(files, undo);
  return step;
}

}  // namespace

std::vector<PackageLayout> FindPackageLayouts(FileSystem& files, const std::filesystem::path& given,
                                              const std::filesystem::path& target,
                                              std::vector<std::string>& warnings) {
  std::vector<PackageLayout> layouts;
  const std::filesystem::path named = Absolute(given);
  if (std::optional<PackageLayout> layout = NearestListing(files, named, warnings)) {
    layouts.push_back(std::move(*layout));
  }
  const std::filesystem::path real = Absolute(target);
  if (real == named) return layouts;
  std::vector<std::string> ignored;
  std::optional<PackageLayout> layout = NearestListing(files, real, ignored);
  if (!layout) return layouts;
  if (!layouts.empty() && layouts.front().file == layout->file) {
    // One layout.json listing the file under both names: one entry more.
    if (layout->entry != layouts.front().entry) {
      layouts.front().entries.insert(layouts.front().entries.end(), layout->entries.begin(),
                                     layout->entries.end());
    }
    return layouts;
  }
  layouts.push_back(std::move(*layout));
  return layouts;
}

Result<PreparedLoad> PrepareLoad(const AircraftFile& file, const std::vector<StationWrite>& writes,
                                 FileSystem& files) {
  Result<StationsPatch> patch = PatchStations(file, writes);
  if (!patch) return patch.error();
  // What the system tells first: a mark or a mount says more than "read-only".
  if (std::string blocked = WriteBlockedMessage(files, file.target, file.stamp); !blocked.empty()) {
    return Fail(std::move(blocked));
  }
  if (!file.stamp.writable) return Fail(ReadOnlyMessage(file.path));
  PreparedLoad prepared;
  prepared.layouts = FindPackageLayouts(files, file.path, file.target, prepared.warnings);
  for (const PackageLayout& layout : prepared.layouts) {
    const std::string belongs = " It belongs to the package of " + QuotedPathText(file.path) +
                                " and would have to change with it.";
    if (!layout.stamp.writable) return Fail(ReadOnlyMessage(layout.file, belongs));
    if (std::string blocked = WriteBlockedMessage(files, layout.file, layout.stamp);
        !blocked.empty()) {
      return Fail("Its package's layout.json: " + blocked);
    }
  }
  prepared.content = std::move(patch->bytes);
  prepared.stations = patch->stations;
  prepared.time = files.Now();
  prepared.backup = FreeBackupPath(files, file.target, prepared.time);
  return prepared;
}

namespace {

// WriteLoad with the file's lock held.
Result<LoadWriteResult> WriteLocked(const AircraftFile& file, const PreparedLoad& prepared,
                                    FileSystem& files) {
  std::vector<std::unique_ptr<FileLock>> layoutLocks;
  for (const PackageLayout& layout : prepared.layouts) {
    Result<std::unique_ptr<FileLock>> lock = LockForWriting(files, layout.file);
    if (!lock) return lock.error();
    layoutLocks.push_back(std::move(lock).value());
  }
  // What the last step that failed said, for the message.
  std::string message;
  const auto done = [&message](Result<void> step) {
    if (!step) message = step.message();
    return step.ok();
  };

  PendingReplace aircraft;
  aircraft.file = file.target;
  aircraft.original = file.bytes;
  aircraft.stamp = file.stamp;
  aircraft.content = prepared.content;
  std::vector<PendingReplace> layouts(prepared.layouts.size());
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    layouts[i].file = prepared.layouts[i].file;
    layouts[i].original = prepared.layouts[i].bytes;
    layouts[i].stamp = prepared.layouts[i].stamp;
  }
  const auto allAsRead = [&] {
    if (!done(StillAsRead(files, aircraft))) return false;
    for (const PendingReplace& layout : layouts) {
      if (!done(StillAsRead(files, layout))) return false;
    }
    return true;
  };
  // After a check: the message says all. After a failed step: what became of
  // the files.
  const auto refuse = [&]() -> Result<LoadWriteResult> {
    Discard(files, aircraft);
    for (PendingReplace& layout : layouts) Discard(files, layout);
    return Fail(message);
  };
  const auto fail = [&] {
    std::string names = QuotedPathText(aircraft.file);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      names += (i + 1 == layouts.size() ? " and " : ", ") + QuotedPathText(layouts[i].file);
    }
    message += " Nothing was written; " + names + (layouts.empty() ? " is" : " are") + " as " +
               (layouts.empty() ? "it was." : "they were.");
    return refuse();
  };

  if (!allAsRead()) return refuse();
  RemoveStaleTemporaries(files, aircraft.file);
  for (const PendingReplace& layout : layouts) RemoveStaleTemporaries(files, layout.file);

  if (!done(MakeBackup(files, aircraft, prepared.time)) || !done(WriteTemporary(files, aircraft))) {
    return fail();
  }
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    // The renamed temporary file keeps its time: that is the date to list.
    layouts[i].content =
        WithLayoutNumbers(layouts[i].original, prepared.layouts[i].entries, aircraft.content.size(),
                          FileTimeOf(aircraft.temporaryStamp.modifiedNs));
    if (!done(MakeBackup(files, layouts[i], prepared.time)) ||
        !done(WriteTemporary(files, layouts[i]))) {
      return fail();
    }
  }
  if (!done(SyncBeforeCommit(files, aircraft))) return fail();
  for (const PendingReplace& layout : layouts) {
    if (!done(SyncBeforeCommit(files, layout))) return fail();
  }
  if (!allAsRead()) return refuse();

  if (!layouts.empty()) {
    WriteIntent intent{aircraft.file, aircraft.backup, {}};
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      intent.layouts.push_back({layouts[i].file, prepared.layouts[i].entry, layouts[i].backup});
    }
    if (const Result<void> noted = WriteIntentRecord(files, intent); !noted) {
      message = "Cannot note beside " + QuotedPathText(aircraft.file) +
                " what is about to change (" + noted.message() + ").";
      return fail();
    }
  }
  if (!done(Commit(files, aircraft))) {
    RemoveIntentRecord(files, aircraft.file);
    return fail();
  }

  LoadWriteResult result;
  result.file = aircraft.file;
  result.backup = aircraft.backup;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    PendingReplace& layout = layouts[i];
    // Checked once more right before its rename: another program's change
    // is never overwritten.
    if (done(StillAsRead(files, layout)) && done(Commit(files, layout))) continue;
    // Back out what was renamed so far, newest first, each only while it is
    // as this write left it.
    Result<void> undone;
    for (std::size_t j = i; j-- > 0 && undone;) {
      undone = PutBack(files, layouts[j], layouts[j].original);
      if (undone) layouts[j].replaced = false;
    }
    if (undone) undone = PutBack(files, aircraft, file.bytes);
    if (undone) {
      aircraft.replaced = false;
      RemoveIntentRecord(files, aircraft.file);
      message += " " + QuotedPathText(aircraft.file) +
                 " was put back as it was, so that the package stays whole.";
      return fail();
    }
    for (std::size_t j = i; j < layouts.size(); ++j) Discard(files, layouts[j]);
    // The intent record stays: the next write finishes what this one began.
    result.message = "The load was written into " + QuotedPathText(result.file) +
                     ", but the package's layout.json " + QuotedPathText(layout.file) +
                     " could not be brought up to date: " + message + " " +
                     QuotedPathText(result.file) + " is new; " + QuotedPathText(layout.file) +
                     " is as it was. Putting the file back was not safe: " + undone.message() +
                     " The simulator may not load the package like this: copy the backup " +
                     QuotedPathText(result.backup) + " over " + QuotedPathText(result.file) +
                     " to undo the write.";
    return result;
  }
  if (!layouts.empty()) RemoveIntentRecord(files, aircraft.file);
  for (const PendingReplace& layout : layouts) {
    result.layouts.push_back(layout.file);
    result.layoutBackups.push_back(layout.backup);
  }
  result.layoutUpdated = !layouts.empty();
  result.message = Written(result, prepared.stations, prepared.warnings);
  return result;
}

// The file read, checked against the writes and written, under the lock the
// caller holds.
Result<LoadWriteResult> ReadAndWriteLocked(const std::filesystem::path& path,
                                           const std::vector<StationWrite>& writes,
                                           FileSystem& files) {
  const Result<AircraftFile> file = ReadAircraftFile(path, files);
  if (!file) return Fail(file.message() + " Nothing was written.");
  const Result<PreparedLoad> prepared = PrepareLoad(*file, writes, files);
  if (!prepared) return prepared.error();
  return WriteLocked(*file, *prepared, files);
}

}  // namespace

Result<LoadWriteResult> WriteLoad(const AircraftFile& file, const PreparedLoad& prepared,
                                  FileSystem& files) {
  // The whole step, from the check that the files are as read to the last
  // rename, is one program's at a time.
  const Result<std::unique_ptr<FileLock>> lock = LockForWriting(files, file.target);
  if (!lock) return lock.error();
  return WriteLocked(file, prepared, files);
}

Result<LoadWriteResult> ApplyLoad(const std::filesystem::path& path,
                                  const std::vector<StationWrite>& writes, FileSystem& files) {
  // With nobody to ask in between, the lock is held from the read on: a
  // second run waits for the first and writes its load into the file as the
  // first left it.
  const std::filesystem::path target = files.Resolve(path);
  const Result<std::unique_ptr<FileLock>> lock = LockForWriting(files, target);
  if (!lock) {
    // A check that fails says more than the lock that could not be made
    // (in a folder that does not allow new files, say).
    const Result<AircraftFile> file = ReadAircraftFile(path, files);
    if (!file) return Fail(file.message() + " Nothing was written.");
    const Result<PreparedLoad> prepared = PrepareLoad(*file, writes, files);
    return prepared ? lock.error() : prepared.error();
  }
  const std::string finished = FinishInterruptedWriteLocked(files, target);
  Result<LoadWriteResult> result = ReadAndWriteLocked(path, writes, files);
  if (finished.empty()) return result;
  if (!result) return Fail(finished + "\n" + result.message());
  result->message.insert(0, finished + "\n");
  return result;
}

const std::string& WriteMessage(const Result<LoadWriteResult>& result) {
  return result ? result->message : result.message();
}

}  // namespace balvestra
