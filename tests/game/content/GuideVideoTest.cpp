// The first-start guide's video: the shipped frames of the first level as the game draws it, the
// banner's strip cut off, played at the rate they were taken; a folder without frames is an
// error naming it, and no clip.
#include "game/content/GuideVideo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace {

// Pixels of `rgba` near `colour`.
int Near(const std::vector<std::uint8_t>& rgba, int r, int g, int b, int tolerance) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        n += std::abs(rgba[i] - r) <= tolerance && std::abs(rgba[i + 1] - g) <= tolerance &&
             std::abs(rgba[i + 2] - b) <= tolerance;
    }
    return n;
}

TEST(GuideVideo, IsTheFirstLevelAsTheGameDrawsItWithoutTheBanner) {
    const auto clip = GuideVideo::Load(std::string(HOLE_GAME_CONTENT_DIR) + "/video/guide");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), GuideVideo::kClipName);
    EXPECT_EQ(clip->width(), 144);
    EXPECT_EQ(clip->height(), 256 - GuideVideo::kBannerRows);
    EXPECT_GE(clip->length(), 6.0f) << "the drag, the swallow and the ball rolling on";
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> last;
    ASSERT_TRUE(clip->DecodeFrame(0, first));
    ASSERT_TRUE(clip->DecodeFrame(clip->frameCount() - 1, last));
    EXPECT_EQ(first.size(), 144u * clip->height() * 4);
    // The meadow's light track (dimmed around the drag lesson's window) fills much of the
    // picture, and the hole's dark opening is on it.
    EXPECT_GT(Near(first, 185, 200, 215, 30) + Near(first, 93, 100, 107, 20),
              static_cast<int>(first.size() / 4 / 3));
    EXPECT_GT(Near(first, 10, 10, 15, 25), 200);
    // The banner's white strip is gone from the bottom rows.
    const std::vector<std::uint8_t> bottom(first.end() - 144 * 4 * 8, first.end());
    EXPECT_LT(Near(bottom, 248, 250, 255, 8), 100);
    EXPECT_NE(first, last) << "the picture moves";
}

TEST(GuideVideo, AFolderWithoutFramesIsAnErrorNamingItAndNoClip) {
    testing_support::TempDir empty;
    engine::LogCapture log;
    EXPECT_EQ(GuideVideo::Load(empty.path().string()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Video clip '" + empty.path().string() +
                                                     "' cannot be used: no numbered PNG frames"),
              1);
}

}  // namespace
