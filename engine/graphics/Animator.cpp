/*
 * Plays an AnimatorController by moving one clock, time_, through the current state. Advance walks
 * the clock forward, has FireEvents call the methods due in each stretch, follows transitions
 * without a trigger, and ends by writing the sampled pose to the transform. An event method can
 * come back in through Play or SetTrigger, so Enter counts entries and FireEvents compares the
 * count after each call to learn whether its clip is still current.
 */
#include "engine/graphics/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/GraphicsSystem.h"

namespace engine {
namespace {
// A chain of end-of-clip transitions through empty or zero-length states stops here each frame.
constexpr int kMaxHopsPerAdvance = 16;
// A frame stepping over more passes of a looping clip than this skips the rest (a stalled
// window can deliver a huge frame time).
constexpr int kMaxPassesPerAdvance = 1000;
}  // namespace

// The start state is entered on first use, even by the const getters, which is why the fields set
// here are mutable. A defaultState outside the list falls back to state 0.
bool Animator::EnsureState() const {
    if (state_ < 0 && !controller.states.empty()) {
        const int initial = controller.defaultState;
        state_ = initial >= 0 && initial < static_cast<int>(controller.states.size()) ? initial : 0;
        time_ = 0.0f;
        fresh_ = true;
    }
    return state_ >= 0;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return EnsureState() ? controller.states[static_cast<std::size_t>(state_)].name : none;
}

float Animator::stateTime() const {
    return EnsureState() ? time_ : 0.0f;
}

// Entering the state already playing restarts it and still bumps entries_, so FireEvents notices a
// restart that state_ alone would hide.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0.0f;
    fresh_ = true;
    ++entries_;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!EnsureState()) {
        return;
    }
    if (const AnimatorTransition* t = controller.FindTriggered(state_, trigger)) {
        Enter(t->to);
    }
}

void Animator::Play(const std::string& state) {
    const int index = controller.FindState(state);
    if (index < 0) {
        Log::Error("Animator on '" + gameObject().Path() + "' has no state '" + state + "'");
        return;
    }
    Enter(index);
}

void Animator::CallEvent(const AnimationEvent& event, const AnimationClip& clip) {
    // The Refs are collected beforehand because a called method may add or destroy components
    // while the loop runs.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject().components()) {
        receivers.emplace_back(c.get());
    }
    bool received = false;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || c->isPendingDestroy()) {
            continue;
        }
        const ComponentType* type = TypeRegistry::Global().Find(typeid(*c));
        const MethodInfo* method = type ? type->FindMethod(event.method) : nullptr;
        if (!method) {
            continue;
        }
        // Set before the call, so a method that throws still counts as a receiver.
        received = true;
        World::Guard(c->Describe() + "." + event.method + " (animation event)", [&] {
            GameObject* object = nullptr;
            if (method->argument == ArgKind::Object && event.argument.isString()) {
                object = world().FindByPath(event.argument.asString());
            }
            method->call(*c, event.argument, object);
        });
    }
    if (!received) {
        Log::Error("Animation event '" + event.method + "' at " + ToText(event.time) +
                   " s of clip '" + clip.name + "' on '" + gameObject().Path() +
                   "' has no receiver");
    }
}

// Events must be sorted by time, because the loop stops at the first one past `to`. The open start
// keeps neighbouring stretches from firing an event twice: one at 0.5 fires in 0.4 to 0.5 and not
// again in 0.5 to 0.6.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool fromIncluded) {
    const Ref<Animator> self(this);
    const unsigned entries = entries_;
    for (const AnimationEvent& event : clip.events) {
        if (event.time > to) {
            break;
        }
        if (event.time > from || (fromIncluded && event.time == from)) {
            // Stand at the event, so an event that stops the animation does not fire again.
            time_ = event.time;
            fresh_ = false;
            CallEvent(event, clip);
            if (!self || entries_ != entries || isPendingDestroy() || !isActiveAndEnabled()) {
                return false;
            }
        }
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (!EnsureState()) {
        return;
    }
    const Ref<Animator> self(this);
    float left = std::max(0.0f, seconds * speed);
    for (int hop = 0; hop < kMaxHopsPerAdvance; ++hop) {
        const AnimatorState& state = controller.states[static_cast<std::size_t>(state_)];
        const AnimationClip* clip =
            state.clip >= 0 ? &controller.clips[static_cast<std::size_t>(state.clip)] : nullptr;
        const AnimatorTransition* exit = controller.FindAtEnd(state_);
        const float length = clip ? clip->length : 0.0f;
        float to = time_ + left * state.speed;

        // A looping clip wraps only when no end transition leaves its state; otherwise it takes
        // the play-once path below. With length 1, time_ 0.75 and `to` 2.25, events fire over 0.75
        // to 1, 0 to 1, then 0 to 0.25, where time_ ends.
        if (clip && clip->loop && !exit) {
            bool going = true;
            for (int pass = 0; going && to >= length && pass < kMaxPassesPerAdvance; ++pass) {
                going = FireEvents(*clip, time_, length, fresh_);
                if (going) {
                    to -= length;
                    time_ = 0.0f;
                    fresh_ = true;
                }
            }
            if (going) {
                to = to >= length ? std::fmod(to, length) : to;
                if (FireEvents(*clip, time_, to, fresh_)) {
                    time_ = to;
                    fresh_ = false;
                }
            }
            break;
        }
        // Without a clip the length is 0, so an end transition is taken at once.
        const float end = std::min(to, length);
        const bool ok = !clip || FireEvents(*clip, time_, end, fresh_);
        if (!ok) {
            break;
        }
        time_ = end;
        fresh_ = false;
        if (!exit || to < length) {
            break;
        }
        // Clip time past the end is turned back into animator time, as the next state has its own
        // speed: at speed 2, 0.5 s of clip left over carries on as 0.25.
        left = state.speed > 0.0f ? (to - length) / state.speed : 0.0f;
        Enter(exit->to);
    }
    // Also reached when an event cut the advance short, so a state it entered is posed at time 0
    // in this same frame.
    if (self && state_ >= 0) {
        ApplyPose();
    }
}

void Animator::ApplyPose() const {
    const AnimatorState& state = controller.states[static_cast<std::size_t>(state_)];
    if (state.clip < 0) {
        return;
    }
    const AnimationClip& clip = controller.clips[static_cast<std::size_t>(state.clip)];
    Transform& t = transform();
    if (!clip.position.empty()) {
        t.SetLocalPosition(Sample(clip.position, time_));
    }
    if (!clip.rotation.empty()) {
        t.SetLocalEulerAngles(Sample(clip.rotation, time_));
    }
    if (!clip.scale.empty()) {
        t.SetLocalScale(Sample(clip.scale, time_));
    }
}

void Animator::OnEnable() {
    if (auto* system = world().GetSystem<GraphicsSystem>()) {
        system->Add(*this);
    }
}

// state_ and time_ are kept, so enabling the component again resumes where it stopped.
void Animator::OnDisable() {
    if (auto* system = world().GetSystem<GraphicsSystem>()) {
        system->Remove(*this);
    }
}

}  // namespace engine
