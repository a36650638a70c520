// Every screen of the game on every shape of phone it fills (9:16, 9:19.5 and 9:21, the tall
// ones with a notch's insets) and in landscape: the screens are reached as a player reaches
// them, and on each one the widgets the player can press, the texts and the SDK's ads on screen
// are walked. Nothing is cut by the screen's edge, buttons keep out of the notch's insets, no
// two buttons or texts overlap, and every ad keeps a margin from every button (a card just
// under a button takes the taps meant for it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "sdk/AdLayout.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using engine::Rect;
using testing_support::PlayFixture;

struct Shape {
    const char* name;
    int width, height;
    engine::ScreenInsets insets;
    const char* channel;  // the store, whose own widgets show too
};

// A phone's insets in pixels at 3 pixels a point: a 47-point cut-out, a 34-point home indicator.
const Shape kShapes[] = {
    {"9:16", 1080, 1920, {}, "null"},
    {"9:19.5 notched", 1170, 2532, {141, 0, 102, 0}, "vivo"},
    {"9:21 notched", 1080, 2520, {141, 0, 102, 0}, "oppo"},
    {"16:9", 1920, 1080, {}, "oppo"},
    {"19.5:9 notched, turned", 2532, 1170, {0, 0, 63, 141}, "vivo"},
};

std::string Text(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

bool Overlap(const Rect& a, const Rect& b, float margin = 0.0f) {
    return a.x < b.x + b.width + margin && b.x < a.x + a.width + margin &&
           a.y < b.y + b.height + margin && b.y < a.y + a.height + margin;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;  // rounding of the layout's fractions
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Below(const engine::GameObject& o, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) {
        if (&t->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

struct Element {
    const engine::GameObject* object;
    Rect rect;
};

class LayoutTest : public PlayFixture, public ::testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        engine::Screen::SetSafeInsets(GetParam().insets);
        PublisherSdk::SdkBackend::Instance().Configure(
            PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json",
                                        {std::string("channel=") + GetParam().channel}));
        // Both videos offered, so the lose panel shows every button it has.
        for (const char* video : {"level_fail_mfzs", "dj_mfzs"}) {
            PublisherSdk::SdkBackend::Instance().ForceReady(video, true);
        }
    }

    // The widgets a press can reach now: an enabled button or event trigger on a shown object
    // that is the topmost target at its own centre (a panel's backdrop covers what is under it).
    std::vector<Element> Pressable() const {
        std::vector<Element> found;
        for (engine::Graphic* g : engine::GraphicsInDrawOrder(*world)) {
            engine::GameObject* target = engine::PointerTargetOf(*g);
            if (!target || target != &g->gameObject() ||
                (!target->GetComponent<engine::Button>() &&
                 !target->GetComponent<engine::EventTrigger>())) {
                continue;
            }
            const Rect r = target->GetComponent<engine::RectTransform>()->screenRect();
            const engine::Graphic* top = engine::RaycastGraphic(*world, r.center());
            if (top && engine::PointerTargetOf(*top) == target) {
                found.push_back({target, r});
            }
        }
        return found;
    }

    // The texts on screen with something written in them, but for a button's label inside it
    // and what a panel's backdrop, drawn over the whole screen, lies over.
    std::vector<Element> Texts() const {
        std::vector<Element> found;
        const std::vector<engine::Graphic*> drawn = engine::GraphicsInDrawOrder(*world);
        const Rect whole{0, 0, static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
        const auto backdrop = std::find_if(drawn.rbegin(), drawn.rend(), [&](engine::Graphic* g) {
            return Inside(whole, g->GetComponent<engine::RectTransform>()->screenRect());
        });
        const auto first = backdrop == drawn.rend() ? drawn.begin() : backdrop.base() - 1;
        for (auto it = first; it != drawn.end(); ++it) {
            engine::Graphic* g = *it;
            const auto* text = dynamic_cast<engine::Text*>(g);
            if (!text || text->text.empty() || text->color.a <= 0.0f) {
                continue;
            }
            const Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
            const engine::GameObject* button = engine::PointerTargetOf(*g);
            if (!button ||
                !Inside(r, button->GetComponent<engine::RectTransform>()->screenRect())) {
                found.push_back({&g->gameObject(), r});
            }
        }
        return found;
    }

    // Everything this screen must hold to, with the ads it shows.
    void Check(const std::string& screen, const std::vector<std::string>& ads) {
        SCOPED_TRACE(screen + " on " + GetParam().name);
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        const Rect whole{0, 0, w, h};
        const engine::ScreenInsets in = engine::Screen::safeInsets();
        const Rect safe{static_cast<float>(in.left), static_cast<float>(in.bottom),
                        w - static_cast<float>(in.left + in.right),
                        h - static_cast<float>(in.bottom + in.top)};
        const std::vector<Element> buttons = Pressable();
        const std::vector<Element> texts = Texts();
        ASSERT_FALSE(buttons.empty()) << "nothing to press";
        for (engine::Graphic* g : engine::GraphicsInDrawOrder(*world)) {
            const Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
            EXPECT_TRUE(Inside(r, whole)) << g->gameObject().Path() << " is cut: " << Text(r);
        }
        for (const Element& e : buttons) {
            EXPECT_TRUE(Inside(e.rect, safe))
                << e.object->Path() << " reaches into the insets: " << Text(e.rect);
        }
        for (const Element& e : texts) {
            EXPECT_TRUE(Inside(e.rect, safe))
                << e.object->Path() << " reaches into the insets: " << Text(e.rect);
        }
        std::vector<Element> all = buttons;
        all.insert(all.end(), texts.begin(), texts.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const Element& a = all[i];
                const Element& b = all[j];
                if (!Below(*a.object, *b.object) && !Below(*b.object, *a.object)) {
                    EXPECT_FALSE(Overlap(a.rect, b.rect))
                        << a.object->Path() << " " << Text(a.rect) << " overlaps "
                        << b.object->Path() << " " << Text(b.rect);
                }
            }
        }
        const float margin = kAdMargin * PublisherSdk::AdUnit();
        const std::vector<PublisherSdk::AdOnScreen> shown =
            PublisherSdk::AdsOnScreen(PublisherSdk::SdkBackend::Instance());
        for (const std::string& placement : ads) {
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                    [&](const auto& ad) { return ad.placement == placement; }))
                << "no \"" << placement << "\" on screen";
        }
        for (const PublisherSdk::AdOnScreen& ad : shown) {
            for (const Element& e : buttons) {
                EXPECT_FALSE(Overlap(ad.rect, e.rect, margin))
                    << "the ad \"" << ad.placement << "\" " << Text(ad.rect) << " lies within "
                    << margin << " px of " << e.object->Path() << " " << Text(e.rect);
            }
            for (const Element& e : texts) {
                EXPECT_FALSE(Overlap(ad.rect, e.rect))
                    << "the ad \"" << ad.placement << "\" " << Text(ad.rect) << " covers "
                    << e.object->Path() << " " << Text(e.rect);
            }
        }
    }

    void Until(float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) {
            world->Step();
        }
        ASSERT_TRUE(done()) << "not reached in " << seconds << " s";
    }
    void BackKey() {
        engine::InputSystem::Queue().Key(engine::Input::kBackKey);
        world->RunFrames(2);
    }
    // Ends the level through its manager, and waits out the interstitial and the panel's pop-in.
    void End(bool won, const char* panel) {
        GameManager* manager = GameManager::instance.get();
        ASSERT_NE(manager, nullptr);
        won ? manager->WinGame() : manager->LoseGame();
        Until(20.0f,
              [&] { return Shown(panel) && !PublisherSdk::SdkBackend::Instance().fullscreen(); });
        world->RunFrames(180);
    }
    bool ExitPanelShown() const {
        for (const char* path : {"ExitPanel", "ExitPanel(Clone)"}) {
            const engine::GameObject* o = world->FindByPath(path);
            if (o && o->activeInHierarchy()) {
                return true;
            }
        }
        return false;
    }
    void PressExitPanel(const char* button) {
        const std::string root = world->FindByPath("ExitPanel") ? "ExitPanel" : "ExitPanel(Clone)";
        ASSERT_TRUE(Press(root + "/Window/" + button));
    }

    // A button nearer an ad than this gets taps meant for it: 80 points of the 540 x 960
    // picture, 80 px in the default window, 58 CSS pixels on a 390-point-wide phone.
    static constexpr float kAdMargin = 80.0f;
};

