#pragma once
// LevelHost: what the hole and the ball need from the level that runs them. It is declared here,
// beside the actors, so that they depend on this narrow contract and not on the level's manager
// (which depends on them): the manager of the loaded level implements it and registers itself.
//
// The actors ask the current host whether the main menu still covers the level (they wait while
// it is shown), whether the lose panel is up (a touch then is no second loss, and the level stands
// still) and where the ball
// is (it bounds the hole's drag), and they report the level's end to it.
namespace engine {
class Component;
class GameObject;
}  // namespace engine

class MissingOnce;

class LevelHost {
  public:
    virtual ~LevelHost() = default;

    // The host of the loaded level, or nullptr: none registered yet, or it was destroyed with
    // its scene.
    static LevelHost* Current();

    // Whether `actor` waits this frame: the main menu is up, or there is no host or no menu to
    // tell (an error `missing` logs once for the actor's Update).
    static bool ActorsWait(MissingOnce& missing, const engine::Component& actor);

    // Whether the loaded level is lost: its lose panel is up. A lost level stands still under
    // its panel (no patrol, no pull, no swallow, no power bar) until the revive brings play back
    // or the player leaves; with no host or no panel to tell, it is not.
    static bool Lost();

    // Scene objects of the level, nullptr where the scene lacks them.
    virtual engine::GameObject* menu() const = 0;
    virtual engine::GameObject* losePanel() const = 0;
    virtual engine::GameObject* ball() const = 0;

    // The ball touched an enemy outside its shield / reached the finish.
    virtual void LoseGame() = 0;
    virtual void WinGame() = 0;

  protected:
    // Makes `self` (the component that is this host) the current host; it stays so until it is
    // destroyed or another registers.
    static void BecomeCurrent(engine::Component& self);
};
