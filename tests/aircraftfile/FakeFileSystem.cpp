#include "FakeFileSystem.h"

namespace balvestra::testsupport {
namespace {

class FakeWritableFile final : public WritableFile {
 public:
  FakeWritableFile(FakeFileSystem& system, std::filesystem::path path)
      : system_(system), path_(std::move(path)) {}

  bool Write(std::string_view bytes, std::string& error) override {
    const auto file = system_.files.find(path_);
    if (file == system_.files.end()) return (error = "the file is gone"), false;
    if (system_.Fails(FakeFileSystem::Step::kWrite, path_, error)) {
      // A full disk takes part of the bytes before it fails.
      file->second.bytes.append(bytes.substr(0, bytes.size() / 2));
      system_.Touch(file->second);
      return false;
    }
    file->second.bytes.append(bytes);
    system_.Touch(file->second);
    return true;
  }

  bool Sync(std::string& error) override {
    return !system_.Fails(FakeFileSystem::Step::kSync, path_, error);
  }

  bool Close(std::string& error) override {
    return !system_.Fails(FakeFileSystem::Step::kClose, path_, error);
  }

  bool TakeAttributesOf(const std::filesystem::path& original, bool forBackup,
                        std::string& error) override {
    if (system_.Fails(FakeFileSystem::Step::kAttributes, path_, error)) return false;
    const auto from = system_.files.find(original);
    const auto to = system_.files.find(path_);
    if (from == system_.files.end() || to == system_.files.end()) {
      error = "no such file or folder";
      return false;
    }
    to->second.stamp.owner = from->second.stamp.owner;
    to->second.stamp.group = from->second.stamp.group;
    to->second.stamp.permissions = from->second.stamp.permissions & (forBackup ? 01777u : 07777u);
    return true;
  }

 private:
  FakeFileSystem& system_;
  std::filesystem::path path_;
};

class FakeFileLock final : public FileLock {
 public:
  FakeFileLock(FakeFileSystem& system, std::filesystem::path path)
      : system_(system), path_(std::move(path)) {}
  ~FakeFileLock() override {
    std::string ignored;
    system_.Fails(FakeFileSystem::Step::kUnlock, path_, ignored);
    system_.locks.erase(path_);
  }
  FakeFileLock(const FakeFileLock&) = delete;
  FakeFileLock& operator=(const FakeFileLock&) = delete;

