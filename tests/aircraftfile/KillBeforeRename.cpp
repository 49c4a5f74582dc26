// Writes the load of SampleLoads.h into the flight_model.cfg given, through
// the real file system. With BALVESTRA_TEST_KILL_AT=rename in its environment
// it kills itself with SIGKILL the moment the temporary file is written and on
// disk, just before it would be renamed over the file: where a crash or a
// power cut would hurt most.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "SampleLoads.h"
#include "aircraftfile/LoadWrite.h"

namespace {

using namespace balvestra;

class KillingFileSystem final : public FileSystem {
 public:
  explicit KillingFileSystem(bool killAtRename) : killAtRename_(killAtRename) {}

  FileRead Read(const std::filesystem::path& file, std::size_t maxBytes) override {
    return real_.Read(file, maxBytes);
  }
  FileStatus Stamp(const std::filesystem::path& file, FileStamp& stamp,
                   std::string& error) override {
    return real_.Stamp(file, stamp, error);
  }
  std::filesystem::path Resolve(const std::filesystem::path& file) override {
    return real_.Resolve(file);
  }
  std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& file,
                                          std::uint32_t permissions, FileStatus& status,
                                          std::string& error) override {
    return real_.CreateNew(file, permissions, status, error);
  }
  bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) override {
    if (killAtRename_) std::raise(SIGKILL);
    return real_.Replace(from, to, error);
  }
  bool SyncFolder(const std::filesystem::path& folder, std::string& error) override {
    return real_.SyncFolder(folder, error);
  }
  bool Remove(const std::filesystem::path& file, std::string& error) override {
    return real_.Remove(file, error);
  }
  std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder) override {
    return real_.ListFolder(folder);
  }
  LocalTime Now() override { return real_.Now(); }
  std::unique_ptr<FileLock> Lock(const std::filesystem::path& lockFile,
                                 std::chrono::milliseconds wait, FileStatus& status,
                                 std::string& error) override {
    return real_.Lock(lockFile, wait, status, error);
  }
  WriteAccess CheckWriteAccess(const std::filesystem::path& file) override {
    return real_.CheckWriteAccess(file);
  }
  std::uint32_t UserId() override { return real_.UserId(); }

 private:
  FileSystem& real_ = SystemFileSystem();
  bool killAtRename_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FLIGHT_MODEL_CFG\n";
    return 2;
  }
  const char* hook = std::getenv("BALVESTRA_TEST_KILL_AT");
  KillingFileSystem files(hook != nullptr && std::string_view(hook) == "rename");
  const LoadWriteResult result = ApplyLoad(argv[1], samples::kMsfsWrites, files);
  std::cout << result.message << "\n";
  return result.written ? 0 : 1;
}
