// A level scene assembled from its table row and the shared prefabs.
#include "game/content/LevelScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"

namespace {

using engine::Value;

// Searches only the top-level "objects" list. An entry's own name counts first; the prefab's name
// is used only when the entry has no name, so a prefab placed under another name is not found by
// its prefab. The result points into the document, which must outlive it, and is null when nothing
// matches.
const Value* Child(const Value& document, const std::string& name) {
    for (const Value& o : document.Find("objects")->asArray()) {
        const Value* n = o.Find("name");
        const Value* p = o.Find("prefab");
        if ((n && n->asString() == name) || (!n && p && p->asString() == name)) {
            return &o;
        }
    }
    return nullptr;
}

// Returns a reference into the entry, so the document behind it has to stay alive. A missing
// component throws instead of returning null, which ends the test with the component's type in the
// message.
const Value& Fields(const Value& entry, const std::string& type) {
    for (const Value& c : entry.Find("components")->asArray()) {
        if (c.Find("type")->asString() == type) {
            return *c.Find("fields");
        }
    }
    throw std::runtime_error("no " + type);
}

// Axis 0 is x, along the track, and axis 2 is z, across it. The number is narrowed to float so
// that it can be compared with the float table values.
float At(const Value& entry, int axis) {
    return static_cast<float>(entry.Find("transform")
                                  ->Find("position")
                                  ->asArray()[static_cast<std::size_t>(axis)]
                                  .asNumber());
}

// A level small enough to count by hand: one enemy standing at x 12, and two enemies, 6 apart from
// x 20, that walk two spots in a loop. That makes 1 + 2 = 3 enemies and 1 + 2 * 2 = 5 spots.
LevelRow TwoGroups() {
    LevelRow level;
    level.number = 7;
    level.length = 40.0f;
    level.holeSpeed = 3.5f;
    level.holeLane = -3.0f;
    level.powerDecay = 2.5f;
    // The values are positional: x, count, every, loop, speed, wait, route, pattern. Reordering
    // the struct's members would change what these rows mean.
    level.groups = {{12, 1, 0, false, 0.0f, 0.0f, {{0, 0}}, Pattern::Route, {}},
                    {20, 2, 6, true, 2.0f, 0.5f, {{0, -4}, {3, 4}}, Pattern::Route, {}}};
    return level;
}

class LevelSceneTest : public ::testing::Test {
  protected:
    LevelSceneTest() {
        // The reset comes before the folder is added, so each test starts with the shipped
        // prefabs. Two tests below empty or override them and rely on this fresh start.
        engine::ProcessState::ResetAll();
        engine::Resources::AddFolder(std::string(HOLE_GAME_CONTENT_DIR) + "/prefabs");
    }
};

TEST_F(LevelSceneTest, EveryEnemyWalksItsOwnSpotsStartingOnTheFirst) {
    const Value doc = level_scene::BuildDocument(TwoGroups());
    EXPECT_EQ(doc.Find("name")->asString(), "lv7");
    const Value& enemies = *Child(doc, "Enemies")->Find("children");
    const Value& spots = *Child(doc, "Routes")->Find("children");
    // These are fatal checks because the fixed indices used below, 2 and 4, need lists of this
    // size.
    ASSERT_EQ(enemies.asArray().size(), 3u);
    ASSERT_EQ(spots.asArray().size(), 5u);

    // The second member of group 2 walks the group's route shifted by `every`.
    const Value& e = enemies.asArray()[2];
    // Names count from 1: group, then member, and for a spot its place in the route as a third
    // number.
    EXPECT_EQ(e.Find("name")->asString(), "Enemy2_2");
    EXPECT_EQ(e.Find("tag")->asString(), "Enemy");
    EXPECT_EQ(e.Find("layer")->asNumber(), 10);
    const Value& walk = Fields(e, "EnemyMovement");
    EXPECT_EQ(walk.Find("loop")->asBool(), true);
    EXPECT_EQ(walk.Find("speed")->asNumber(), 2.0);
    EXPECT_EQ(walk.Find("startWaitTime")->asNumber(), 0.5);
    const Value::Array& route = walk.Find("moveSpots")->asArray();
    ASSERT_EQ(route.size(), 2u);
    // A spot is referred to by its path from the scene's root, so the name of the "Routes" object
    // and the spot's own name must both match this text.
    EXPECT_EQ(route[1].asString(), "Routes/Enemy2_2_2");
    const Value& lastSpot = spots.asArray()[4];
    EXPECT_EQ(lastSpot.Find("name")->asString(), "Enemy2_2_2");
    // Group x 20, plus one step of `every` (6) for the second member, plus the spot's own offset
    // of 3, gives 29.
    EXPECT_FLOAT_EQ(At(lastSpot, 0), 20 + 6 + 3);
    EXPECT_FLOAT_EQ(At(lastSpot, 2), 4);
    // The first spot is {0, -4}, so the enemy is placed at 20 + 6 + 0 = 26 and z -4, the point
    // where its walk begins.
    EXPECT_FLOAT_EQ(At(e, 0), 26);
    EXPECT_FLOAT_EQ(At(e, 2), -4);
}

TEST_F(LevelSceneTest, TheTableSetsTheHoleThePowerBarTheTrackAndTheFinish) {
    const Value doc = level_scene::BuildDocument(TwoGroups());
    const Value& hole = *Child(doc, "Hole");
    EXPECT_EQ(Fields(hole, "PlayerMovment").Find("speed")->asNumber(), 3.5);
    EXPECT_FLOAT_EQ(At(hole, 2), -3.0f);
    EXPECT_EQ(Fields(*Child(doc, "PowerHole"), "PowerHole").Find("startWaitTime")->asNumber(), 2.5);
    EXPECT_FLOAT_EQ(At(*Child(doc, "Finish"), 0), 40.0f);
    EXPECT_FLOAT_EQ(At(*Child(doc, "WinBar"), 0), 32.0f);  // the level flow moves it onto the line
    const Value& track = *Child(doc, "Track");
    const auto& scale = track.Find("transform")->Find("scale")->asArray();
    // The track is centred on its position and stretched by its scale, so half the scale either
    // way gives its ends. It must run past the finish at 40 and begin behind the ball's start.
    EXPECT_GT(At(track, 0) + scale[0].asNumber() / 2, 40.0);
    EXPECT_LT(At(track, 0) - scale[0].asNumber() / 2, track::kBallStartX);
}

// The theme a level wears, as its scene document says it: the critters' mesh, the track's
// colour and the camera's background.
struct Look {
    std::string critter;
    // One red channel stands for each whole colour, so two themes that share all three values
    // would compare as equal here.
    double trackRed;
    double groundRed;
    bool operator==(const Look&) const = default;
};

// Only the number changes between calls, so a difference between two looks can come from nothing
// else in the row.
Look LookOf(int number) {
    LevelRow level = TwoGroups();
    level.number = number;
    const Value doc = level_scene::BuildDocument(level);
    // The first enemy and the camera rig's first child are taken by position; the critter's mesh
    // and the background colour are read from them.
    const Value& enemy = Child(doc, "Enemies")->Find("children")->asArray()[0];
    const Value& track = Fields(*Child(doc, "Track"), "MeshRenderer");
    const Value& rig = *Child(doc, "CameraRig");
    const Value& camera = Fields(rig.Find("children")->asArray()[0], "Camera");
    return {Fields(enemy, "MeshFilter").Find("mesh")->asString(),
            track.Find("material")->Find("color")->asArray()[0].asNumber(),
            camera.Find("backgroundColor")->asArray()[0].asNumber()};
}

TEST_F(LevelSceneTest, EachGroupOfTenLevelsWearsItsOwnThemeFromTheLevelNumberAlone) {
    EXPECT_EQ(LookOf(1), LookOf(10));
    EXPECT_EQ(LookOf(51), LookOf(60));
    EXPECT_EQ(LookOf(1).critter, "Critter_meadow");
    EXPECT_EQ(LookOf(60).critter, "Critter_lava");
    // Compares the levels on both sides of each border: 10 with 11, 20 with 21, and so on up to 50
    // with 51.
    for (int group = 1; group < 6; ++group) {
        EXPECT_FALSE(LookOf(group * 10) == LookOf(group * 10 + 1))
            << "levels " << group * 10 << " and " << group * 10 + 1;
    }
    // Six themes of ten levels cover 1 to 60, so 61 falls back on the first.
    EXPECT_EQ(LookOf(61), LookOf(1)) << "a longer table starts the themes again";

    // Kerbs along both sides, and scenery beside the track, never on it.
    const Value doc = level_scene::BuildDocument(TwoGroups());
    EXPECT_TRUE(Child(doc, "EdgeLeft") && Child(doc, "EdgeRight"));
    const Value::Array& scenery = Child(doc, "Scenery")->Find("children")->asArray();
    ASSERT_FALSE(scenery.empty());
    for (const Value& item : scenery) {
        // Scenery may stand on either side, hence the absolute value, and has to keep more than
        // one unit clear of the track's edge.
        EXPECT_GT(std::abs(At(item, 2)), track::kHalfWidth + 1.0f);
    }
}

TEST_F(LevelSceneTest, AMissingSharedPrefabNamesTheLevelAndThePrefab) {
    // Empties what the fixture's constructor has just added, so the first prefab the builder asks
    // for is missing.
    engine::Resources::Clear();
    try {
        level_scene::BuildDocument(TwoGroups());
        FAIL() << "built without prefabs";
    } catch (const engine::SceneError& e) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It leaves open which prefab is missed first.
        EXPECT_EQ(std::string(e.what()).rfind("lv7: no shared prefab '", 0), 0u) << e.what();
    }
}

