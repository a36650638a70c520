#pragma once
// A full disk for the length of a scope: a file-size limit of 0 for this process, with SIGXFSZ
// ignored, so that every write that needs more room fails with EFBIG instead of killing the
// test. Nothing is mounted and no real disk fills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

namespace testing_support {

class FullDisk {
  public:
    FullDisk() {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &limit_), 0);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, limit_.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        ::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit limit_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace testing_support
