// GameManager's ad-driven actions: the revive after a loss ("level_fail_mfzs" video), the level
// skip from the lose panel ("dj_mfzs" video) and the main menu's floating "mini_video" card;
// the level flow itself is in GameManager.cpp. Every ad goes through LevelAds.
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/graphics/Animator.h"
#include "engine/ui/Button.h"
#include "game/ads/DelayShowBtn.h"
#include "game/gameplay/DefencePlayer.h"
#include "game/level/GameManager.h"
#include "game/level/LevelAds.h"
#include "game/level/MiniVideoRect.h"

using engine::Log;
using engine::ToText;

// ---------------------------------------------------------------- at level start

void GameManager::CheckAdIsAeady() {
    level_fail_mfzsIsAdReady = LevelAds::ReviveVideoReady();
    if (Require(*this, "CheckAdIsAeady", ContinueButton)) {
        ContinueButton->SetActive(level_fail_mfzsIsAdReady);
    }
}

// ---------------------------------------------------------------- the skip

void GameManager::SetSkipBtnState() {
    if (!Require(*this, "SetSkipBtnState", LosePanel) || !LosePanel->activeSelf()) {
        return;
    }
    Log::Info("LosePanel.activeSelf");
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* panel = canvas ? canvas->transform().Find("LosePanel") : nullptr;
    engine::Transform* skip = panel ? panel->Find("BtnSkipLev") : nullptr;
    if (!RequireFound(skip, *this, "SetSkipBtnState", "Canvas/LosePanel/BtnSkipLev")) {
        return;
    }
    const bool ready = LevelAds::SkipVideoReady();
    Log::Info("BtnSkipLevIsReady" + ToText(ready));
    if (!ready) {
        skip->gameObject().SetActive(false);
        return;
    }
    skip->gameObject().SetActive(true);
    engine::Button* button = skip->gameObject().GetComponent<engine::Button>();
    if (!RequireFound(button, *this, "SetSkipBtnState", "BtnSkipLev's Button")) {
        return;
    }
    const engine::Delegate<void()> listener(this, &GameManager::SkipBtn);
    button->onClick.RemoveListener(listener);
    button->onClick.AddListener(listener);
}

void GameManager::SkipBtn() {
    Log::Info("SkipBtn");
    engine::Time::SetTimeScale(0.0f);
    ShowGiveUpNow();
    LevelAds::OpenSkipVideo(qor::MyAD::VideoListener(this, &GameManager::OnSkipVideo));
}

// "giveup" pops in on the game clock (DelayShowBtn), which stands still from the skip until a
// paid-out video loads the next level. A video closed early, failed, refused or never answered
// pays out nothing and leaves the clock at 0, so a "giveup" still waiting would never come and
// the lose panel would have no way out: it is shown now instead.
void GameManager::ShowGiveUpNow() {
    engine::Transform* giveup = LosePanel ? LosePanel->transform().Find("giveup") : nullptr;
    if (auto* delayed = giveup ? giveup->gameObject().GetComponent<qor::DelayShowBtn>() : nullptr) {
        delayed->ShowObj();
    }
}

void GameManager::OnSkipVideo(bool result) {
    Log::Info("dj_mfzs" + ToText(result));
    if (result) {
        NextLevelButton();
    }
}

// ---------------------------------------------------------------- the revive

void GameManager::Continue() {
    LevelAds::OpenReviveVideo(qor::MyAD::VideoListener(this, &GameManager::OnReviveVideo));
}

void GameManager::OnReviveVideo(bool result) {
    Log::Info("level_fail_mfzs" + ToText(result));
    if (result) {
        Revive(true);
    } else {
        LoseGame();
    }
}

void GameManager::Revive(bool completed) {
    if (!completed) {
        return;
    }
    if (!Require(*this, "Revive", GamePlayPanel, LosePanel)) {
        return;
    }
    GamePlayPanel->SetActive(true);
    LosePanel->SetActive(false);
    SetActorsControl(true, "Revive");
    engine::Time::SetTimeScale(1.0f);
    // The animation may sit on the ball's drawn body, so that it never resizes the ball's
    // trigger.
    auto* animator =
        DefencePlayer ? DefencePlayer->GetComponentInChildren<engine::Animator>() : nullptr;
    if (RequireFound(animator, *this, "Revive", "DefencePlayer's Animator (on it or a child)")) {
        animator->SetTrigger("secondChance");
    }
    if (auto* ball = DefencePlayer ? DefencePlayer->GetComponent<::DefencePlayer>() : nullptr) {
        ball->SecondChance();
    }
}

// ---------------------------------------------------------------- the floating card

void GameManager::ShowPush(const std::any& _data) {
    Log::Info("showpush");
    if (!std::any_cast<bool>(_data)) {
        return;
    }
    const MiniVideoRect rect = MiniVideoRectFor(engine::Screen::width(), engine::Screen::height());
    Log::Info("mWidth" + ToText(rect.width) + "mHeight" + ToText(rect.height));
    Log::Error("openAdmini_video");
    LevelAds::OpenMiniVideo(rect);
}
