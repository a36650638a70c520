#pragma once
// GuideVideo: the short how-to-play video the first-start guide offers, generated at start-up
// and registered as the video clip "guide": a ball rolls along a lane while a hole slides in
// front of it and swallows the block in its way. The same frames on every run.
#include <memory>

#include "engine/video/VideoClip.h"

namespace GuideVideo {

constexpr const char* kClipName = "guide";

// Registers the clip (replacing a clip of that name).
void Register();
// The clip, made afresh.
std::shared_ptr<engine::VideoClip> Make();

}  // namespace GuideVideo
