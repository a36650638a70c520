// The UI types as scene files write them, and the errors a broken UI scene gets.
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/CoreTestWorld.h"

using testing_support::Scene;

namespace {

// Loads scenes from text and checks that fields arrive in the components, or that a broken field
// stops the load with a SceneError saying where it is. Good values are read back through the same
// members that game code uses, so clamping and defaults show as well. The world starts empty,
// which lets the last check prove that failed loads leave nothing behind.
class UiTypesTest : public ::testing::Test {
  protected:
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
};

// Wraps component entries in an object W under a canvas, hence the path 'Canvas/W' in messages.
// The argument is the inside of a JSON array: one or more objects separated by commas, without the
// brackets.
std::string Ui(const std::string& components) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
             {"name": "W", "components": [)" +
           components + "]}]}]}";
}

}  // namespace

TEST_F(UiTypesTest, EveryFieldReadsFromTheSceneFile) {
    world.LoadDocumentNow(Scene(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas", "fields": {
         "referenceResolution": [720, 1280], "matchWidthOrHeight": 1, "sortingOrder": 3}}],
       "children": [
        {"name": "Bar", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0],
             "pivot": [0, 0], "anchoredPosition": [5, 6], "sizeDelta": [-10, 40]}},
          {"type": "Image", "fields": {"color": "#ff000080", "raycastTarget": false,
             "sprite": "bar", "type": "Filled", "fillMethod": "Horizontal",
             "fillOrigin": "Right", "fillAmount": 1.5}}]},
        {"name": "Label", "components": [{"type": "RectTransform"},
          {"type": "Text", "fields": {"text": "关卡", "fontSize": 50, "alignment": "MiddleCenter",
             "color": [0, 1, 0]}}]},
        {"name": "Video", "components": [{"type": "RectTransform"}, {"type": "RawImage"},
          {"type": "EventTrigger"}]},
        {"name": "Go", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "fields": {"interactable": false, "targetGraphic": "Canvas/Bar",
             "pressedColor": [0.5, 0.5, 0.5]}}]}]}]})"),
                          "ui");
    auto& canvas = *world.FindByPath("Canvas")->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas.referenceResolution(), glm::vec2(720, 1280));
    EXPECT_EQ(canvas.matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(canvas.sortingOrder, 3);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);  // 1920 / 1280

    auto& bar = *world.FindByPath("Canvas/Bar")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(bar.anchoredPosition, glm::vec2(5, 6));
    // At scale 1.5 the 1080 pixel screen is 720 units wide. The bar is 720 - 10 = 710 by 40 units
    // at (5, 6), which times 1.5 gives 1065 by 60 at (7.5, 9).
    EXPECT_EQ(bar.screenRect(), (engine::Rect{7.5f, 9, 1065, 60}));
    auto& image = *world.FindByPath("Canvas/Bar")->GetComponent<engine::Image>();
    EXPECT_EQ(image.fillAmount(), 1.0f);  // clamped like a fill set in code
    EXPECT_EQ(image.type, engine::ImageType::Filled);
    EXPECT_EQ(image.fillOrigin, engine::FillOrigin::Right);
    EXPECT_EQ(image.sprite, "bar");
    EXPECT_FALSE(image.raycastTarget);
    // The last hex pair is the alpha: 80 is 128, so 128 / 255.
    EXPECT_EQ(image.color, (engine::Color{1, 0, 0, 128.0f / 255.0f}));

    auto& text = *world.FindByPath("Canvas/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(text.text, "关卡");
    EXPECT_EQ(text.fontSize, 50);
    EXPECT_EQ(text.alignment, engine::TextAnchor::MiddleCenter);
    // Three numbers leave the alpha at 1.
    EXPECT_EQ(text.color, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(world.FindByPath("Canvas/Video")->GetComponent<engine::RawImage>());
    EXPECT_TRUE(world.FindByPath("Canvas/Video")->GetComponent<engine::EventTrigger>());

    auto& go = *world.FindByPath("Canvas/Go")->GetComponent<engine::Button>();
    EXPECT_FALSE(go.interactable);
    // The scene gives an object path, and the reference resolves to the graphic on that object,
    // here Bar's image and not the one beside the button.
    EXPECT_EQ(go.targetGraphic.get(), &image);
    EXPECT_EQ(go.pressedColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UiTypesTest, BrokenUiFieldsNameTheObjectAndField) {
    struct Case {
        std::string components;
        const char* message;
    };
    // Each message is only a part of the full text, so the list of allowed values may break off
    // and the leading object name may be left out. In the last case the object exists but carries
    // no graphic, which is an error of its own.
    const Case cases[] = {
        {R"({"type": "Text", "fields": {"alignment": "Middle"}})",
         "object 'Canvas/W': component 'Text': field 'alignment': unknown value \"Middle\" "
         "(expected one of UpperLeft, UpperCenter"},
        {R"({"type": "Image", "fields": {"type": 1}})",
         "component 'Image': field 'type': expected text, found number"},
        {R"({"type": "Image", "fields": {"fillOrigin": "Top"}})",
         "field 'fillOrigin': unknown value \"Top\" (expected one of Left, Right)"},
        {R"({"type": "RectTransform", "fields": {"pivot": [0.5]}})",
         "field 'pivot': expected 2 numbers"},
        {R"({"type": "Button", "fields": {"targetGraphic": "Canvas"}})",
         "field 'targetGraphic': object 'Canvas' has no component of the referenced type"},
    };
    for (const Case& c : cases) {
        try {
            world.LoadDocumentNow(Scene(Ui(c.components)), "ui.json");
            // Marks the test as failed without ending it, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.components;
        } catch (const engine::SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    try {
        world.LoadDocumentNow(Scene(R"({"objects": [{"name": "Canvas", "components": [
            {"type": "Canvas", "fields": {"referenceResolution": [0, 1920]}}]}]})"),
                              "ui.json");
        ADD_FAILURE() << "a zero reference resolution loaded";
    } catch (const engine::SceneError& e) {
        // The reason given for the refused value follows the object, component and field, so the
        // scene's author can find the spot.
        EXPECT_NE(std::string(e.what()).find("object 'Canvas': component 'Canvas': field "
                                             "'referenceResolution': a canvas reference "
                                             "resolution must be positive, not 0 x 1920"),
                  std::string::npos)
            << e.what();
    }
    // The canvas in these scenes is valid up to the broken field, yet no object of a failed load
    // stays in the world.
    EXPECT_EQ(world.objectCount(), 0u);
}
