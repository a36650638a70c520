// The warning of what is about to come on screen: a chaser running the ball down from behind
// is announced by a marker on the bottom edge, where it will come in, about a second before it
// does; what is in sight already, or comes from ahead, is not announced.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/content/ThreatMarkers.h"
#include "game/gameplay/DefencePlayer.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

class ThreatMarkerTest : public PlayFixture {
  protected:
    ThreatMarkers& Markers() {
        return *world->FindByPath("Canvas/GamePlayPanel/Threats")->GetComponent<ThreatMarkers>();
    }
    const ThreatMarkers::Threat* ThreatOf(const engine::GameObject& enemy) {
        for (const ThreatMarkers::Threat& t : Markers().threats()) {
            if (t.enemy == &enemy) {
                return &t;
            }
        }
        return nullptr;
    }
    // Whether the player sees the enemy: on the screen above the bottom banner.
    bool InSight(const engine::GameObject& enemy) {
        const float scale =
            world->FindByPath("Canvas")->GetComponent<engine::Canvas>()->scaleFactor();
        const glm::vec3 s =
            engine::Camera::main()->WorldToScreenPoint(enemy.transform().position());
        return s.z > 0.0f && s.x >= 0.0f && s.x <= engine::Screen::width() &&
               s.y / scale >= Markers().bottomInset && s.y <= engine::Screen::height();
    }
};

TEST_F(ThreatMarkerTest, AChaserFromBehindIsMarkedOnTheBottomEdgeASecondBeforeItComesIn) {
    StartAt(2);  // the first level with chasers: they pass the ball, turn behind it, run it down
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    // The ball shielded for the whole run, so that no chaser ends the level before this one
    // has come back.
    auto& ball = *world->FindByPath("Ball")->GetComponent<DefencePlayer>();
    ball.shieldSeconds = 1000.0f;
    ball.SecondChance();
    const engine::GameObject& chaser = *world->FindByPath("Enemies/Enemy2_1");
    std::optional<int> markedAt;  // the first frame of the marker's latest showing
    int lastMarked = -100;
    std::optional<int> cameInAt;
    bool wasInSight = InSight(chaser);
    for (int frame = 0; frame < 900 && !cameInAt && Shown("Canvas/GamePlayPanel"); ++frame) {
        world->Step();
        const bool inSight = InSight(chaser);
        const ThreatMarkers::Threat* threat = ThreatOf(chaser);
        if (threat) {
            EXPECT_FALSE(inSight && wasInSight) << "frame " << frame << ": in sight, announced";
            EXPECT_EQ(threat->edge, ThreatMarkers::Edge::Bottom) << "frame " << frame;
            EXPECT_GE(Markers().shown(), 1);
            if (frame - lastMarked > 2) {
                markedAt = frame;
            }
            lastMarked = frame;
        }
        // The marker goes the frame the chaser comes in (within a frame of the camera's move).
        if (inSight && !wasInSight && frame - lastMarked <= 2) {
            cameInAt = frame;
        }
        wasInSight = inSight;
    }
    ASSERT_TRUE(cameInAt) << "the chaser never came in from off screen while marked";
    const int early = *cameInAt - *markedAt;
    EXPECT_GE(early, 50) << "marked " << early << " frames before it came in";
    EXPECT_LE(early, 62);
}

TEST_F(ThreatMarkerTest, NothingIsMarkedOnTheMainMenuOrForWhatComesFromAhead) {
    StartAt(1);  // no chasers: what it has stands or walks ahead
    EXPECT_EQ(Markers().shown(), 0);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    for (int frame = 0; frame < 300; ++frame) {
        world->Step();
        ASSERT_EQ(Markers().shown(), 0) << "frame " << frame;
    }
}

}  // namespace
