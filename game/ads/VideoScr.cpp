/*
 * Start looks up the player and the raw image once, Update passes the texture between them, and
 * BtnClose, registered by name, announces the closing before it hides the parent.
 */
#include "game/ads/VideoScr.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EventManager.h"

void VideoScr::Start() {
    videoPlayer = GetComponent<engine::VideoPlayer>();
    rawImage = GetComponent<engine::RawImage>();
}

void VideoScr::Update() {
    if (videoPlayer && rawImage && videoPlayer->texture()) {
        rawImage->texture = videoPlayer->texture();
    }
}

void VideoScr::BtnClose() {
    // The payload is a bool held in std::any, so a listener must any_cast to bool.
    EventManager::GetInstance().DispatchEvent("ShowPush", std::any(true));
    if (engine::Transform* parent = transform().parent()) {
        parent->gameObject().SetActive(false);
    }
}

void RegisterVideoScr(engine::TypeRegistry& registry) {
    registry.Register<VideoScr>("VideoScr").Method("BtnClose", &VideoScr::BtnClose);
}
