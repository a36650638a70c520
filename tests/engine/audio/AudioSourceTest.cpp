#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;

namespace {

// Records what reaches the device, to check that a backend mirrors the sources' state.
struct RecordingBackend : AudioBackend {
    std::vector<std::string>* calls;
    explicit RecordingBackend(std::vector<std::string>* out) : calls(out) {}
    Voice Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& s) override {
        calls->push_back("start " + clip->name + (s.loop ? " loop" : "") +
                         (s.pitch != 1.0f ? " pitch " + std::to_string(s.pitch) : ""));
        return ++last;
    }
    void Update(Voice, const VoiceSettings&) override {}
    void Stop(Voice v) override { calls->push_back("stop " + std::to_string(v)); }
    void SetPaused(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
    Voice last = 0;
};

// A silent clip of `seconds` at 1000 frames a second.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    return AudioClip::Create(
        name, 1000, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0));
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tests change process-wide settings such as the time scale and leave them changed, so
        // each one begins with a reset.
        ProcessState::ResetAll();
        world.SetFrameTime(0.1f);
    }
    AudioSource& Make() {
        auto* s = world.CreateObject("Sounds").AddComponent<AudioSource>();
        // Nothing sounds until a test calls Play or PlayOneShot, so the clock starts at a known
        // frame.
        s->playOnAwake = false;
        return *s;
    }
    // What a recording backend saw; declared before the world, whose shutdown stops voices.
    std::vector<std::string> calls;
    World world;
};

TEST_F(AudioSourceTest, NonLoopingClipEndsOnItsOwnClockWhateverTheTimeScale) {
    InstallAudio(world);
    AudioSource& s = Make();
    s.clip = Clip("death", 0.35f);
    s.Play();
    Time::SetTimeScale(0.0f);  // a paused game still sounds
    // Three frames reach 0.3 s of the 0.35 s clip. The fourth passes its end, which stops the
    // source and sets its time back to 0.
    world.RunFrames(3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.3f, 1e-5f);
    world.Step();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);

    s.pitch = 2.0f;  // twice as fast: done in 0.2 s
    s.Play();
    // At double pitch a frame advances the clip by 0.2 s, so the first leaves it playing at 0.2
    // and the second passes 0.35.
    world.Step();
    EXPECT_TRUE(s.isPlaying());
    world.RunFrames(1);
    EXPECT_FALSE(s.isPlaying());
}

// The player switches away mid-song: the device holds the music and its clock stands still
// however many frames run, then both go on from where they were.
TEST_F(AudioSourceTest, SoundPausesWhileTheGameHasNoFocusAndResumesWhereItWas) {
    InstallAudio(world, std::make_unique<RecordingBackend>(&calls));
    AudioSource& s = Make();
    s.clip = Clip("music", 10.0f);
    s.Play();
    world.RunFrames(2);
    Application::SetFocused(false);
    Application::SetFocused(false);  // told twice, paused once
    // The clock stays at the 0.2 s reached before the focus went, and the source still counts as
    // playing. One frame after the focus returns it reads 0.3.
    world.RunFrames(5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.2f, 1e-5f);
    Application::SetFocused(true);
    world.RunFrames(1);
    EXPECT_NEAR(s.time(), 0.3f, 1e-5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start music", "pause", "resume"}));
}

// A world whose audio is gone no longer hears of the focus.
TEST_F(AudioSourceTest, FocusChangesAfterTheWorldEndsReachNoBackend) {
    // Hides the fixture's list of the same name. It stands outside the block so that it is still
    // there when the other world, and its backend, end.
    std::vector<std::string> calls;
    {
        World other;
        InstallAudio(other, std::make_unique<RecordingBackend>(&calls));
    }
    // The fixture's own world has no audio installed in this test, so a recorded call could come
    // only from the world that ended.
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AudioSourceTest, LoopWrapsAndPlayRestartsFromTheStart) {
    InstallAudio(world);
    AudioSource& s = Make();
    s.clip = Clip("music", 0.25f);
    s.loop = true;
    s.Play();
    // 0.3 s into a 0.25 s loop leaves 0.05: the wrap keeps the remainder instead of starting again
    // at zero.
    world.RunFrames(3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.05f, 1e-5f);
    s.Play();
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndEndOnTheirOwn) {
    InstallAudio(world, std::make_unique<RecordingBackend>(&calls));
    AudioSource& s = Make();
    s.clip = Clip("music", 10.0f);
    s.loop = true;
    s.Play();
    world.Step();
    // The music is voice 1, so these two become voices 2 and 3.
    s.PlayOneShot(Clip("button", 0.15f));
    s.PlayOneShot(Clip("win", 0.35f));
    EXPECT_EQ(s.oneShotCount(), 2);
    EXPECT_NEAR(s.time(), 0.1f, 1e-5f) << "one-shots leave the main clip alone";
    // 0.2 s ends the button clip (0.15 s) but not the win clip (0.35 s), which the next two frames
    // end. The music, 0.1 s in when they began, then stands at 0.5.
    world.RunFrames(2);
    EXPECT_EQ(s.oneShotCount(), 1);
    world.RunFrames(2);
    EXPECT_EQ(s.oneShotCount(), 0);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-5f);

    s.PlayOneShot(Clip("death", 1.0f));
    s.Stop();  // stops the one-shot too
    EXPECT_FALSE(s.isPlaying());
    // Finished one-shots are stopped on the device as well. Stop ends the main voice first, then
    // the one-shot still playing.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start music loop", "start button", "start win", "stop 2",
                                        "stop 3", "start death", "stop 1", "stop 4"}));

    s.PlayOneShot(Clip("cue", 1.0f));
    s.gameObject().SetActive(false);  // deactivation silences the source
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(calls.back(), "stop 5");
}

