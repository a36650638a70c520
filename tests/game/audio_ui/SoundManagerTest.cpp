/*
 * Tests the manager that gives each named sound entry its own audio source and plays or stops
 * entries by exact name. The sources are built when the manager's object is activated, so entries
 * must be filled in before that. After its first frame the manager also starts "BGM" by itself,
 * half a second of game time later, which is why several tests run no frames at all. The first
 * live manager is kept in the static _instance, and the last test reads entries from a scene
 * document.
 */
#include "game/audio_ui/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/GameTypes.h"
#include "support/CoreTestWorld.h"

using qor::SoundManager;
using qor::SoundSources;

namespace {

// 80000 mono samples at 8000 a second are ten seconds of silence, longer than any test here runs,
// so a source does not stop by reaching its end.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 8000, 1, std::vector<std::int16_t>(80000, 0));
}

class SoundManagerTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the types are registered after the process
    // state has been made fresh.
    SoundManagerTest() { RegisterGameTypes(engine::TypeRegistry::Global()); }

    // A manager with entries of those names, created (and so given its sources) now.
    SoundManager& Manager(const std::vector<std::string>& names, const char* object = "Audio") {
        // The object is inactive while the entries are added, because activation creates one
        // source for each entry present. The empty braces in an entry are its source, which the
        // manager fills in.
        engine::GameObject& o = world.CreateObject(object);
        o.SetActive(false);
        auto* manager = o.AddComponent<SoundManager>();
        for (const std::string& name : names) {
            manager->sounds.push_back({name, Clip(name), 0.5f, 1.5f, {}, true});
        }
        o.SetActive(true);
        return *manager;
    }
    // Valid only once the manager has been activated, since the entry has no source before.
    static bool Playing(const SoundManager& m, std::size_t entry) {
        return m.sounds[entry].source->isPlaying();
    }

    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
};

TEST_F(SoundManagerTest, BuildsOneQuietSourcePerEntryWithTheEntrysSettings) {
    SoundManager& m = Manager({"BGM", "click"});
    // The sources come back in the order of the entries, which the loop relies on when it compares
    // them index by index.
    const auto sources = m.gameObject().GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(m.sounds[i].source.get(), sources[i]);
        EXPECT_EQ(sources[i]->clip, m.sounds[i].clip);
        EXPECT_EQ(sources[i]->volume, 0.5f);
        EXPECT_EQ(sources[i]->pitch, 1.5f);
        EXPECT_TRUE(sources[i]->loop);
        EXPECT_FALSE(sources[i]->isPlaying());
    }
    // Shown again later, an entry still waits to be asked by name.
    m.gameObject().SetActive(false);
    m.gameObject().SetActive(true);
    EXPECT_FALSE(Playing(m, 0));
}

TEST_F(SoundManagerTest, StartsTheFirstBgmHalfASecondOfGameTimeAfterItsFirstFrame) {
    // The 120 paused frames are two seconds of real time, so a start counted in unscaled time
    // would be caught here. Once time runs, 29 frames are about 0.48 seconds and 31 about 0.52;
    // the test looks on either side of half a second and avoids frame 30, where rounding could
    // decide.
    engine::Time::SetTimeScale(0.0f);
    SoundManager& m = Manager({"intro", "BGM", "BGM"});
    world.RunFrames(120);  // no game time passes
    EXPECT_FALSE(Playing(m, 1));
    engine::Time::SetTimeScale(1.0f);
    world.RunFrames(29);
    EXPECT_FALSE(Playing(m, 1));
    world.RunFrames(2);
    EXPECT_TRUE(Playing(m, 1));
    EXPECT_FALSE(Playing(m, 0));
    // Two entries share the name "BGM", and only the first of them is started.
    EXPECT_FALSE(Playing(m, 2));
    EXPECT_EQ(testing_support::InfoLines(log), std::vector<std::string>{"PlayBGM"});
}

TEST_F(SoundManagerTest, PlaysAndStopsByExactNameAndStopBgmIgnoresItsArgument) {
    SoundManager& m = Manager({"BGM", "win"});
    m.play("win");
    m.play("BGM");
    EXPECT_TRUE(Playing(m, 1));
    // The argument names another entry that is playing, which shows that it is ignored: "BGM"
    // stops and "win" goes on.
    m.stopBGM("win");
    EXPECT_FALSE(Playing(m, 0));
    EXPECT_TRUE(Playing(m, 1));
    m.stop("win");
    EXPECT_FALSE(Playing(m, 1));
}

TEST_F(SoundManagerTest, AnUnknownNameWarnsAndChangesNothing) {
    SoundManager& m = Manager({"win"});  // no "BGM" at all
    m.play("win");
    m.play("Win");  // names are case-sensitive
    m.stop("lose");
    // These two calls look for "BGM" in a list without it. With "Win" and "lose" that makes four
    // warnings, and as no frame is run the delayed start cannot add a fifth.
    m.PlayBGM();
    m.stopBGM("win");
    EXPECT_TRUE(Playing(m, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no sound named"), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no sound named \"BGM\""), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SoundManagerTest, InstanceKeepsTheFirstLiveManagerAndNeverADestroyedOne) {
    SoundManager& first = Manager({"BGM"}, "First");
    SoundManager& second = Manager({"BGM"}, "Second");
    EXPECT_EQ(SoundManager::_instance.get(), &first);
    world.RunFrames(1);
    EXPECT_FALSE(second.gameObject().isPendingDestroy());  // the second stays

    engine::Destroy(first.gameObject());
    world.RunFrames(1);
    // The reference reads as empty once its manager is destroyed, and the second manager, though
    // alive, does not move up. The place is taken by the next manager to be created.
    EXPECT_FALSE(SoundManager::_instance);
    SoundManager& third = Manager({"BGM"}, "Third");
    EXPECT_EQ(SoundManager::_instance.get(), &third);
}

TEST_F(SoundManagerTest, SceneEntriesAreReadAndUnknownKeysRefused) {
    // The scene names its clip by key, so the clip must be in the library before the document is
    // loaded.
    engine::AssetLibrary<engine::AudioClip>::Add("bgm", Clip("bgm"));
    world.LoadDocumentNow(testing_support::Scene(R"({"objects": [{"name": "Audio", "components": [
        {"type": "SoundManager", "fields": {"sounds": [
            {"name": "BGM", "clip": "bgm", "volume": 0.8, "pitch": 1, "loop": true}]}}]}]})"),
                          "music.json");
    auto* m = world.Find("Audio")->GetComponent<SoundManager>();
    ASSERT_EQ(m->sounds.size(), 1u);
    // The source is already there after the load, so the manager was activated within it and no
    // frame is needed.
    EXPECT_EQ(m->sounds[0].source->clip->name, "bgm");
    EXPECT_FLOAT_EQ(m->sounds[0].source->volume, 0.8f);

    const auto broken = testing_support::Scene(R"({"objects": [{"name": "Audio", "components": [
        {"type": "SoundManager", "fields": {"sounds": [{"name": "BGM", "volum": 1}]}}]}]})");
    // The message is examined as well as the type: it has to give the index of the entry and the
    // misspelt key, so that the mistake can be found in a long list.
    try {
        world.LoadDocumentNow(broken, "broken.json");
        FAIL() << "a misspelt key loaded";
    } catch (const engine::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("'sounds'[0]"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("unknown key 'volum'"), std::string::npos) << e.what();
    }
}

}  // namespace
