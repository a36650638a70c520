#pragma once
// A headless world with a UI system and a 1080x1920 canvas at one pixel per unit, and helpers
// to build widgets and drive the pointer frame by frame.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/CoreTestWorld.h"

namespace testing_support {

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() : ui(world.AddSystem(std::make_unique<engine::UiSystem>())) {
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // A centred widget of that size at that offset from its parent's centre, drawing an image.
    engine::GameObject& Widget(const std::string& name, glm::vec2 position, glm::vec2 size,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.CreateObject(name, &(parent ? parent : canvas)->transform());
        auto* rt = o.AddComponent<engine::RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        o.AddComponent<engine::Image>();
        return o;
    }

    void Frame(glm::vec2 at, bool press = false, bool release = false) {
        ui.Process(world, {at, press, release});
    }
    void Click(glm::vec2 at) {
        Frame(at, true);
        Frame(at, false, true);
    }

    FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
    engine::UiSystem& ui;
    engine::GameObject* canvas = nullptr;
};

// Screen points of a widget laid out by Widget() on the default canvas.
inline glm::vec2 ScreenOf(glm::vec2 canvasOffset) {
    return glm::vec2(540, 960) + canvasOffset;
}

}  // namespace testing_support