// A rising cue: each one-shot plays at its own pitch on top of the source's, on its own clock.
TEST_F(AudioSourceTest, AOneShotsPitchScaleIsItsOwn) {
    InstallAudio(world, std::make_unique<RecordingBackend>(&calls));
    AudioSource& s = Make();
    s.pitch = 0.5f;
    s.PlayOneShot(Clip("pop", 0.3f), 1.0f, 4.0f);  // at twice the rate: 0.2 s a frame
    s.PlayOneShot(Clip("pop", 0.3f));              // at the source's half rate
    s.PlayOneShot(Clip("pop", 0.3f), 1.0f, 8.0f);  // 4 is beyond the backend's 3: done at once
    world.Step();
    EXPECT_EQ(s.oneShotCount(), 2);
    world.RunFrames(1);
    EXPECT_EQ(s.oneShotCount(), 1) << "the slow one still plays";
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start pop pitch 2.000000", "start pop pitch 0.500000",
                                        "start pop pitch 3.000000", "stop 3", "stop 1"}));
}

TEST_F(AudioSourceTest, WithoutTheSystemStateIsKeptAndNothingBreaks) {
    AudioSource& s = Make();
    s.clip = Clip("music", 0.1f);
    s.Play();
    s.PlayOneShot(Clip("cue", 0.1f));
    // Half a second passes, yet the 0.1 s clip still counts as playing: without the installed
    // system nothing moves the source's clock, and only Stop ends it.
    world.RunFrames(5);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, SceneNamesRegisteredClipsAndPlaysOnAwake) {
    // Types and clips must be registered before the document loads, because their names are looked
    // up during the load.
    RegisterEngineTypes(TypeRegistry::Global());
    InstallAudio(world);
    AssetLibrary<AudioClip>::Add("bgm", Clip("bgm", 1.0f));
    world.LoadDocumentNow(ParseJson(R"({"objects": [{"name": "Sounds", "components": [
        {"type": "AudioSource", "fields": {"clip": "bgm", "loop": true, "volume": 0.5}}]}]})",
                                    "s.json"),
                          "s.json");
    AudioSource& s = *world.Find("Sounds")->GetComponent<AudioSource>();
    // No frame has run yet. The document does not mention playOnAwake, so its default starts the
    // clip during the load.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.clip->name, "bgm");
    try {
        // A clip name is a key in the library, not a file path. An unregistered one fails the
        // whole load with an error naming the field and the value.
        world.LoadDocumentNow(ParseJson(R"({"objects": [{"name": "S", "components": [
            {"type": "AudioSource", "fields": {"clip": "../etc/passwd"}}]}]})",
                                        "bad.json"),
                              "bad.json");
        ADD_FAILURE();
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'clip': unknown audio clip '../etc/passwd'"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