TEST_F(LevelSceneTest, ASharedPrefabWithoutTheComponentToSetNamesBoth) {
    // This bare "Hole" takes the place of the shipped one while the other prefabs stay available,
    // so the build gets as far as setting the hole's speed.
    engine::Resources::Add(
        "Hole", engine::Value(engine::Value::Object{{"name", engine::Value("Hole")},
                                                    {"components", engine::Value::MakeArray()}}));
    try {
        level_scene::BuildDocument(TwoGroups());
        FAIL() << "built a hole without its controller";
    } catch (const engine::SceneError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "lv7: the shared prefab 'Hole' has no component 'PlayerMovment' to set 'speed' on");
    }
}

glm::vec3 Vec(const Value& v) {
    const auto& a = v.asArray();
    return {a[0].asNumber(), a[1].asNumber(), a[2].asNumber()};
}

// Below the ball the camera sees track down to the picture's bottom edge on every screen the
// game fills (portrait 9:16 to 9:21, landscape 16:9 to 21:9), even tipped by the strongest shake
// the game starts (a hit: up to 4 degrees and 0.6 units, here 6 and 1): never the bare ground
// behind the track's start, which would cut across the picture.
TEST_F(LevelSceneTest, TheTrackReachesThePictureBottomBehindTheBallOnEveryScreen) {
    const Value doc = level_scene::BuildDocument(TwoGroups());
    const Value& track = *Child(doc, "Track");
    // The track's near end: its centre less half its length.
    const float trackStart =
        At(track, 0) -
        static_cast<float>(track.Find("transform")->Find("scale")->asArray()[0].asNumber()) / 2;
    const Value& rig = *Child(doc, "CameraRig");
    const Value& lens = rig.Find("children")->asArray()[0];
    const Value& fields = Fields(lens, "Camera");
    const glm::vec3 offset = Vec(*Fields(rig, "ChaseCamera").Find("offset"));
    const glm::vec3 euler = Vec(*lens.Find("transform")->Find("rotation"));

    // A real camera in an otherwise empty world, so the rays come from the engine's own projection
    // with the lens values the scene document gives.
    engine::World world;
    engine::Camera* camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera->fieldOfView = static_cast<float>(fields.Find("fieldOfView")->asNumber());
    camera->fullWidthAspect = static_cast<float>(fields.Find("fullWidthAspect")->asNumber());
    // The chase offset is added to the ball's starting x, where the ball is closest to the track's
    // near end.
    const glm::vec3 atStart{track::kBallStartX + offset.x, offset.y, offset.z};
    for (const auto& [width, height] :
         {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1080, 2520},
          std::pair{1920, 1080}, std::pair{2520, 1080}}) {
        // The screen size is shared state that the camera's rays depend on, so it is set before
        // any ray is asked for.
        engine::Screen::SetSize(width, height);
        for (const float shake : {0.0f, 1.0f}) {
            camera->transform().SetPosition(atStart - glm::vec3(shake, 0, 0));
            camera->transform().SetEulerAngles(euler + glm::vec3(6.0f * shake, 0, 0));
            const engine::Ray bottom = camera->ScreenPointToRay({width * 0.5f, 0.0f, 0.0f});
            // The ray has to point downwards, or the division below would give no ground point in
            // front of the camera.
            ASSERT_LT(bottom.direction.y, 0.0f);
            // Follows the ray to y = 0. From x -5 and height 10 with direction (0.5, -1), for
            // example, it lands at -5 - 10 * 0.5 / -1 = 0.
            const float groundX =
                bottom.origin.x - bottom.origin.y * bottom.direction.x / bottom.direction.y;
            EXPECT_GT(groundX, trackStart) << width << "x" << height << " shake " << shake;
        }
    }
}

TEST_F(LevelSceneTest, TheBuildListNamesTheLevelsInOrder) {
    // All three rows carry the number 7, which tells names taken from the list position (lv1 to
    // lv3) apart from the number inside each row.
    auto levels = std::make_shared<std::vector<LevelRow>>(3, TwoGroups());
    const auto list = level_scene::BuildList(levels);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "lv1");
    EXPECT_EQ(list[2].name, "lv3");
    EXPECT_EQ(list[1].load().Find("name")->asString(), "lv7");  // built from its own row
}

}  // namespace
