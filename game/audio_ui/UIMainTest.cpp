/*
 * Connects two child widgets to one handler, which tells them apart by the object it receives.
 * Start looks both up and binds each one it finds, the button on press and the image on click, so
 * one missing child does not stop the other from working.
 */
#include "game/audio_ui/UIMainTest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio_ui/EventTriggerListener.h"

namespace qor {

// A missing child and a child without the widget both end in null with the same error line, so
// Start needs one check per widget.
template <class W>
W* UIMainTest::ChildWidget(const char* child) {
    engine::Transform* found = transform().Find(child);
    W* widget = found ? found->gameObject().GetComponent<W>() : nullptr;
    if (!widget) {
        engine::Log::Error(Describe() + ": needs a child \"" + child + "\" with its widget");
    }
    return widget;
}

void UIMainTest::Start() {
    button = ChildWidget<engine::Button>("Button");
    image = ChildWidget<engine::Image>("Image");
    if (button) {
        EventTriggerListener::Get(button->gameObject()).onDown =
            engine::EventTrigger::Slot(this, &UIMainTest::OnButtonClick);
    }
    if (image) {
        EventTriggerListener::Get(image->gameObject()).onClick =
            engine::EventTrigger::Slot(this, &UIMainTest::OnButtonClick);
    }
}

void UIMainTest::OnButtonClick(engine::GameObject* object) {
    if (button && object == &button->gameObject()) {
        engine::Log::Info("DoSomeThings");
    }
}

void RegisterUIMainTest(engine::TypeRegistry& registry) {
    registry.Register<UIMainTest>("UIMainTest").Method("OnButtonClick", &UIMainTest::OnButtonClick);
}

}  // namespace qor
