// Each named patrol pattern of the level table, read from a table entry, built into a level
// and walked for some seconds in the running game: it moves as content/README.md shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "game/content/LevelScene.h"
#include "game/content/LevelTable.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

// Where each member of the group stood, frame by frame (x, z).
using Track = std::vector<std::vector<glm::vec2>>;

class PatternMotionTest : public PlayFixture {
  protected:
    // Builds the first level from a table whose first level has the one group `group`, and walks
    // it for `seconds` on the main menu (patrols walk there too; the hole waits at the far side).
    Track Walk(const std::string& group, float seconds) {
        engine::Value table = engine::ParseJson(
            R"({"levels": [{"level": 1, "length": 60, "holeSpeed": 4, "holeLane": 5,
                "powerDecay": 3, "groups": [)" +
                group + "]}]}",
            "pattern");
        engine::Value& levels = *table.Find("levels");
        for (int n = 2; n <= 60; ++n) {
            engine::Value copy = levels.asArray()[0];
            copy.Set("level", n);
            levels.Push(std::move(copy));
        }
        const LevelRow level = ReadLevelTable(table, "pattern")[0];
        engine::PlayerPrefs::SetString("last", "lv1");
        world->LoadDocumentNow(level_scene::BuildDocument(level), "lv1");
        Track track(static_cast<std::size_t>(level.enemyCount()));
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            world->Step();
            for (std::size_t m = 0; m < track.size(); ++m) {
                const engine::GameObject* e =
                    world->FindByPath("Enemies/Enemy1_" + std::to_string(m + 1));
                const glm::vec3 p = e->transform().position();
                track[m].push_back({p.x, p.z});
            }
        }
        return track;
    }
};

// The least and greatest value one coordinate takes along a walk (z is stored in .y).
std::pair<float, float> Extent(const std::vector<glm::vec2>& t, float glm::vec2::*axis) {
    const auto [least, greatest] = std::ranges::minmax(t, {}, axis);
    return {least.*axis, greatest.*axis};
}
float MinX(const std::vector<glm::vec2>& t) {
    return Extent(t, &glm::vec2::x).first;
}
float MaxX(const std::vector<glm::vec2>& t) {
    return Extent(t, &glm::vec2::x).second;
}
float MinZ(const std::vector<glm::vec2>& t) {
    return Extent(t, &glm::vec2::y).first;
}
float MaxZ(const std::vector<glm::vec2>& t) {
    return Extent(t, &glm::vec2::y).second;
}

TEST_F(PatternMotionTest, StandAndClusterStandStillWhereTheTableSays) {
    const Track stand = Walk(R"({"pattern": "stand", "x": 20, "z": 1.5, "speed": 3})", 2);
    EXPECT_EQ(MinX(stand[0]), 20.0f);
    EXPECT_EQ(MaxX(stand[0]), 20.0f);
    EXPECT_EQ(MinZ(stand[0]), 1.5f);
    EXPECT_EQ(MaxZ(stand[0]), 1.5f);

    // Six in rows of three across the track, 1.2 apart, centred on z.
    const Track cluster = Walk(R"({"pattern": "cluster", "x": 20, "count": 6, "z": -3})", 2);
    ASSERT_EQ(cluster.size(), 6u);
    for (std::size_t m = 0; m < 6; ++m) {
        const glm::vec2 expected{20.0f + 1.2f * static_cast<float>(m / 3),
                                 -3.0f + 1.2f * (static_cast<float>(m % 3) - 1.0f)};
        EXPECT_NEAR(cluster[m].front().x, expected.x, 1e-4f) << m;
        EXPECT_NEAR(cluster[m].front().y, expected.y, 1e-4f) << m;
        EXPECT_EQ(cluster[m].front(), cluster[m].back()) << m;
    }
}

TEST_F(PatternMotionTest, CrossAndSweepGoAcrossTheTrackAndBack) {
    const Track cross = Walk(R"({"pattern": "cross", "x": 20, "count": 2, "every": 5,
        "width": 3, "speed": 6})",
                             4);
    for (const auto& member : cross) {
        EXPECT_NEAR(MinZ(member), -3.0f, 0.2f);
        EXPECT_NEAR(MaxZ(member), 3.0f, 0.2f);
        EXPECT_EQ(MinX(member), MaxX(member));
    }
    EXPECT_EQ(cross[0].front().y, -3.0f);  // the second member starts on the other side
    EXPECT_EQ(cross[1].front().y, 3.0f);

    const Track sweep = Walk(R"({"pattern": "sweep", "x": 20, "speed": 8})", 4);
    EXPECT_NEAR(MinZ(sweep[0]), -5.5f, 0.2f);
    EXPECT_NEAR(MaxZ(sweep[0]), 5.5f, 0.2f);
}