TEST_P(LayoutTest, EveryScreenKeepsItsButtonsWholeApartAndClearOfTheAds) {
    // A first start: the guide over the main menu, then its video.
    engine::PlayerPrefs::SetString("last", "lv1");
    world->LoadNow(0);
    world->RunFrames(30);
    ASSERT_TRUE(Shown("Canvas/Guide"));
    Check("the guide", {"mini_video", "banner"});
    ASSERT_TRUE(Press("Canvas/Guide/BtnYes"));
    world->RunFrames(30);
    ASSERT_TRUE(Shown("Canvas/VideoScreen"));
    Check("the guide's video", {"banner"});
    ASSERT_TRUE(Press("Canvas/VideoScreen/BtnCloseVideo"));
    world->RunFrames(30);
    Check("the main menu", {"mini_video", "banner"});

    ASSERT_TRUE(Press("Canvas/MainMenu/BtnSettings"));
    world->RunFrames(30);
    Check("the settings", {"mini_video", "banner"});
    ASSERT_TRUE(Press("Canvas/SettingsPanel/BtnClose"));

    BackKey();
    ASSERT_TRUE(ExitPanelShown());
    Check("the exit panel over the menu", {"banner"});
    PressExitPanel("No");
    world->RunFrames(30);

    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    world->RunFrames(60);
    Check("level 1 in play, with its lesson", {"banner"});
    ASSERT_TRUE(Press("Canvas/GamePlayPanel/BtnPause"));
    Check("the pause panel", {"banner"});
    ASSERT_TRUE(Press("Canvas/PausePanel/BtnResume"));
    BackKey();
    ASSERT_TRUE(ExitPanelShown());
    Check("the exit panel in play", {"banner"});
    PressExitPanel("No");

    End(false, "Canvas/LosePanel");
    Check("the lose panel", {"load_msg"});
    ASSERT_TRUE(Press("Canvas/LosePanel/giveup"));
    world->RunFrames(2);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    End(true, "Canvas/WinPanel");
    Check("the win panel", {"load_msg"});
    // The phone turned with the panel up: the panel, its card and the banner follow.
    const Shape& shape = GetParam();
    engine::Screen::SetSize(shape.height, shape.width);
    engine::Screen::SetSafeInsets(
        {shape.insets.right, shape.insets.bottom, shape.insets.left, shape.insets.top});
    world->RunFrames(2);
    Check("the win panel, turned", {"load_msg"});
    engine::Screen::SetSize(shape.width, shape.height);
    engine::Screen::SetSafeInsets(shape.insets);
    world->RunFrames(2);

    ASSERT_TRUE(Press("Canvas/WinPanel/BtnNext"));
    world->RunFrames(2);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    world->RunFrames(60);
    Check("level 2 in play", {"banner"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
