#pragma once

// POSIX only: permissions do not bind root, and the suite runs as root in
// CI. A test of what a user may not do runs its checks as the unprivileged
// user "nobody" there, in a child process, instead of skipping them.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace balvestra::testsupport {

// The user and group a root run drops to.
inline bool UnprivilegedIds(uid_t& user, gid_t& group) {
  const struct passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return false;
  user = nobody->pw_uid;
  group = nobody->pw_gid;
  return true;
}

// Gives `folder` and everything in it to the unprivileged user (links
// themselves, not what they lead to).
inline void HandOver(const std::filesystem::path& folder, uid_t user, gid_t group) {
  ASSERT_EQ(::lchown(folder.c_str(), user, group), 0) << folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    ASSERT_EQ(::lchown(entry.path().c_str(), user, group), 0) << entry.path();
  }
}

// Runs `checks` as an unprivileged user: here when the tests do not run as
// root; else, `folder` handed over first, in a child process that drops to
// "nobody". Its failures are reported there and fail the test here.
inline void AsUnprivilegedUser(const std::filesystem::path& folder,
                               const std::function<void()>& checks) {
  if (::geteuid() != 0) {
    checks();
    return;
  }
  uid_t user = 0;
  gid_t group = 0;
  ASSERT_TRUE(UnprivilegedIds(user, group)) << "no user \"nobody\" to drop to";
  HandOver(folder, user, group);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) {
      std::_Exit(3);
    }
    checks();
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the checks as the unprivileged user failed (status " << status << ")";
}

}  // namespace balvestra::testsupport
