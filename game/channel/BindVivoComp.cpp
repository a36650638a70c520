/*
 * Shows its object on one store channel only, and fills in and then hides the feedback label.
 * OnEnable decides visibility at each activation; Start leads to the one-time text step.
 */
#include "game/channel/BindVivoComp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/channel/Channel.h"
#include "game/channel/ObjectNameMatch.h"

void BindVivoComp::OnEnable() {
    gameObject().SetActive(qor::Channel::GetChannel() == Enum_Channel::Vivo);
}

void BindVivoComp::Start() {
    CheckFeedBackText();
}

void BindVivoComp::CheckFeedBackText() {
    if (!MatchObjectName(gameObject(), "vivofeedback")) {
        return;
    }
    // The empty check must come before front(), which is undefined on an empty container; an
    // object without children takes the error path instead.
    const auto& children = transform().children();
    engine::Text* text =
        children.empty() ? nullptr : children.front()->gameObject().GetComponent<engine::Text>();
    if (text) {
        text->text = "反馈邮箱:" + email;
    } else {
        engine::Log::Error(Describe() + ": the feedback text needs a Text on its first child");
    }
    // Runs after the error too, so a matching object is hidden whether or not its text was
    // written.
    gameObject().SetActive(false);
}

void RegisterBindVivoComp(engine::TypeRegistry& registry) {
    registry.Register<BindVivoComp>("BindVivoComp")
        .Field("email", &BindVivoComp::email)
        .Method("CheckFeedBackText", &BindVivoComp::CheckFeedBackText);
}
