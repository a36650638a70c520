// A full disk for the span of a scope: every write that would grow a file fails with EFBIG
// (a file-size limit of 0, its signal ignored), so tests never need a real full device.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class DiskFull {
  public:
    DiskFull() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, saved_.rlim_max};
        active_ = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    // False when the limit could not be set (the test should stop rather than pass blindly).
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool active_ = false;
};

}  // namespace testing_support
