/*
 * Steps coroutines, then timed calls, then posted calls, once per Run. Coroutine frames are held
 * as raw handles in routines_, so they are destroyed by hand, in Step, StopCoroutines, Run or
 * Clear. Calls made from inside a step may add or stop entries, so the walks go by index up to a
 * count taken beforehand, stopped entries are just marked, and Prune erases them at the end of
 * Run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
double ScaledClock() {
    return Time::timeAsDouble();
}
double RealtimeClock() {
    return Time::realtimeAsDouble();
}
long long FrameClock() {
    return Time::frameCount();
}
}  // namespace detail

Scheduler::~Scheduler() {
    Clear();
}

// Steps can nest, because a running coroutine may call Start on another; running_ is therefore
// saved and restored around the resume.
Scheduler::StepResult Scheduler::Step(Coroutine::Handle handle) {
    handle.promise().wait = {};
    Coroutine::Handle outer = std::exchange(running_, handle);
    handle.resume();
    running_ = outer;
    if (handle.done()) {
        // The error is copied out first because the promise dies with the coroutine frame.
        std::exception_ptr error = handle.promise().error;
        handle.destroy();
        return {false, error};
    }
    if (stoppedWhileRunning_ == handle) {
        // Its own step deactivated or destroyed its object: it ends at this suspension.
        stoppedWhileRunning_ = {};
        handle.destroy();
        return {false, nullptr};
    }
    return {true, nullptr};
}

// The first step happens before the coroutine is stored, so one that finishes at once never enters
// routines_. Release hands the frame over, and from here the scheduler must destroy it.
void Scheduler::Start(Component& owner, Coroutine routine) {
    Coroutine::Handle handle = routine.Release();
    if (!handle) {
        return;
    }
    const StepResult result = Step(handle);
    if (result.alive) {
        routines_.push_back({Ref<Component>(owner), handle});
    }
    if (result.error) {
        std::rethrow_exception(result.error);
    }
}

void Scheduler::StopCoroutines(const Component& owner) {
    for (Routine& r : routines_) {
        if (r.handle && r.owner.handle() == owner.handle()) {
            // A coroutine cannot be destroyed while it is executing, so the running one is noted
            // and Step destroys it once it suspends. The slot is emptied in both cases but stays
            // in the vector, which keeps the indices in Run valid.
            if (r.handle == running_) {
                stoppedWhileRunning_ = r.handle;
            } else {
                r.handle.destroy();
            }
            r.handle = {};
        }
    }
}

void Scheduler::Invoke(Component& owner, std::string method, std::function<void()> call,
                       float delay, float rate) {
    timed_.push_back({Ref<Component>(owner), std::move(method), std::move(call),
                      Time::timeAsDouble() + delay, rate});
}

// Due times use the unscaled clock, so posted calls still come due while the time scale is 0.
void Scheduler::Post(float seconds, std::function<void()> call) {
    posted_.push_back({Time::realtimeAsDouble() + seconds, std::move(call)});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view method) {
    for (Timed& t : timed_) {
        if (t.owner.handle() == owner.handle() && (method.empty() || t.method == method)) {
            t.cancelled = true;
        }
    }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
    return std::ranges::any_of(timed_, [&](const Timed& t) {
        return !t.cancelled && t.owner.handle() == owner.handle() &&
               (method.empty() || t.method == method);
    });
}

bool Scheduler::IsDue(const WaitRequest& wait) {
    switch (wait.kind) {
        case WaitRequest::Kind::None:
            return true;
        case WaitRequest::Kind::Scaled:
            return Time::timeAsDouble() >= wait.until;
        case WaitRequest::Kind::Realtime:
            return Time::realtimeAsDouble() >= wait.until;
        case WaitRequest::Kind::Frame:
            // Strictly greater, so a wait recorded in frame 10 is not due again until frame 11.
            return Time::frameCount() > wait.frame;
    }
    return true;
}

void Scheduler::Run() {
    // Coroutines started during this phase wait for the next one: walk what stood at the start.
    const std::size_t routineCount = routines_.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        Routine& r = routines_[i];
        if (!r.handle) {
            continue;
        }
        // The component is gone, so its coroutine is destroyed without being resumed.
        Component* owner = r.owner.get();
        if (!owner) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        if (!IsDue(r.handle.promise().wait)) {
            continue;
        }
        // The handle is copied and the description built before the step, since the step may grow
        // routines_, leaving r dangling, or destroy the owner.
        Coroutine::Handle handle = r.handle;
        const std::string where = owner->Describe() + " coroutine";
        const StepResult result = Step(handle);
        if (!result.alive) {
            // The vector may have grown during the step; index again.
            for (Routine& entry : routines_) {
                if (entry.handle == handle) {
                    entry.handle = {};
                }
            }
        }
        if (result.error) {
            World::Guard(where, [&] { std::rethrow_exception(result.error); });
        }
    }

    const std::size_t timedCount = timed_.size();
    for (std::size_t i = 0; i < timedCount; ++i) {
        // Catches up on missed periods: with due 1.0, rate 0.25 and the clock at 1.6 it fires for
        // 1.0, 1.25 and 1.5, leaving due at 1.75. The conditions are read again each turn, so a
        // call that cancels itself or destroys its owner ends the loop.
        while (!timed_[i].cancelled && timed_[i].owner && Time::timeAsDouble() >= timed_[i].due) {
            Timed& t = timed_[i];
            const bool repeat = t.rate >= 0.0f;
            if (repeat) {
                // A zero rate would loop forever within one frame: it fires once per frame.
                t.due = t.rate > 0.0f ? t.due + t.rate : Time::timeAsDouble() + 1e-9;
            } else {
                // Marked before the call runs, so IsInvoking no longer counts it from inside its
                // own call.
                t.cancelled = true;
            }
            // Runs a copy, because the call may add to timed_ and move the stored function while
            // it is executing.
            std::function<void()> call = t.call;
            const std::string where = t.owner->Describe() + "." + t.method;
            World::Guard(where, call);
            if (!repeat) {
                break;
            }
        }
    }
    // Posted calls in the order they were posted; those posted meanwhile wait for the next frame.
    std::vector<Posted> posted = std::move(posted_);
    // A moved-from vector has unspecified contents; clearing it gives calls posted during the loop
    // an empty list to land in.
    posted_.clear();
    std::vector<Posted> waiting;
    for (Posted& p : posted) {
        if (Time::realtimeAsDouble() >= p.due) {
            World::Guard("posted call", p.call);
        } else {
            waiting.push_back(std::move(p));
        }
    }
    // Calls still waiting go ahead of those posted meanwhile, which keeps the posting order.
    waiting.insert(waiting.end(), std::make_move_iterator(posted_.begin()),
                   std::make_move_iterator(posted_.end()));
    posted_ = std::move(waiting);
    Prune();
}

void Scheduler::Prune() {
    std::erase_if(routines_, [](const Routine& r) { return !r.handle; });
    std::erase_if(timed_, [](const Timed& t) { return t.cancelled || !t.owner; });
}

void Scheduler::Clear() {
    for (Routine& r : routines_) {
        if (r.handle) {
            r.handle.destroy();
        }
    }
    routines_.clear();
    timed_.clear();
    posted_.clear();
}

}  // namespace engine
