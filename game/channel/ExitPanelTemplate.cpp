#include "game/channel/ExitPanelTemplate.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/channel/ChannelSession.h"
#include "game/channel/ExitPanelUI.h"
#include "game/channel/QorExitPanelUI.h"
#include "sdk/PublisherSdk.h"

namespace {

// Process state: the panel made last, while it lives.
struct LastPanel {
    engine::Ref<engine::GameObject> panel;
};

engine::Ref<engine::GameObject>& LastMade() {
    return engine::ProcessState::Get<LastPanel>().panel;
}

// The claim flag of the component that answers to `handler`, or nullptr without one.
bool* ClaimOf(engine::GameObject& panel, ExitPanelHandler handler) {
    if (handler == ExitPanelHandler::Manager) {
        auto* ui = panel.GetComponent<qor::ExitPanelUI>();
        return ui ? &ui->claimed : nullptr;
    }
    auto* ui = panel.GetComponent<ExitPanelUI>();
    return ui ? &ui->claimed : nullptr;
}

}  // namespace

bool& HoleExitPanelShown() {
    return engine::ProcessState::Get<qor::ChannelSession>().holeExitPanelShown;
}

engine::GameObject* InstantiateExitPanel() {
    const engine::Prefab prefab = engine::Resources::Load(kExitPanelTemplate);
    if (!prefab) {
        return nullptr;  // Resources::Load has said which name it lacks
    }
    try {
        engine::GameObject& panel = engine::Instantiate(prefab);
        LastMade() = panel;
        return &panel;
    } catch (const engine::SceneError& e) {
        engine::Log::Error(std::string("the exit panel could not be made: ") + e.what());
        return nullptr;
    }
}

bool ShowExitPanel(ExitPanelHandler handler, engine::GameObject* (*spawn)()) {
    engine::GameObject* panel =
        LastMade() && LastMade()->activeInHierarchy() ? LastMade().get() : spawn();
    bool* claim = panel ? ClaimOf(*panel, handler) : nullptr;
    if (!claim) {
        return false;
    }
    *claim = true;
    return true;
}

void CloseExitPanel(engine::GameObject& panel, bool leave) {
    engine::Time::SetTimeScale(1.0f);
    engine::Destroy(panel);
    // Only the phone leaves: elsewhere "退出" closes the panel as "No" does (the desktop player
    // ends the game with the window's own close button).
    if (leave && engine::Application::platform() == engine::Platform::Android) {
        PublisherSdk::SdkTools::exitApplication();
    }
}
