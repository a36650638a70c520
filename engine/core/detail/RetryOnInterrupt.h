#pragma once
// Retries a system call that a signal interrupted (a result below 0 with errno EINTR), so that a
// signal never turns into a failed read, write or save.
#include <cerrno>

namespace engine::detail {

template <class Call>
auto RetryOnInterrupt(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace engine::detail
