#pragma once
// VideoClip: a short silent video as a sequence of RGBA frames at a frame rate.
//
// Shipped format: a folder of numbered PNG frames ("1.png", "2.png"... or "0001.png"...; the
// number orders them, other files are ignored), all the same size, played at a rate the game
// gives when it registers the clip. PNG keeps flat UI-style animation small, needs no codec
// beyond the image loader we already use, and frames are decoded one at a time as they are
// shown. A clip can also be generated in code, frame by frame.
//
// Scene files name clips registered with AssetLibrary<VideoClip>::Add.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoClip {
  public:
    static constexpr const char* kAssetKind = "video clip";
    // Writes frame `index` as width * height * 4 bytes, top row first.
    using Generator = std::function<void(int index, std::vector<std::uint8_t>& rgba)>;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float frameRate() const { return frameRate_; }
    int frameCount() const { return frameCount_; }
    float length() const { return static_cast<float>(frameCount_) / frameRate_; }

    // Decodes frame `index` into `rgba` (resized to width * height * 4). False, with an error
    // line naming the frame file, for a frame that cannot be read or has another size.
    bool DecodeFrame(int index, std::vector<std::uint8_t>& rgba) const;

    // nullptr (with an error line) for a folder without numbered PNG frames, a first frame that
    // does not read, or a frame rate that is not positive.
    static std::shared_ptr<VideoClip> LoadFolder(const std::string& folder, float frameRate);
    // nullptr (with an error line) for sizes, frame counts or a rate that are not positive.
    static std::shared_ptr<VideoClip> Generate(std::string name, int width, int height, int frames,
                                               float frameRate, Generator generator);

  private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    float frameRate_ = 0.0f;
    int frameCount_ = 0;
    std::vector<std::string> files_;  // empty for a generated clip
    Generator generator_;
};

}  // namespace engine
