#pragma once
// BindVivoComp: the feedback e-mail text, which only one store shows. On every activation the
// object stays visible exactly on that channel. Before its first frame, an object whose name
// contains "vivofeedback" writes "反馈邮箱:" + email into the Text of its first child and then
// hides itself; a later activation on that channel shows it with the text kept.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class BindVivoComp : public engine::Component {
  public:
    // The studio's feedback address; a scene may give another.
    static constexpr const char* kFeedbackEmail = "feedback@holegame-studio.com";

    std::string email = kFeedbackEmail;

    void OnEnable() override;
    void Start() override;
    void CheckFeedBackText();
};

void RegisterBindVivoComp(engine::TypeRegistry& registry);
