/*
 * Wraps the clip loaded from a folder of frames in a generated one, whose callback decodes a frame
 * by index and cuts off its bottom rows.
 */
#include "game/content/GuideVideo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/AssetLibrary.h"

namespace GuideVideo {

std::shared_ptr<engine::VideoClip> Load(const std::string& folder) {
    std::shared_ptr<const engine::VideoClip> frames =
        engine::VideoClip::LoadFolder(folder, kFrameRate);
    if (!frames) {
        return nullptr;
    }
    const int width = frames->width();
    // Never below one row: a 20-row frame would otherwise give 20 - 24 = -4.
    const int height = std::max(1, frames->height() - kBannerRows);
    // The callback shares ownership of the source clip, which therefore outlives this call.
    return engine::VideoClip::Generate(
        kClipName, width, height, frames->frameCount(), kFrameRate,
        [frames, width, height](int index, std::vector<std::uint8_t>& rgba) {
            // Rows are stored top first: the kept picture is the front of the frame.
            if (frames->DecodeFrame(index, rgba)) {
                rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
            }
        });
}

void Register(const std::string& folder) {
    // Without a clip nothing is added, so one already registered stays.
    if (std::shared_ptr<engine::VideoClip> clip = Load(folder)) {
        engine::AssetLibrary<engine::VideoClip>::Add(kClipName, clip);
    }
}

}  // namespace GuideVideo
