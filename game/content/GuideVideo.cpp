/*
 * Paints each frame of the guide clip into an RGBA buffer from its index alone. Make hands Frame
 * to the clip generator with the size and rate, 48 frames at 12 a second or four seconds, and
 * Register stores the result.
 */
#include "game/content/GuideVideo.h"

#include <cstdint>
#include <vector>

#include "engine/core/AssetLibrary.h"

namespace GuideVideo {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;
constexpr int kFrames = 48;
constexpr float kFrameRate = 12.0f;

struct Rgb {
    std::uint8_t r, g, b;
};

void Disc(std::vector<std::uint8_t>& rgba, int cx, int cy, int radius, Rgb c) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const int dx = x - cx;
            const int dy = y - cy;
            // Pixels beyond the picture are skipped before the index is computed, so a disc may
            // overlap an edge.
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight ||
                dx * dx + dy * dy > radius * radius) {
                continue;
            }
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kWidth + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    }
}

void Frame(int index, std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 90;  // the track
        rgba[i + 1] = 110;
        rgba[i + 2] = 120;
        rgba[i + 3] = 255;
    }
    const int lane = kHeight / 2;
    // Two pixels a frame: x is 10 in frame 0 and 104 in frame 47.
    const int ball = 10 + index * 2;
    // The hole slides into the lane during the first half and waits there.
    const int holeY = index < kFrames / 2 ? 15 + (lane - 15) * index / (kFrames / 2) : lane;
    // At frame 12 the hole is at y = 15 + 30 * 12 / 24 = 30, and from frame 24 on at 45. Discs
    // painted later cover earlier ones, so the block and the ball show on top.
    Disc(rgba, 110, holeY, 12, {20, 20, 30});
    // The enemy block stands in the lane until the hole reaches it.
    if (holeY != lane) {
        Disc(rgba, 110, lane, 6, {220, 50, 50});
    }
    if (ball < 150) {
        Disc(rgba, ball, lane, 5, {255, 255, 255});
    }
}

}  // namespace

std::shared_ptr<engine::VideoClip> Make() {
    return engine::VideoClip::Generate(kClipName, kWidth, kHeight, kFrames, kFrameRate, Frame);
}

void Register() {
    engine::AssetLibrary<engine::VideoClip>::Add(kClipName, Make());
}

}  // namespace GuideVideo
