#pragma once
// Libraries beneath SDL (the sound and display back ends) write their own
// complaints straight to stderr while SDL probes for a device; while one of
// these lives, stderr goes nowhere, and the program says in one line what it
// found missing.
#include <fcntl.h>
#include <unistd.h>

namespace zk {

class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace zk
