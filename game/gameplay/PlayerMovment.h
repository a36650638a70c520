#pragma once
// PlayerMovment: the hole. It advances along +x at `speed` and follows the player's finger
// sideways while it is under control and the main menu is hidden; it pulls the enemies inside
// its reach (its trigger volume) towards itself whether or not it is under control, but not
// under the lose panel (a lost level stands still, LevelHost::Lost); its surface
// texture scrolls.
//
// Input: the drag on the ground (GroundDrag: over ground, which a ray from mainCamera through
// the pointer finds on groundLayer, a press starts a drag and keeps the offset from the ground
// point, a release ends it, and z is clamped to [-5, 5]). While dragging, the hole moves to ground
// point + offset (interpolated by `sensitivity`, clamped to 0..1), which overrides the frame's
// forward advance. Then x is clamped to the stretch of track the player sees around the ball
// (the camera travels with it): from `maxBehindBall` behind it to `maxAheadOfBall` ahead, so the
// hole never slips off the bottom of the screen or under the HUD. When the ray meets no ground
// the input step does nothing, clamps included. Edges are not seen while the hole is not under
// control: the main menu of the level's host (LevelHost) up, the level won or lost, or the game
// frozen (time scale 0: paused, the exit panel, the skip video), when the hole does not move.
//
// Reach: anything entering turns the pull on; an "Enemy" entering joins the set and moves to
// layer 9. An enemy leaving turns the pull off for all, leaves the set and moves to layer 10.
// The pull moves each enemy of the set straight towards the hole by (speed + 5) x frame time.
//
// EndOfAnimation (an event of the power animation) empties and re-arms the power bar 3 seconds
// of scaled time later; every call starts its own countdown.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/channel/ExitPanelTemplate.h"
#include "game/framework/SceneRef.h"

class PowerHole;

class PlayerMovment : public engine::Component {
  public:
    static constexpr int kReachLayer = 9;  // an enemy inside the hole's reach
    static constexpr int kFreeLayer = 10;  // an enemy that left it

    float speed = 0.0f;
    bool enemyMove = false;
    // The enemies inside the reach; each at most once.
    std::vector<engine::Ref<engine::GameObject>> listOfEnemies;
    SceneRef<engine::GameObject> Hole{"Hole"};
    engine::Ref<engine::MeshRenderer> rendererHole;
    bool allowControl = true;
    SceneRef<engine::Camera> mainCamera{"mainCamera"};
    int groundLayer = 0;  // layer mask
    glm::vec3 playerOffset{0.0f};
    bool isTurning = false;
    SceneRef<PowerHole> Powerbar{"Powerbar"};
    float sensitivity = 1500.0f;
    // The forward stretch the hole keeps to, measured from the ball's x; the defaults keep the
    // whole hole at rest between the bottom banner and the HUD under the shipped camera.
    float maxBehindBall = 1.25f;
    float maxAheadOfBall = 18.0f;

    // The game's own exit panel is on screen for the hole (the flag lives with the panel).
    static inline bool& isExistExitPanel = HoleExitPanelShown();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

    void AllowControlPlayer(bool value) { allowControl = value; }
    void HandleInput();
    void EnemyAtract();
    void TestAni();
    void EndOfAnimation();

    // The in-level back key, checked first thing every frame (PlayerMovmentExit.cpp).
    void Exit();
    // Requests the "exit_game" interstitial 2 seconds (game clock) after it starts; nothing in
    // the game starts it.
    engine::Coroutine OpenAdExit();

  private:
    engine::Coroutine EndOfPower();
    bool UnderControl();

    MissingOnce missingInUpdate_;
};
