#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "config/IniReader.h"

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// Ends the whole test program when it is not called off in time: a lookup
// that waits on a pipe would wait for ever, and must fail the test, not stall
// the suite.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, std::string what)
      : thread_([this, limit, what = std::move(what)] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!calledOff_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "%s: a lookup hung for over %lld s\n", what.c_str(),
                         static_cast<long long>(limit.count()));
            std::_Exit(EXIT_FAILURE);
          }
        }) {}
  ~Watchdog() { CallOff(); }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void CallOff() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    calledOff_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable calledOff_;
  bool done_ = false;
  std::thread thread_;
};

// What takes turns with the configuration file at its path.
struct RaceCase {
  const char* what;
  bool throughLink;  // a symbolic link to the pipe rather than the pipe itself
};

void PrintTo(const RaceCase& row, std::ostream* out) { *out << row.what; }

class FifoRaceTest : public ::testing::TestWithParam<RaceCase> {};

// A second thread keeps swapping the file and a pipe (atomically, so the path
// always leads to one of them) while lookups run: whichever a lookup meets, and
// also when the path changes between looking at it and opening it, it answers
// at once, with the value or with "not a regular file".
TEST_P(FifoRaceTest, LookupsNeverWaitWhileAPipeTakesTurnsWithTheFile) {
  TempFolder folder;
  const fs::path file = folder.Path() / "Configs.ini";
  const fs::path other = folder.Path() / "other";
  TempFolder::WriteBytes(file, "[1]\nName=A320\n");
  if (GetParam().throughLink) {
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", other);
  } else {
    ASSERT_EQ(::mkfifo(other.c_str(), 0600), 0);
  }

  std::atomic<bool> stop{false};
  std::atomic<long> swaps{0};
  Watchdog watchdog(std::chrono::seconds(60), "FIFO race");
  std::thread swapper([&] {
    while (!stop.load()) {
      if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0) {
        ++swaps;
      }
    }
  });

  IniReader reader(SystemFileSystem(), file);
  long readable = 0;
  long refused = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  bool answeredRight = true;
  while (answeredRight && std::chrono::steady_clock::now() < end) {
    const std::optional<std::string> name = reader.Find("1", "Name");
    if (reader.State() == IniFileState::Readable) {
      ++readable;
      answeredRight = name == "A320";
    } else {
      ++refused;
      answeredRight = reader.State() == IniFileState::NotRegular && !name;
    }
  }
  stop = true;
  swapper.join();
  watchdog.CallOff();

  std::printf("FIFO race: %ld swaps, 0 hangs (%ld lookups read the file, %ld met the pipe)\n",
              swaps.load(), readable, refused);
  EXPECT_TRUE(answeredRight) << "after " << readable + refused << " lookups";
  EXPECT_GT(swaps.load(), 1000);
  EXPECT_GT(readable, 0);
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Races, FifoRaceTest,
                         ::testing::Values(RaceCase{"a pipe", false},
                                           RaceCase{"a link to a pipe", true}));

}  // namespace
}  // namespace balvestra
