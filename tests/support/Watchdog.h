#pragma once

// POSIX only: a call that should never wait (opening a pipe, say) must fail
// its test within seconds when it does wait, not stall until the suite's
// timeout. While a Watchdog lives, a call still waiting after `seconds` is
// interrupted (it fails with EINTR), so that the test sees it fail.

#include <signal.h>
#include <unistd.h>

namespace balvestra::testsupport {

class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) {
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};
    sigemptyset(&interrupt.sa_mask);
    interrupt.sa_flags = 0;  // no SA_RESTART: the waiting call returns
    ::sigaction(SIGALRM, &interrupt, &before_);
    ::alarm(seconds);
  }
  ~Watchdog() {
    ::alarm(0);
    ::sigaction(SIGALRM, &before_, nullptr);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  struct sigaction before_ {};
};

}  // namespace balvestra::testsupport