TEST_F(PatternMotionTest, AGateShutsTheLaneWithTwoLeavesAndOpensAgain) {
    const Track gate = Walk(R"({"pattern": "gate", "x": 20, "count": 2, "width": 5,
        "speed": 4, "wait": 1})",
                            6);
    ASSERT_EQ(gate.size(), 2u);
    for (std::size_t f = 0; f < gate[0].size(); ++f) {
        ASSERT_NEAR(gate[0][f].y, -gate[1][f].y, 1e-4f) << "the leaves mirror each other";
    }
    // Shut: 1.1 between the leaves' middles leaves less than the ball's width between them.
    EXPECT_NEAR(MinZ(gate[0]), 0.55f, 0.2f);
    EXPECT_NEAR(MaxZ(gate[0]), 5.0f, 0.2f);
}

TEST_F(PatternMotionTest, AZigzagTurnsAcrossTheTrackAsItGoesAlongIt) {
    const Track zigzag = Walk(R"({"pattern": "zigzag", "x": 20, "width": 2, "stride": 3,
        "turns": 4, "speed": 6})",
                              6);
    EXPECT_NEAR(MinX(zigzag[0]), 20.0f, 1e-4f);
    EXPECT_NEAR(MaxX(zigzag[0]), 32.0f, 0.2f);
    EXPECT_NEAR(MinZ(zigzag[0]), -2.0f, 0.2f);
    EXPECT_NEAR(MaxZ(zigzag[0]), 2.0f, 0.2f);
    // At each turn it stands on the other side: x 23 is a turn on the far side from the start
    // (an enemy takes its next spot 0.2 before it, so it cuts each corner a little).
    for (glm::vec2 p : zigzag[0]) {
        if (std::abs(p.x - 23.0f) < 0.05f) {
            EXPECT_NEAR(p.y, -2.0f, 0.35f);
        }
    }
}

TEST_F(PatternMotionTest, ACircleGoesRoundItsMiddleAtItsRadius) {
    const Track circle = Walk(R"({"pattern": "circle", "x": 20, "z": 1, "radius": 2,
        "speed": 5})",
                              4);
    for (glm::vec2 p : circle[0]) {
        const float r = glm::length(p - glm::vec2(20.0f, 1.0f));
        ASSERT_LE(r, 2.0f + 1e-3f);
        ASSERT_GE(r, 0.85f * 2.0f);  // chords between eight spots, corners cut by 0.2
    }
    EXPECT_NEAR(MinX(circle[0]), 18.0f, 0.2f);
    EXPECT_NEAR(MaxX(circle[0]), 22.0f, 0.2f);
}

TEST_F(PatternMotionTest, APairCrossesInTheLaneFromBothSides) {
    const Track pair = Walk(R"({"pattern": "pair", "x": 20, "count": 2, "width": 4, "run": 8,
        "speed": 5})",
                            4);
    ASSERT_EQ(pair.size(), 2u);
    for (std::size_t f = 0; f < pair[0].size(); ++f) {
        ASSERT_NEAR(pair[0][f].y, -pair[1][f].y, 1e-4f);
        ASSERT_NEAR(pair[0][f].x, pair[1][f].x, 1e-4f);
        if (std::abs(pair[0][f].y) < 0.05f) {
            EXPECT_NEAR(pair[0][f].x, 20.0f, 0.1f) << "they cross at the group's x";
        }
    }
    EXPECT_NEAR(MinX(pair[0]), 16.0f, 0.2f);
    EXPECT_NEAR(MaxX(pair[0]), 24.0f, 0.2f);
}

TEST_F(PatternMotionTest, AChaserComesBackBesideTheLaneThenRunsDownTheLaneAtItsSpeed) {
    const Track chaser = Walk(R"({"pattern": "chaser", "x": 10, "run": 20, "side": 5,
        "speed": 10})",
                              5);
    const std::vector<glm::vec2>& c = chaser[0];
    EXPECT_EQ(c.front(), glm::vec2(30.0f, 5.0f));  // the far end of its way back
    // Back along the side (x falling at z 5), across to the lane, then down the lane.
    std::size_t f = 0;
    while (f < c.size() && c[f].x > 10.2f) {
        ASSERT_NEAR(c[f].y, 5.0f, 1e-4f) << f;
        ++f;
    }
    while (f < c.size() && c[f].y > 0.2f) {
        ++f;
    }
    ASSERT_LT(f + 60, c.size());
    EXPECT_NEAR(c[f + 60].x - c[f].x, 10.0f, 0.2f) << "ten units in a second along the lane";
    EXPECT_NEAR(c[f + 60].y, 0.0f, 0.2f);
}

}  // namespace
