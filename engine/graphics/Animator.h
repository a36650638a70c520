#pragma once
// Animator: plays an AnimatorController on its object. Advanced every frame on scaled time by
// the GraphicsSystem (animate phase, after the scheduler); without that system it keeps its
// state but does not move.
//
// Contract:
// - It starts in the controller's default state at time 0.
// - SetTrigger(name) takes the transition of that trigger from the current state at once (or an
//   any-state one); the new state's clip starts at 0 and is sampled in the next animate phase.
//   A trigger with no such transition does nothing and is not remembered.
// - A clip sets the local position, rotation and scale it has keys for, interpolating linearly.
//   A looping clip wraps; a clip played once holds its last pose, or, when its state has a
//   transition without a trigger, moves on at its end (the time left over carries into the next
//   state).
// - An event fires once on every pass over its time, also when one frame steps over several
//   passes: it calls the named registered method on every component of the object that has one
//   (an error line when none has). An event on a state's first frame fires from time 0.
//   When an event changes the state, destroys or disables the animator, the frame's advance
//   ends there.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/graphics/AnimatorController.h"

namespace engine {

class Animator : public Component {
  public:
    AnimatorController controller;
    float speed = 1.0f;  // multiplies every state's speed; 0 or more

    void SetTrigger(const std::string& trigger);
    // Enters the named state at time 0; an unknown name is logged and changes nothing.
    void Play(const std::string& state);

    // "" while the controller has no states.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Seconds into the current state's clip (within its length).
    float stateTime() const;

    // Moves the animation on by `seconds` of game time; called by the GraphicsSystem.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool EnsureState() const;
    void Enter(int state);
    // Fires the events of `clip` in [from, to] (from excluded unless `fromIncluded`); false when
    // an event changed the state or took the animator away.
    bool FireEvents(const AnimationClip& clip, float from, float to, bool fromIncluded);
    void CallEvent(const AnimationEvent& event, const AnimationClip& clip);
    void ApplyPose() const;

    mutable int state_ = -1;  // -1: not entered yet (the controller may be set after Awake)
    mutable float time_ = 0.0f;
    mutable bool fresh_ = true;  // the next advance includes time 0 of the state
    unsigned entries_ = 0;       // bumped on every state entry
};

}  // namespace engine
