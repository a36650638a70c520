// The level's sound player against the stored "music" and "sound" settings: the music at level
// start and on PlaySound("music"), the cues over it, and names it does not know.
#include "game/audio_ui/SoundPlayer.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioSource.h"
#include "tests/game/support/LevelWorld.h"

namespace {

using testing_support::LevelWorld;

class SoundPlayerTest : public LevelWorld {};

TEST_F(SoundPlayerTest, MusicNeedsExactlyOneWhileCuesNeedOnlyANonZeroSound) {
    struct Case {
        std::optional<int> music;  // nullopt: never stored
        std::optional<int> sound;
        bool musicOn;
        bool cuesOn;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true},
        {1, 1, true, true},
        {2, 1, false, true},
        {0, 1, false, true},
        {-1, 1, false, true},
        {1, 0, true, false},
        {0, 0, false, false},
        {1, 2, true, true},
        {1, -1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "music " << c.music.value_or(99) << ", sound "
                                          << c.sound.value_or(99) << " (99: never stored)");
        Reset();
        if (c.music) {
            engine::PlayerPrefs::SetInt("music", *c.music);
        }
        if (c.sound) {
            engine::PlayerPrefs::SetInt("sound", *c.sound);
        }
        Start(0);
        SoundPlayer& sounds = *Object("Sounds").GetComponent<SoundPlayer>();
        engine::AudioSource& source = *Object("Sounds").GetComponent<engine::AudioSource>();
        EXPECT_EQ(source.isPlaying(), c.musicOn) << "the level's music at its start";

        int shots = 0;
        for (const char* cue : {"button", "death", "win"}) {
            sounds.PlaySound(cue);
            shots += c.cuesOn ? 1 : 0;
            EXPECT_EQ(source.oneShotCount(), shots) << cue;
        }
        for (const char* unknown : {"Button", "WIN", "", "jump", "music "}) {
            sounds.PlaySound(unknown);
            EXPECT_EQ(source.oneShotCount(), shots) << "'" << unknown << "' plays nothing";
        }

        // "music" starts the music over or stops it, whatever "sound" says, and plays no cue.
        Frames(3);
        source.Stop();
        source.Play();
        Frames(3);
        ASSERT_GT(source.time(), 0.0f);
        sounds.PlaySound("music");
        EXPECT_EQ(source.isPlaying(), c.musicOn);
        EXPECT_EQ(source.time(), 0.0f) << "from its start, or stopped";
        EXPECT_EQ(source.oneShotCount(), 0);
    }
}

}  // namespace
