#pragma once
// GuideVideo: the how-to-play video the first-start guide offers, registered as the video clip
// "guide": frames of the first level as the game itself draws it (scripts/guide-video renders
// them into content/video/guide): the drag lesson's hand, the hole dragged onto the critter in
// the ball's way and swallowing it, and the ball rolling on past it to the finish. The frames'
// bottom strip, where the banner ad stands in the game, is cut off.
#include <memory>
#include <string>

#include "engine/video/VideoClip.h"

namespace GuideVideo {

constexpr const char* kClipName = "guide";
constexpr float kFrameRate = 5.0f;  // the rate the frames were taken at: it plays in real time
constexpr int kBannerRows = 24;     // the banner's strip at the bottom of a frame

// The clip from the frames in `folder`, the banner's strip cut off; nullptr (with an error line
// naming the folder) when it holds no frames that read.
std::shared_ptr<engine::VideoClip> Load(const std::string& folder);
// Registers the clip loaded from `folder` (replacing a clip of that name).
void Register(const std::string& folder);

}  // namespace GuideVideo
