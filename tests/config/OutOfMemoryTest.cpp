// Runs in a test program of its own: it replaces the global operator new so
// that a chosen allocation fails, as it would when memory runs out.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "ConfigFileFixture.h"
#include "TempFolder.h"
#include "config/Catalogue.h"
#include "config/ConfigMessages.h"
#include "config/IniReader.h"

namespace {

// Only allocations of this size or more can be made to fail: those of the
// file's buffers and tables, not the small ones of the test framework.
constexpr std::size_t kLarge = 64 * 1024;

std::atomic<long> largeUntilFailure{0};  // 0: none fails
std::atomic<bool> failureMade{false};

// The `n`th large allocation from now on throws std::bad_alloc.
void FailLargeAllocation(long n) {
  failureMade = false;
  largeUntilFailure = n;
}

// Whether the failure was made; none is made after this.
bool StopFailing() {
  largeUntilFailure = 0;
  return failureMade;
}

}  // namespace

void* operator new(std::size_t size) {
  if (size >= kLarge && largeUntilFailure.load() > 0 && --largeUntilFailure == 0) {
    failureMade = true;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace balvestra {
namespace {

namespace fs = std::filesystem;
using fixtures::ConfigFileTest;
using testsupport::TempFolder;

std::size_t OpenDescriptorCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// Large enough that reading, decoding and parsing it each make large
// allocations; the comment in Windows-1252 makes it decoded, not kept.
std::string Fleet() {
  std::string text = "; Flottenliste f\xFCr Balvestra\r\n[Misc]\r\nNumOfAircraft=10000\r\n";
  for (int i = 1; i <= 10'000; ++i) {
    const std::string number = std::to_string(i);
    text += "[" + number + "]\r\nName=Type " + number + "\r\nCoach=" + number + "\r\n";
  }
  return text;
}

// Every large allocation of reading and parsing the file in turn runs out of
// memory: each time the lookup finds nothing, the reader says so, the file is
// closed, and with memory back the next lookup reads the file whole.
TEST(OutOfMemoryTest, EveryAllocationOfTheReadAndTheParseMayFail) {
  TempFolder folder;
  const fs::path file = folder.Path() / "Configs.ini";
  TempFolder::WriteBytes(file, Fleet());
  const std::size_t descriptors = OpenDescriptorCount();

  long failures = 0;
  for (long n = 1; n < 100; ++n) {
    IniReader reader(SystemFileSystem(), file);
    FailLargeAllocation(n);
    const std::optional<std::string> name = reader.Find("9999", "Name");
    if (!StopFailing()) {
      EXPECT_EQ(name, "Type 9999") << "with no allocation failing";
      break;
    }
    ++failures;
    EXPECT_EQ(name, std::nullopt) << "allocation " << n;
    EXPECT_EQ(reader.State(), IniFileState::OutOfMemory) << "allocation " << n;
    EXPECT_EQ(OpenDescriptorCount(), descriptors) << "allocation " << n;
    EXPECT_EQ(reader.Find("9999", "Coach"), "9999") << "allocation " << n;
    EXPECT_EQ(reader.State(), IniFileState::Readable);
  }
  EXPECT_GE(failures, 3) << "reading, decoding and parsing each allocate";
}

TEST_F(ConfigFileTest, RunningOutOfMemoryShowsWhyNothingIsListed) {
  WriteConfig(Fleet());
  FailLargeAllocation(1);
  const AircraftListing listing = ListAircraft(reader);
  ASSERT_TRUE(StopFailing());

  EXPECT_TRUE(listing.names.empty());
  EXPECT_FALSE(listing.emptyValue);
  EXPECT_EQ(listing.messages,
            std::vector<std::string>{
                "The aircraft list cannot be loaded.\r\nThe configuration file " + PathText() +
                " could not be read: there is not enough memory to hold it."});
}

}  // namespace
}  // namespace balvestra
