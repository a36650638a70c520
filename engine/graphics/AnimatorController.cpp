/*
 * Looks up states and transitions for the Animator, and builds a controller from a document while
 * checking it. Reading goes through clips, states, transitions and then the default state, because
 * later parts refer to earlier ones by name and those names are turned into list indices. The
 * checks uphold rules that playback leans on, such as events in time order and a length above 0
 * for looping clips.
 */
#include "engine/graphics/AnimatorController.h"

#include <algorithm>

namespace engine {

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A transition from the current state beats an any-state one wherever they stand in the list;
// among equals the first wins. With '*' on "hit" listed before state 0 on "hit", state 0 still
// gets its own. Empty triggers mark end-of-clip transitions and are skipped, so an empty name
// finds nothing.
const AnimatorTransition* AnimatorController::FindTriggered(int state,
                                                            std::string_view trigger) const {
    const AnimatorTransition* any = nullptr;
    for (const AnimatorTransition& t : transitions) {
        if (t.trigger.empty() || t.trigger != trigger) {
            continue;
        }
        if (t.from == state) {
            return &t;
        }
        if (t.from == AnimatorTransition::kAnyState && !any) {
            any = &t;
        }
    }
    return any;
}

// Only the first transition without a trigger counts for a state; there is no any-state fallback.
const AnimatorTransition* AnimatorController::FindAtEnd(int state) const {
    for (const AnimatorTransition& t : transitions) {
        if (t.trigger.empty() && t.from == state) {
            return &t;
        }
    }
    return nullptr;
}

namespace {

// Reads the elements of an array member one by one with `read(element, ctx)`.
template <class F>
void ReadEach(const Value& owner, std::string_view key, FieldContext& ctx, F read) {
    const Value* list = owner.Find(key);
    if (!list) {
        return;
    }
    // The place grows as lists nest, so an error in the first event of the third clip is located
    // as "...: 'clips'[2]: 'events'[0]". The caller's place is put back at the end.
    const std::string where = ctx.where;
    ctx.where = where + ": '" + std::string(key) + "'";
    ctx.Expect(*list, Value::Kind::Array);
    const std::string at = ctx.where;
    for (std::size_t i = 0; i < list->asArray().size(); ++i) {
        ctx.where = at + "[" + std::to_string(i) + "]";
        read(list->asArray()[i], ctx);
    }
    ctx.where = where;
}

AnimationClip ReadClip(const Value& v, FieldContext& ctx) {
    ObjectReader in(v, ctx, {"name", "length", "loop", "position", "rotation", "scale", "events"});
    AnimationClip clip;
    in.Require("name", clip.name);
    in.Read("loop", clip.loop);
    in.Read("position", clip.position);
    in.Read("rotation", clip.rotation);
    in.Read("scale", clip.scale);
    ReadEach(v, "events", ctx, [&](const Value& e, FieldContext& c) {
        ObjectReader event(e, c, {"time", "method", "arg"});
        AnimationEvent out;
        event.Require("time", out.time);
        event.Require("method", out.method);
        if (const Value* arg = e.Find("arg")) {
            out.argument = *arg;
        }
        // A NaN time would also break the ordering that the sort below needs.
        if (!std::isfinite(out.time) || out.time < 0.0f) {
            event.Fail("an event's time must be a finite number of 0 or more");
        }
        clip.events.push_back(std::move(out));
    });
    // FireEvents depends on this order. The sort is stable so that events at the same time fire in
    // the order they were written.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);

    // The latest time the clip uses, relying on each track's last key being its latest. Keys up to
    // 0.5 and an event at 0.8 give 0.8, which becomes the length if none is given; a given 0.6 is
    // refused, since playback stops at the length and would miss the event.
    float last = 0.0f;
    for (const auto* keys : {&clip.position, &clip.rotation, &clip.scale}) {
        if (!keys->empty()) {
            last = std::max(last, keys->back().time);
        }
    }
    if (!clip.events.empty()) {
        last = std::max(last, clip.events.back().time);
    }
    if (in.Read("length", clip.length)) {
        if (!std::isfinite(clip.length) || clip.length < last) {
            in.Fail("a clip's length must be finite and cover its keys and events (" +
                    std::to_string(last) + " s)");
        }
    } else {
        clip.length = last;
    }
    // Advance subtracts the length on each pass and takes a remainder by it, so with 0 a pass
    // would make no progress.
    if (clip.loop && clip.length <= 0.0f) {
        in.Fail("a looping clip needs a length above 0");
    }
    return clip;
}

int StateIndex(const AnimatorController& c, const std::string& name, const ObjectReader& in) {
    const int index = c.FindState(name);
    if (index < 0) {
        in.Fail("unknown state '" + name + "'");
    }
    return index;
}

}  // namespace

void FieldCodec<AnimatorController>::Read(const Value& v, FieldContext& ctx,
                                          AnimatorController& out) {
    ObjectReader in(v, ctx, {"defaultState", "clips", "states", "transitions"});
    // Filled apart and moved into `out` last, so `out` changes only once everything has been read.
    AnimatorController c;
    ReadEach(v, "clips", ctx, [&](const Value& e, FieldContext& at) {
        AnimationClip clip = ReadClip(e, at);
        for (const AnimationClip& other : c.clips) {
            if (other.name == clip.name) {
                at.Fail("two clips are named '" + clip.name + "'");
            }
        }
        c.clips.push_back(std::move(clip));
    });
    ReadEach(v, "states", ctx, [&](const Value& e, FieldContext& at) {
        ObjectReader state(e, at, {"name", "clip", "speed"});
        AnimatorState s;
        state.Require("name", s.name);
        state.Read("speed", s.speed);
        if (!std::isfinite(s.speed) || s.speed < 0.0f) {
            state.Fail("a state's speed must be a finite number of 0 or more");
        }
        if (c.FindState(s.name) >= 0) {
            state.Fail("two states are named '" + s.name + "'");
        }
        std::string clip;
        if (state.Read("clip", clip)) {
            auto it = std::ranges::find(c.clips, clip, &AnimationClip::name);
            if (it == c.clips.end()) {
                state.Fail("unknown clip '" + clip + "'");
            }
            s.clip = static_cast<int>(it - c.clips.begin());
        }
        c.states.push_back(std::move(s));
    });
    ReadEach(v, "transitions", ctx, [&](const Value& e, FieldContext& at) {
        ObjectReader transition(e, at, {"from", "to", "trigger"});
        AnimatorTransition t;
        std::string from, to;
        transition.Require("from", from);
        transition.Require("to", to);
        transition.Read("trigger", t.trigger);
        t.from = from == "*" ? AnimatorTransition::kAnyState : StateIndex(c, from, transition);
        t.to = StateIndex(c, to, transition);
        // FindTriggered skips empty triggers and FindAtEnd ignores any-state transitions, so such
        // an entry could never be taken.
        if (t.from == AnimatorTransition::kAnyState && t.trigger.empty()) {
            transition.Fail("a transition from any state ('*') needs a trigger");
        }
        c.transitions.push_back(std::move(t));
    });
    std::string initial;
    if (in.Read("defaultState", initial)) {
        c.defaultState = StateIndex(c, initial, in);
    }
    out = std::move(c);
}

}  // namespace engine
