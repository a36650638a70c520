#pragma once
// qor::UIMainTest: a small panel for trying the pointer-event relay. Before its first frame it
// takes the button of its child "Button" and the image of its child "Image" and relays the
// button's press and the image's click to OnButtonClick, which logs "DoSomeThings" for the
// button only (the image's click reaches the handler and does nothing). A missing child or
// widget is logged and leaves that part unbound.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class UIMainTest : public engine::Component {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;

    void Start() override;
    void OnButtonClick(engine::GameObject* object);

  private:
    template <class W>
    W* ChildWidget(const char* child);
};

void RegisterUIMainTest(engine::TypeRegistry& registry);

}  // namespace qor
