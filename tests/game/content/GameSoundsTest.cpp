// The synthesised clips: registered under the names the scenes use, the same on every run, and
// the music loop meets its own start without a click.
#include "game/content/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/AssetLibrary.h"
#include "engine/core/ProcessState.h"

namespace {

TEST(GameSounds, RegistersTheFiveClipsTheScenesName) {
    engine::ProcessState::ResetAll();
    GameSounds::Register();
    for (const char* name : {"button", "death", "win", "music", "pop"}) {
        const auto clip = engine::AssetLibrary<engine::AudioClip>::Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->frequency, GameSounds::kFrequency) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
    }
    EXPECT_LT(engine::AssetLibrary<engine::AudioClip>::Find("button")->length(), 0.2f);
    EXPECT_LT(engine::AssetLibrary<engine::AudioClip>::Find("pop")->length(), 0.15f);
    EXPECT_GE(engine::AssetLibrary<engine::AudioClip>::Find("music")->length(), 60.0f)
        << "a track to listen to for minutes, not a short loop";
    EXPECT_EQ(GameSounds::Make("applause"), nullptr);
}

TEST(GameSounds, AreTheSameOnEveryRunAndTheMusicLoopsWithoutAClick) {
    EXPECT_EQ(GameSounds::Make("win")->samples(), GameSounds::Make("win")->samples());
    const auto music = GameSounds::Make("music");
    const auto& s = music->samples();
    ASSERT_GT(s.size(), 2u);
    // The step from the last sample back to the first is no bigger than a quiet sample.
    EXPECT_LT(std::abs(static_cast<int>(s.back()) - static_cast<int>(s.front())), 200);
    int loudest = 0;
    for (std::int16_t v : s) {
        loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    EXPECT_GT(loudest, 3000) << "the music is silent";
}

int Loudest(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    for (std::int16_t v : samples) {
        loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    return loudest;
}

// The music has parts: an intro without the melody, the chorus the fullest, a quieter bridge
// (seconds 0-8, 24-40 and 40-48 of the minute).
TEST(GameSounds, TheMusicBuildsFromItsIntroToItsChorusAndRestsInItsBridge) {
    const auto music = GameSounds::Make("music");
    const auto& s = music->samples();
    const auto loudness = [&](float from, float to) {
        double sum = 0.0;
        const auto a = static_cast<std::size_t>(from * GameSounds::kFrequency);
        const auto b = static_cast<std::size_t>(to * GameSounds::kFrequency);
        for (std::size_t i = a; i < b; ++i) {
            sum += static_cast<double>(s[i]) * s[i];
        }
        return std::sqrt(sum / static_cast<double>(b - a));
    };
    const double chorus = loudness(24.0f, 40.0f);
    EXPECT_LT(loudness(0.0f, 8.0f), 0.9 * chorus);
    EXPECT_LT(loudness(40.0f, 48.0f), 0.8 * chorus);
}

TEST(GameSounds, TheLossCueStandsOutOfTheMusicItPlaysOver) {
    EXPECT_GT(Loudest(GameSounds::Make("death")->samples()),
              3 * Loudest(GameSounds::Make("music")->samples()) / 2);
}

}  // namespace
