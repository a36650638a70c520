/*
 * Builds clips from a folder of numbered PNGs or from a generator callback, and produces their
 * pixels one frame at a time. Both factories check size and rate before handing out a clip, and
 * return null after logging otherwise. LoadFolder reads only the first frame's header and keeps
 * the paths; DecodeFrame opens each file when it is asked for and holds it to the size of that
 * first frame.
 */
#include "engine/video/VideoClip.h"

#include <stb_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Frames bigger than this are refused, so a hostile PNG header cannot ask for gigabytes.
constexpr int kMaxSide = 4096;

// The whole stem must be a number that fits: "0012.png" gives 12, while "12a.png" and an
// overflowing number are ignored. The extension match is case-sensitive, so "1.PNG" is ignored
// too.
bool FrameNumber(const std::filesystem::path& file, long long& number) {
    if (file.extension() != ".png") {
        return false;
    }
    const std::string stem = file.stem().string();
    const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    return ec == std::errc() && end == stem.data() + stem.size();
}

}  // namespace

// A false return leaves `rgba` as it was, since the buffer is written only once a frame is
// available.
bool VideoClip::DecodeFrame(int index, std::vector<std::uint8_t>& rgba) const {
    if (index < 0 || index >= frameCount_) {
        return false;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    if (generator_) {
        // The generator starts from a zeroed buffer, and the resize afterwards restores the
        // promised size should it have changed the vector's length.
        rgba.assign(bytes, 0);
        generator_(index, rgba);
        rgba.resize(bytes);
        return true;
    }
    const std::string& file = files_[static_cast<std::size_t>(index)];
    int w = 0, h = 0, n = 0;
    // Compared before decoding because the copy below takes its byte count from the clip's size,
    // not the file's.
    if (!stbi_info(file.c_str(), &w, &h, &n) || w != width_ || h != height_) {
        Log::Notice(
            LogLevel::Error,
            "Video frame '" + file + "' cannot be shown: " +
                (w > 0
                     ? "it is " + std::to_string(w) + "x" + std::to_string(h) + ", the clip " +
                           std::to_string(width_) + "x" + std::to_string(height_)
                     : std::string(stbi_failure_reason() ? stbi_failure_reason() : "unreadable")));
        return false;
    }
    // The final 4 makes the loader return four channels whatever the file holds, matching `bytes`.
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!pixels) {
        Log::Notice(LogLevel::Error,
                    "Video frame '" + file + "' cannot be decoded: " + stbi_failure_reason());
        return false;
    }
    rgba.assign(pixels, pixels + bytes);
    stbi_image_free(pixels);
    return true;
}

std::shared_ptr<VideoClip> VideoClip::LoadFolder(const std::string& folder, float frameRate) {
    std::vector<std::pair<long long, std::string>> numbered;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        long long number = 0;
        if (entry.is_regular_file() && FrameNumber(entry.path(), number)) {
            numbered.emplace_back(number, entry.path().string());
        }
    }
    auto refuse = [&](const std::string& why) {
        Log::Notice(LogLevel::Error, "Video clip '" + folder + "' cannot be used: " + why);
        return nullptr;
    };
    // Tested before the empty check, because a folder that cannot be opened also yields no frames
    // and would get the wrong reason.
    if (ec) {
        return refuse(ec.message());
    }
    if (numbered.empty()) {
        return refuse("no numbered PNG frames");
    }
    // Written as a negated comparison so that NaN is refused as well; length() divides by this
    // rate.
    if (!(frameRate > 0.0f) || !std::isfinite(frameRate)) {
        return refuse("the frame rate must be above 0");
    }
    // Orders by number, then by path for equal numbers such as "1.png" and "01.png". Numeric order
    // puts 2 before 10. Gaps close up: files 1, 5 and 10 become frames 0, 1 and 2.
    std::ranges::sort(numbered);
    auto clip = std::make_shared<VideoClip>();
    int n = 0;
    if (!stbi_info(numbered.front().second.c_str(), &clip->width_, &clip->height_, &n)) {
        return refuse("first frame '" + numbered.front().second + "' is not a readable image");
    }
    if (clip->width_ > kMaxSide || clip->height_ > kMaxSide) {
        return refuse("frames larger than " + std::to_string(kMaxSide) + " pixels a side");
    }
    clip->name_ = std::filesystem::path(folder).filename().string();
    clip->frameRate_ = frameRate;
    clip->frameCount_ = static_cast<int>(numbered.size());
    for (auto& [number, file] : numbered) {
        clip->files_.push_back(std::move(file));
    }
    return clip;
}

// An empty generator is refused because DecodeFrame would otherwise treat the clip as a folder
// clip and index into an empty file list.
std::shared_ptr<VideoClip> VideoClip::Generate(std::string name, int width, int height, int frames,
                                               float frameRate, Generator generator) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || frames <= 0 ||
        !(frameRate > 0.0f) || !std::isfinite(frameRate) || !generator) {
        Log::Error("Video clip '" + name + "' needs sizes of 1.." + std::to_string(kMaxSide) +
                   ", at least one frame, a frame rate above 0 and a generator");
        return nullptr;
    }
    auto clip = std::make_shared<VideoClip>();
    clip->name_ = std::move(name);
    clip->width_ = width;
    clip->height_ = height;
    clip->frameCount_ = frames;
    clip->frameRate_ = frameRate;
    clip->generator_ = std::move(generator);
    return clip;
}

}  // namespace engine
