/*
 * Plays tiny clips through a VideoPlayer in a World that advances 0.1 s a step, so that each step
 * moves a 10 fps clip by exactly one frame. The clips are painted in memory, read from a folder of
 * PNG files or named by a scene, and the checks read the red byte of the first pixel to tell which
 * frame is showing. Playback needs InstallVideo on the World and a Step after Play before a
 * texture exists. The fixture's loop counter is shared by the players made through Make.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/video/VideoSystem.h"

using namespace engine;

namespace {

// Three 2x1 frames at 10 frames a second; frame i has red = 10 * (i + 1).
std::shared_ptr<VideoClip> Counting() {
    // The arguments are name, width, height, frame count, frame rate and painter. Only byte 0, the
    // red of the left pixel, is written, giving 10, 20 and 30, so a red value identifies its
    // frame.
    return VideoClip::Generate("count", 2, 1, 3, 10.0f, [](int i, std::vector<std::uint8_t>& rgba) {
        rgba[0] = static_cast<std::uint8_t>(10 * (i + 1));
    });
}

class VideoPlayerTest : public ::testing::Test {
  protected:
    // Process-wide state is reset before the video system goes into this test's World. A World
    // without InstallVideo steps normally but decodes nothing, as the last test shows.
    void SetUp() override {
        ProcessState::ResetAll();
        InstallVideo(world);
        world.SetFrameTime(0.1f);
    }
    // The clip is assigned after the component is added, so tests start playback themselves with
    // Play. The listener counts into the fixture's loops, not into a counter per player.
    VideoPlayer& Make(std::shared_ptr<VideoClip> clip) {
        auto* p = world.CreateObject("VideoScreen").AddComponent<VideoPlayer>();
        p->clip = std::move(clip);
        p->loopPointReached.AddListener(Delegate<void()>::Named("count", [this] { ++loops; }));
        return *p;
    }
    // Dereferences the texture, so call it only after a Step has decoded a frame and before Stop,
    // when texture() is not null.
    int red(const VideoPlayer& p) const { return p.texture()->rgba[0]; }

    World world;
    int loops = 0;
};

TEST_F(VideoPlayerTest, TextureAppearsOnlyOnceTheFirstFrameIsDecoded) {
    VideoPlayer& p = Make(Counting());
    p.Play();
    EXPECT_TRUE(p.isPlaying());
    // Play alone changes the state but decodes nothing; the first picture comes with the next
    // Step.
    EXPECT_EQ(p.texture(), nullptr);
    world.Step();
    ASSERT_NE(p.texture(), nullptr);
    EXPECT_EQ(p.frame(), 0);
    EXPECT_EQ(red(p), 10);
    EXPECT_EQ(p.texture()->width, 2);
    // The address and the version number are copied now because the next frame is written into the
    // same texture object. Equal addresses with a higher version show that the pixels were
    // replaced in place.
    const Texture* texture = p.texture().get();
    const auto version = texture->version;
    world.Step();
    EXPECT_EQ(p.frame(), 1);
    EXPECT_EQ(red(p), 20);
    EXPECT_EQ(p.texture().get(), texture) << "one texture, new pixels";
    EXPECT_GT(p.texture()->version, version);
}

TEST_F(VideoPlayerTest, EndOfClipReportsAndStopsOrLoops) {
    VideoPlayer& once = Make(Counting());
    once.Play();
    // Steps one to three show frames 0, 1 and 2, at 0.0, 0.1 and 0.2 s; no end is reported while
    // the last frame is still due.
    world.RunFrames(3);
    EXPECT_EQ(loops, 0);
    world.Step();  // 0.3 s: the end
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(red(once), 30) << "stops on its last frame";
    world.RunFrames(5);
    EXPECT_EQ(loops, 1);

    // The first player has stopped and adds no more ends, so after this reset the counter belongs
    // to the looping one.
    loops = 0;
    VideoPlayer& looping = Make(Counting());
    looping.isLooping = true;
    looping.Play();
    world.RunFrames(1 + 7);  // first frame, then 0.7 s: two ends
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(looping.isPlaying());
    // The ends fall at 0.3 s and 0.6 s; the 0.1 s left over from 0.7 s lands on frame 1 of the
    // third pass.
    EXPECT_EQ(looping.frame(), 1);
}

TEST_F(VideoPlayerTest, PauseKeepsThePictureAndStopDropsIt) {
    VideoPlayer& p = Make(Counting());
    p.Play();
    world.RunFrames(2);
    p.Pause();
    // Five steps are longer than the whole clip, so a pause that let time run on would not leave
    // frame 1 here. Play then resumes with frame 2 instead of starting over.
    world.RunFrames(5);
    EXPECT_TRUE(p.isPaused());
    EXPECT_EQ(p.frame(), 1);
    p.Play();
    world.Step();
    EXPECT_EQ(p.frame(), 2);
    p.Stop();
    EXPECT_EQ(p.texture(), nullptr);
    EXPECT_FLOAT_EQ(p.time(), 0.0f);
    // After Stop, Play behaves like a first start: no texture until a Step, then frame 0 with red
    // 10.
    p.Play();
    EXPECT_EQ(p.texture(), nullptr);
    world.Step();
    EXPECT_EQ(red(p), 10);
}

TEST_F(VideoPlayerTest, PlaysNumberedPngFramesFromAFolder) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "intro_frames";
    // Clears what an earlier run may have left behind, since a stray numbered PNG would change the
    // frame count.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Writes an image one pixel high with all four channels set to value; the last argument of
    // stbi_write_png is the row stride in bytes, 8 for width 2.
    auto write = [&](const char* file, int w, std::uint8_t value) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * 4, value);
        ASSERT_TRUE(stbi_write_png((folder / file).string().c_str(), w, 1, 4, rgba.data(), w * 4));
    };
    // Sorted as text, 10.png would come before 2.png, and the second step would meet the
    // wrong-sized picture instead of red 150.
    write("1.png", 2, 100);
    write("2.png", 2, 150);
    write("10.png", 3, 200);  // last by number, and of the wrong size
    // A folder with a name close to a frame's, and a text file: neither may count, so frameCount
    // stays 3. The folder is empty and serves again below as one without frames.
    std::filesystem::create_directories(folder / "3.png.d");
    { std::ofstream(folder / "notes.txt") << "not a frame"; }

    auto clip = VideoClip::LoadFolder(folder.string(), 10.0f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frameCount(), 3);
    EXPECT_EQ(clip->width(), 2);
    VideoPlayer& p = Make(clip);
    p.Play();
    world.Step();
    EXPECT_EQ(red(p), 100);
    world.Step();
    EXPECT_EQ(red(p), 150);
    // The capture starts just before the step that meets 10.png, so the count of 1 belongs to that
    // step and the load that follows.
    LogCapture log;
    world.Step();
    EXPECT_EQ(red(p), 150) << "a frame that cannot be shown keeps the last picture";
    EXPECT_EQ(log.Count(LogLevel::Error, "10.png' cannot be shown: it is 3x1, the clip 2x1"), 1);

    EXPECT_EQ(VideoClip::LoadFolder((folder / "3.png.d").string(), 10.0f), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no numbered PNG frames"), 1);
    // A frame rate of zero is refused with a null clip even though the folder holds valid frames.
    EXPECT_EQ(VideoClip::LoadFolder(folder.string(), 0.0f), nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(VideoPlayerTest, SceneNamesRegisteredClipsAndWithoutTheSystemNothingIsDecoded) {
    // Types and the clip must be registered before the load, which looks up "VideoPlayer" and
    // "guide" by name.
    RegisterEngineTypes(TypeRegistry::Global());
    AssetLibrary<VideoClip>::Add("guide", Counting());
    const char* scene = R"({"objects": [{"name": "Screen", "components": [
        {"type": "VideoPlayer", "fields": {"clip": "guide", "isLooping": true}}]}]})";
    world.LoadDocumentNow(ParseJson(scene, "v.json"), "v.json");
    VideoPlayer& p = *world.Find("Screen")->GetComponent<VideoPlayer>();
    // Nothing calls Play here: a player loaded from a scene starts by itself.
    EXPECT_TRUE(p.isPlaying());
    EXPECT_TRUE(p.isLooping);
    world.Step();
    EXPECT_NE(p.texture(), nullptr);

    // The type and clip registrations are process-wide, so the same scene loads in this second
    // World; it differs only in having no InstallVideo.
    World bare;
    bare.LoadDocumentNow(ParseJson(scene, "v.json"), "v.json");
    bare.RunFrames(3);
    EXPECT_EQ(bare.Find("Screen")->GetComponent<VideoPlayer>()->texture(), nullptr);
}

}  // namespace
