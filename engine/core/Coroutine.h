#pragma once
// Coroutine: a timed sequence a component runs with StartCoroutine.
//
//     Coroutine Blink() { Log::Info("on"); co_await WaitForSeconds{3}; Log::Info("off"); }
//     StartCoroutine(Blink());
//
// The first step runs inside StartCoroutine. Later steps run in the frame's scheduler phase when
// their wait is over: WaitForSeconds on scaled time (it stands still while the time scale is 0),
// WaitForSecondsRealtime on unscaled time, NextFrame at the next frame. A coroutine stops when
// its object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct WaitRequest {
    enum class Kind { None, Scaled, Realtime, Frame };
    Kind kind = Kind::None;
    double until = 0.0;   // clock value at which to resume (Scaled, Realtime)
    long long frame = 0;  // frame after which to resume (Frame)
};

class Coroutine {
  public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) {
                handle_.destroy();
            }
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
double ScaledClock();
double RealtimeClock();
long long FrameClock();
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        h.promise().wait = {WaitRequest::Kind::Scaled, detail::ScaledClock() + seconds, 0};
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        h.promise().wait = {WaitRequest::Kind::Realtime, detail::RealtimeClock() + seconds, 0};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        h.promise().wait = {WaitRequest::Kind::Frame, 0.0, detail::FrameClock()};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
