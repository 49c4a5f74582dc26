// Writes the load of SampleLoads.h into the flight_model.cfg given, through
// the real file system. With BALVESTRA_TEST_KILL_AT=rename in its environment
// it kills itself with SIGKILL the moment the temporary file is written and on
// disk, just before it would be renamed over the file: where a crash or a
// power cut would hurt most.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "ForwardingFileSystem.h"
#include "SampleLoads.h"
#include "aircraftfile/LoadWrite.h"

namespace {

using namespace balvestra;

class KillingFileSystem final : public testsupport::ForwardingFileSystem {
 public:
  explicit KillingFileSystem(bool killAtRename)
      : ForwardingFileSystem(SystemFileSystem()), killAtRename_(killAtRename) {}

  bool Replace(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) override {
    if (killAtRename_) std::raise(SIGKILL);
    return ForwardingFileSystem::Replace(from, to, error);
  }

 private:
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
  const Result<LoadWriteResult> result = ApplyLoad(argv[1], samples::kMsfsWrites, files);
  std::cout << WriteMessage(result) << "\n";
  return result ? 0 : 1;
}
