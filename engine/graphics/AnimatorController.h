#pragma once
// AnimatorController: the data an Animator plays: clips that key an object's local position,
// rotation (Euler degrees) and scale linearly over time and carry named events, and named
// states joined by transitions taken on a trigger or when a state's clip ends.
//
// In a scene file (the Animator's "controller" field):
//   {"defaultState": "Idle",                     (optional: the first state)
//    "clips": [{"name": "Power", "length": 2,     (optional: the last key or event time)
//               "loop": false,
//               "position": [KEY...], "rotation": [KEY...], "scale": [KEY...],
//               "events": [{"time": 2, "method": "EndOfAnimation", "arg": value?}]}],
//    "states": [{"name": "Idle", "clip": "Idle"?, "speed": 1?}],
//    "transitions": [{"from": "Idle" or "*" (any state), "to": "Power", "trigger": "PowerHole"},
//                    {"from": "Power", "to": "Idle"}]}     (no trigger: when the clip ends)
// KEY is {"time": t, "value": [x, y, z]}. Names must resolve, state names be unique, a looping
// clip have a length above 0, and an any-state transition have a trigger.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Value.h"
#include "engine/graphics/Keyframes.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    Value argument;  // null: none
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<Keyframe<glm::vec3>> position;
    std::vector<Keyframe<glm::vec3>> rotation;  // Euler degrees
    std::vector<Keyframe<glm::vec3>> scale;
    std::vector<AnimationEvent> events;  // in time order
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into clips; -1: an empty state that holds the pose
    float speed = 1.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::string trigger;  // empty: taken when the state's clip ends
};

struct AnimatorController {
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // -1 when there is no state of that name.
    int FindState(std::string_view name) const;
    // The transition `trigger` takes from `state` (a transition of that state first, then an
    // any-state one), or nullptr.
    const AnimatorTransition* FindTriggered(int state, std::string_view trigger) const;
    // The transition taken when the clip of `state` ends, or nullptr.
    const AnimatorTransition* FindAtEnd(int state) const;
};

template <>
struct FieldCodec<AnimatorController> {
    static void Read(const Value& v, FieldContext& ctx, AnimatorController& out);
};

}  // namespace engine
