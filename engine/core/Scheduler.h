#pragma once
// Scheduler: the world's running coroutines and delayed calls, resumed in the frame's
// scheduler phase (after Update, before LateUpdate).
//
// Coroutines belong to a component and stop when its object is deactivated or destroyed.
// Delayed calls (Invoke, InvokeRepeating) run on scaled time, survive deactivation and die
// with their component. A repeating call catches up to its rate within one frame when the frame
// was longer than its period.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the first step now; keeps the coroutine if it waits. An exception from the first step
    // propagates to the caller.
    void Start(Component& owner, Coroutine routine);
    void StopCoroutines(const Component& owner);

    // rate < 0: call once after `delay`; otherwise every `rate` seconds from then on.
    void Invoke(Component& owner, std::string method, std::function<void()> call, float delay,
                float rate);
    // Cancels the owner's delayed calls of that method (all of them with an empty name).
    void CancelInvoke(const Component& owner, std::string_view method = {});
    bool IsInvoking(const Component& owner, std::string_view method = {}) const;

    // A call not owned by a component (an SDK answer, a service's timer): runs in this phase
    // once `seconds` of unscaled time have passed (0: the next phase, never inside this call).
    void Post(float seconds, std::function<void()> call);

    // Resumes the coroutines and runs the calls that are due. Exceptions are logged, naming the
    // component, and the rest still run.
    void Run();
    void Clear();

    std::size_t coroutineCount() const { return routines_.size(); }

  private:
    struct Routine {
        Ref<Component> owner;
        Coroutine::Handle handle;
    };
    struct Timed {
        Ref<Component> owner;
        std::string method;
        std::function<void()> call;
        double due;
        float rate;
        bool cancelled = false;
    };

    struct StepResult {
        bool alive;
        std::exception_ptr error;
    };
    static bool IsDue(const WaitRequest& wait);
    // Steps a coroutine once; when it finishes (or was stopped by its own step) it is destroyed.
    StepResult Step(Coroutine::Handle handle);
    void Prune();

    std::vector<Routine> routines_;
    std::vector<Timed> timed_;
    struct Posted {
        double due;
        std::function<void()> call;
    };
    std::vector<Posted> posted_;
    Coroutine::Handle running_;
    Coroutine::Handle stoppedWhileRunning_;
};

}  // namespace engine
