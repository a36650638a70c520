#pragma once
// VideoScr: the video screen. Its object carries the VideoPlayer and the RawImage that shows
// it; the object's parent is the whole screen. Every frame the player's current texture goes to
// the raw image (before the first decoded frame the raw image keeps what it had). Closing it
// tells the level to bring the mini video back ("ShowPush") and hides the screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
class TypeRegistry;
}

class VideoScr : public engine::Component {
  public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> rawImage;

    void Start() override;
    void Update() override;
    void BtnClose();
};

void RegisterVideoScr(engine::TypeRegistry& registry);