 private:
  FakeFileSystem& system_;
  std::filesystem::path path_;
};

}  // namespace

std::unique_ptr<FileLock> FakeFileSystem::Lock(const std::filesystem::path& lockFile,
                                               std::chrono::milliseconds, FileStatus& status,
                                               std::string& error) {
  status = FileStatus::kFailed;
  if (Fails(Step::kLock, lockFile, error)) return nullptr;
  if (!folders.count(lockFile.parent_path())) {
    status = FileStatus::kNotFound;
    error = "no such file or folder";
    return nullptr;
  }
  if (!locks.insert(lockFile).second) {
    status = FileStatus::kBusy;
    error = "another program holds it";
    return nullptr;
  }
  status = FileStatus::kOk;
  return std::make_unique<FakeFileLock>(*this, lockFile);
}

WriteAccess FakeFileSystem::CheckWriteAccess(const std::filesystem::path& file) {
  const auto block = blocks.find(file);
  return block == blocks.end() ? WriteAccess{} : block->second;
}

void FakeFileSystem::Put(const std::filesystem::path& path, std::string bytes) {
  for (std::filesystem::path folder = path.parent_path(); !folder.empty();
       folder = folder.parent_path()) {
    folders.insert(folder);
    if (folder == folder.parent_path()) break;
  }
  File& file = files[path];
  file.bytes = std::move(bytes);
  file.stamp.fileId = nextId_++;
  file.stamp.permissions = 0644;
  file.stamp.owner = userId;
  file.stamp.group = userId;
  Touch(file);
}

void FakeFileSystem::Change(const std::filesystem::path& path, std::string bytes, bool keepStamp) {
  File& file = files.at(path);
  file.bytes = std::move(bytes);
  if (keepStamp) {
    file.stamp.size = file.bytes.size();
  } else {
    Touch(file);
  }
}

void FakeFileSystem::Touch(File& file) {
  file.stamp.size = file.bytes.size();
  file.stamp.modifiedNs = clock_ += 1'000'000;
}

void FakeFileSystem::FailAt(Step step, std::string nameContains, int occurrence,
                            std::string error) {
  faults_.push_back({step, std::move(nameContains), occurrence, std::move(error)});
}

bool FakeFileSystem::Fails(Step step, const std::filesystem::path& file, std::string& error) {
  steps.emplace_back(step, file);
  if (beforeStep) beforeStep(step, file);
  const std::string name = file.filename().string();
  for (Fault& fault : faults_) {
    if (fault.step != step || name.find(fault.nameContains) == std::string::npos) continue;
    if (++fault.seen == fault.occurrence) {
      error = fault.error;
      return true;
    }
  }
  return false;
}

std::map<std::filesystem::path, std::string> FakeFileSystem::Contents() const {
  std::map<std::filesystem::path, std::string> contents;
  for (const auto& [path, file] : files) contents.emplace(path, file.bytes);
  return contents;
}

FileRead FakeFileSystem::Read(const std::filesystem::path& path, std::uint64_t maxBytes) {
  FileRead read;
  const auto file = files.find(path);
  if (file == files.end()) {
    read.problem = folders.count(path) ? FileProblem::Folder : FileProblem::Missing;
    read.error = "no such file or folder";
    return read;
  }
  if (Fails(Step::kRead, path, read.error)) return read;
  read.stamp = file->second.stamp;
  if (file->second.bytes.size() > maxBytes) {
    read.problem = FileProblem::TooLarge;
    return read;
  }
  read.bytes = file->second.bytes;
  read.problem.reset();
  return read;
}

FileRead FakeFileSystem::Stamp(const std::filesystem::path& path) {
  FileRead look;
  if (Fails(Step::kStamp, path, look.error)) return look;
  const auto file = files.find(path);
  if (file == files.end() && folders.count(path)) {
    const auto mode = folderModes.find(path);
    look.stamp.permissions = mode == folderModes.end() ? 0755u : mode->second;
    look.problem = FileProblem::Folder;
    look.error = "it is not a regular file";
    return look;
  }
  if (file == files.end()) {
    look.problem = FileProblem::Missing;
    look.error = "no such file or folder";
    return look;
  }
  look.stamp = file->second.stamp;
  look.problem.reset();
  return look;
}

std::error_code FakeFileSystem::FlushToDisk(const std::filesystem::path& path) {
  std::string ignored;
  if (Fails(Step::kSync, path, ignored)) return std::make_error_code(std::errc::io_error);
  if (!files.count(path)) return std::make_error_code(std::errc::no_such_file_or_directory);
  return {};
}

std::error_code FakeFileSystem::MoveWithoutReplacing(const std::filesystem::path& from,
                                                     const std::filesystem::path& to) {
  std::string ignored;
  if (Fails(Step::kReplace, to, ignored)) return std::make_error_code(std::errc::io_error);
  if (files.count(to) || folders.count(to)) return std::make_error_code(std::errc::file_exists);
  const auto source = files.find(from);
  if (source == files.end() || !folders.count(to.parent_path())) {
    return std::make_error_code(std::errc::no_such_file_or_directory);
  }
  File moved = std::move(source->second);
  files.erase(source);
  files[to] = std::move(moved);
  return {};
}

std::unique_ptr<WritableFile> FakeFileSystem::CreateNew(const std::filesystem::path& path,
                                                        std::uint32_t permissions,
                                                        FileStatus& status, std::string& error) {
  status = FileStatus::kFailed;
  if (Fails(Step::kCreate, path, error)) return nullptr;
  if (!folders.count(path.parent_path())) {
    status = FileStatus::kNotFound;
    error = "no such file or folder";
    return nullptr;
  }
  if (files.count(path)) {
    status = FileStatus::kExists;
    error = "the name is taken";
    return nullptr;
  }
  File& file = files[path];
  file.stamp.fileId = nextId_++;
  file.stamp.permissions = permissions;
  Touch(file);
  status = FileStatus::kOk;
  return std::make_unique<FakeWritableFile>(*this, path);
}

bool FakeFileSystem::Replace(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::string& error) {
  if (Fails(Step::kReplace, to, error)) return false;
  const auto source = files.find(from);
  if (source == files.end() || !folders.count(to.parent_path())) {
    error = "no such file or folder";
    return false;
  }
  File moved = std::move(source->second);
  files.erase(source);
  files[to] = std::move(moved);
  return true;
}

bool FakeFileSystem::SyncFolder(const std::filesystem::path& folder, std::string& error) {
  return !Fails(Step::kSyncFolder, folder, error);
}

bool FakeFileSystem::Remove(const std::filesystem::path& path, std::string& error) {
  if (Fails(Step::kRemove, path, error)) return false;
  files.erase(path);
  return true;
}

std::vector<std::filesystem::path> FakeFileSystem::ListFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> names;
  for (const auto& [path, file] : files) {
    if (path.parent_path() == folder) names.push_back(path.filename());
  }
  return names;
}

}  // namespace balvestra::testsupport
