#pragma once
// Runs work in a forked child and kills it with SIGKILL at a moment the parent picks: after the
// child has acknowledged a given number of steps. Returns every step the child acknowledged
// before it died, so a test can check that each of them survived.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// How many kills a durability test makes: 200, or 60 under AddressSanitizer, whose fork and
// start-up cost several times more (the suite must stay quick on a 2-core machine).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 60;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kKills = 60;
#else
constexpr int kKills = 200;
#endif
#else
constexpr int kKills = 200;
#endif

// Called in the child; reports that step `n` is done (its effect must survive a kill).
using Ack = std::function<void(long n)>;

inline std::vector<long> RunAndKill(const std::function<void(const Ack&)>& work,
                                    int killAfterAcks) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::close(fds[0]);
        work([fd = fds[1]](long n) {
            const std::string line = std::to_string(n) + "\n";
            if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                ::_exit(3);
            }
        });
        ::_exit(0);
    }
    ::close(fds[1]);
    if (killAfterAcks == 0) {
        ::kill(pid, SIGKILL);
    }
    std::vector<long> acks;
    std::string partial;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] != '\n') {
                partial += buffer[i];
                continue;
            }
            acks.push_back(std::stol(partial));
            partial.clear();
            if (static_cast<int>(acks.size()) == killAfterAcks) {
                ::kill(pid, SIGKILL);
            }
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return acks;
}

}  // namespace testing_support
