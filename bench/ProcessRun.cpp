#include "ProcessRun.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace balvestra::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Give up on a program that neither ends nor goes quiet.
constexpr auto kRunTimeout = std::chrono::seconds(60);
constexpr auto kPollInterval = std::chrono::microseconds(500);

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// posix_spawn shares the parent's memory until exec, so the child's peak
// memory is its own (a forked copy would start with the parent's pages).
pid_t Spawn(const std::vector<std::string>& argv, int outputFd) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

// CPU time the process has used so far, over all its threads, in nanoseconds.
std::uint64_t CpuNanoseconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = ::opendir(tasks.c_str());
  if (!folder) return 0;
  std::uint64_t total = 0;
  while (const dirent* entry = ::readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
    std::uint64_t onCpu = 0;
    if (schedstat >> onCpu) total += onCpu;
  }
  ::closedir(folder);
  return total;
}

// Waits for the end of `pid` and records its exit code and peak memory.
void Reap(pid_t pid, ProcessRun& run) {
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait4 failed");
  run.peakRssKb = usage.ru_maxrss;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HasEnded(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

}  // namespace

ProcessRun RunToEnd(const std::vector<std::string>& argv, bool captureOutput) {
  int pipeFds[2] = {-1, -1};
  if (captureOutput && ::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(argv, pipeFds[1]);
  ProcessRun run;
  if (captureOutput) {
    ::close(pipeFds[1]);
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(pipeFds[0], chunk, sizeof chunk)) > 0) run.output.append(chunk, got);
    ::close(pipeFds[0]);
  }
  Reap(pid, run);
  run.seconds = Seconds(Clock::now() - start);
  return run;
}

ProcessRun RunUntilIdle(const std::vector<std::string>& argv, int quietMs) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(argv, -1);
  const auto quiet = std::chrono::milliseconds(quietMs);
  Clock::time_point lastBusy = start;
  std::uint64_t lastCpu = 0;
  ProcessRun run;
  bool quietNow = false;
  while (!quietNow) {
    std::this_thread::sleep_for(kPollInterval);
    const Clock::time_point now = Clock::now();
    if (HasEnded(pid)) {
      // Ended by itself, so it never sat idle with its window up.
      run.seconds = Seconds(now - start);
      Reap(pid, run);
      return run;
    }
    const std::uint64_t cpu = CpuNanoseconds(pid);
    if (cpu != lastCpu) {
      lastCpu = cpu;
      lastBusy = now;
    } else if (now - lastBusy >= quiet) {
      quietNow = true;
    }
    if (now - start >= kRunTimeout) break;
  }
  ::kill(pid, SIGKILL);
  run.seconds = Seconds(lastBusy - start);
  Reap(pid, run);
  run.idleKilled = quietNow;
  return run;
}

}  // namespace balvestra::bench
