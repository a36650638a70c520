#include "game/level/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Animator.h"
#include "engine/ui/Button.h"
#include "game/ads/DelayShowBtn.h"
#include "game/ads/MyAD.h"
#include "game/analytics/TJ_Excute.h"
#include "game/framework/DataMgr_qor.h"
#include "game/framework/EventManager.h"
#include "game/gameplay/DefencePlayer.h"
#include "game/gameplay/PlayerMovment.h"
#include "game/level/LevelSession.h"
#include "game/level/MiniVideoRect.h"
#include "game/level/PlayerPrefsManager.h"
#include "game/level/SceneLoadManager.h"
#include "game/level/UnsavedProgressNotice.h"
#include "sdk/MediationAds.h"
#include "sdk/PublisherSdk.h"

using engine::Log;
using engine::ToText;
using PublisherSdk::SdkAds;

engine::Ref<GameManager>& GameManager::instance =
    engine::ProcessState::Get<LevelSession>().gameManager;
bool& GameManager::level_fail_mfzsIsAdReady =
    engine::ProcessState::Get<LevelSession>().level_fail_mfzsIsAdReady;

namespace {

constexpr int kLastLevelIndex = 59;  // the sixtieth level; after it the game starts again

engine::Button* ButtonOn(engine::GameObject& object) {
    return object.GetComponent<engine::Button>();
}
}  // namespace

std::string GameManager::AnalyticsLevelName() {
    return "Level" + ToText(engine::SceneManager::GetActiveScene().buildIndex);
}

void GameManager::Awake() {
    if (engine::GameObject* noAds = engine::GameObject::Find("NoAdds")) {
        noAds->SetActive(false);
    }
    if (!instance) {
        instance = this;
        BecomeCurrent(*this);
    } else if (instance.get() != this) {
        engine::Destroy(*this);
    }
    lastLevel = PlayerPrefsManager::GetString("last", "lv1");
    if (engine::SceneManager::GetActiveScene().name != lastLevel) {
        FadeToScene(lastLevel);
    }
    if (!Require(*this, "Awake", ProgressBar, ProgressBarLose, DefencePlayer, FinishBar)) {
        return;
    }
    ProgressBar->Initialize(DefencePlayer->transform().position().x,
                            FinishBar->transform().position().x);
    ProgressBarLose->Initialize(0.0f, ProgressBar->MyMaxValue());
    if (!Require(*this, "Awake", CurrentLv, NextLv, CurrentLvLose, PassedLv)) {
        return;
    }
    const int b = engine::SceneManager::GetActiveScene().buildIndex;
    CurrentLv->text = ToText(b + 1);
    NextLv->text = ToText(b + 2);
    CurrentLvLose->text = "关卡\n" + CurrentLv->text;
    PassedLv->text = "关卡 " + CurrentLv->text + "\n 顺利通过";
    MediationAds::showBanner(BannerPosition::Bottom, BannerType::Banner);
}

void GameManager::OnEnable() {
    Log::Info("GameManagerOnEnable");
    const ListenerSet::Listener listener(this, &GameManager::ShowPush);
    EventManager& bus = EventManager::GetInstance();
    bus.RemoveEventListener("ShowPush", listener);
    bus.AddEventListener("ShowPush", listener);
    ShowPush(true);
    qor::DataMgr_qor::gameState = qor::GameState::Ready;
    CheckAdIsAeady();
    qor::TJ_Excute::TJ_app_home_show();
}

void GameManager::Start() {
    if (PublisherSdk::SdkPromo::hasIconPushItem()) {
        SdkAds::closeAd("banner");
    } else {
        SdkAds::openAd("banner");
    }
    CheckAdIsAeady();
    PublisherSdk::SdkTools::enableKeys();
    UnsavedProgressNotice::TellOnce();
    engine::GameObject* winBar = engine::GameObject::Find("WinBar");
    if (!RequireFound(winBar, *this, "Start", "WinBar (object found by name)")) {
        return;
    }
    glm::vec3 position = winBar->transform().position();
    position.x += 8.0f;
    winBar->transform().SetPosition(position);
}

void GameManager::Update() {
    if (!missingInUpdate_.Require(*this, "Update", ProgressBar, DefencePlayer)) {
        return;
    }
    ProgressBar->MyCurrentValue(DefencePlayer->transform().position().x);
}

void GameManager::FadeToScene(const std::string& sceneName) {
    // Scenes listed after the levels (the sandbox) are reached from the command line only.
    const int index = engine::World::Current().BuildIndexOf(sceneName);
    if (index < 0 || index > kLastLevelIndex) {
        Log::Notice(engine::LogLevel::Error,
                    "GameManager.FadeToScene: the remembered level \"last\" = '" + sceneName +
                        "' names no level scene; it is left as it is and '" +
                        engine::SceneManager::GetActiveScene().name + "' plays on");
        return;
    }
    SceneLoadManager::LoadScene(sceneName);
}

void GameManager::SetActorsControl(bool allow, const char* operation) {
    if (!Require(*this, operation, Player, DefencePlayer)) {
        return;
    }
    auto* hole = Player->GetComponent<PlayerMovment>();
    auto* ball = DefencePlayer->GetComponent<::DefencePlayer>();
    if (!RequireFound(hole, *this, operation, "Player's PlayerMovment") ||
        !RequireFound(ball, *this, operation, "DefencePlayer's DefencePlayer")) {
        return;
    }
    hole->allowControl = allow;
    ball->allowControl = allow;
}

void GameManager::LoseGame() {
    Log::Info("LoseGame");
    PublisherSdk::SdkStats::failLevel(AnalyticsLevelName(), "0");
    MediationAds::showInterstitial();
    if (!Require(*this, "LoseGame", Sounds)) {
        return;
    }
    Sounds->PlaySound("death");
    if (!Require(*this, "LoseGame", NextLvLose, NextLv, CurrentLvLoseBar, CurrentLv)) {
        return;
    }
    NextLvLose->text = NextLv->text;
    CurrentLvLoseBar->text = CurrentLv->text;
    if (!Require(*this, "LoseGame", GamePlayPanel, LosePanel)) {
        return;
    }
    GamePlayPanel->SetActive(false);
    LosePanel->SetActive(true);
    engine::Transform* giveup = LosePanel->transform().Find("giveup");
    engine::Button* giveupButton = giveup ? ButtonOn(giveup->gameObject()) : nullptr;
    if (!RequireFound(giveupButton, *this, "LoseGame", "LosePanel/giveup (a Button)")) {
        return;
    }
    giveupButton->onClick.RemoveAllListeners();
    giveupButton->onClick.AddListener(engine::Delegate<void()>(this, &GameManager::Restart));
    SetSkipBtnState();
    if (!Require(*this, "LoseGame", ProgressBarLose, ProgressBar)) {
        return;
    }
    ProgressBarLose->MyCurrentValue(ProgressBar->currentValue);
    SetActorsControl(false, "LoseGame");
}

void GameManager::WinGame() {
    SdkAds::openAd("level_win");
    MediationAds::showInterstitial();
    SetActorsControl(false, "WinGame");
    if (!Require(*this, "WinGame", ParticlesOne, ParticlesTwo)) {
        return;
    }
    ParticlesOne->Play();
    ParticlesTwo->Play();
    if (!Require(*this, "WinGame", GamePlayPanel, WinPanel)) {
        return;
    }
    GamePlayPanel->SetActive(false);
    WinPanel->SetActive(true);
}

void GameManager::PlayButton() {
    qor::DataMgr_qor::gameState = qor::GameState::Playing;
    qor::MyAD::CloseAd("mini_video");
    if (!Require(*this, "PlayButton", MainMenu, GamePlayPanel)) {
        return;
    }
    MainMenu->SetActive(false);
    GamePlayPanel->SetActive(true);
    SdkAds::openAd("banner");
}

void GameManager::PauseButton() {
    if (!Require(*this, "PauseButton", PausePanel)) {
        return;
    }
    PausePanel->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
}

void GameManager::BackPauseButton() {
    engine::Time::SetTimeScale(1.0f);
    if (!Require(*this, "BackPauseButton", PausePanel)) {
        return;
    }
    PausePanel->SetActive(false);
}

void GameManager::Restart() {
    SdkAds::openAd("banner");
    engine::Time::SetTimeScale(1.0f);
    SceneLoadManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void GameManager::NextLevelButton() {
    const int b = engine::SceneManager::GetActiveScene().buildIndex;
    engine::Time::SetTimeScale(1.0f);
    SdkAds::openAd("banner");
    PublisherSdk::SdkStats::finishLevel("Level" + ToText(b), "0");
    PlayerPrefsManager::SetString("last", "lv" + ToText(b + 2));
    if (b == kLastLevelIndex) {
        PlayerPrefsManager::SetString("last", "lv" + ToText(1));
        SceneLoadManager::LoadScene(0);
    } else {
        SceneLoadManager::LoadScene(b + 1);
    }
}

void GameManager::OpenSettingPanel() {
    if (!Require(*this, "OpenSettingPanel", SettingsPanel)) {
        return;
    }
    SettingsPanel->SetActive(true);
    engine::GameObject* privacy = engine::GameObject::Find("Btn_privacy");
    engine::Button* button = privacy ? ButtonOn(*privacy) : nullptr;
    if (!RequireFound(button, *this, "OpenSettingPanel", "Btn_privacy (a Button found by name)")) {
        return;
    }
    const engine::Delegate<void()> listener(this, &GameManager::BtnPrivacy);
    button->onClick.RemoveListener(listener);
    button->onClick.AddListener(listener);
}

void GameManager::CloseSettingPanel() {
    if (Require(*this, "CloseSettingPanel", SettingsPanel)) {
        SettingsPanel->SetActive(false);
    }
}

void GameManager::BtnPrivacy() {
    Log::Info("BtnPrivacy");
    PublisherSdk::SdkCore::openPrivacyPolicy();
}

void GameManager::CheckAdIsAeady() {
    level_fail_mfzsIsAdReady = SdkAds::isAdReady("level_fail_mfzs");
    if (Require(*this, "CheckAdIsAeady", ContinueButton)) {
        ContinueButton->SetActive(level_fail_mfzsIsAdReady);
    }
}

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
    const bool ready = SdkAds::isAdReady("dj_mfzs");
    Log::Info("BtnSkipLevIsReady" + ToText(ready));
    if (!ready) {
        skip->gameObject().SetActive(false);
        return;
    }
    skip->gameObject().SetActive(true);
    engine::Button* button = ButtonOn(skip->gameObject());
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
    qor::MyAD::OpenVideo("dj_mfzs", qor::MyAD::VideoListener(this, &GameManager::OnSkipVideo));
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

void GameManager::Continue() {
    qor::MyAD::OpenVideo("level_fail_mfzs",
                         qor::MyAD::VideoListener(this, &GameManager::OnReviveVideo));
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

void GameManager::ShowPush(const std::any& _data) {
    Log::Info("showpush");
    if (!std::any_cast<bool>(_data)) {
        return;
    }
    const MiniVideoRect rect = MiniVideoRectFor(engine::Screen::width(), engine::Screen::height());
    Log::Info("mWidth" + ToText(rect.width) + "mHeight" + ToText(rect.height));
    Log::Error("openAdmini_video");
    SdkAds::openNativeAdAt("mini_video", rect.width, rect.height, rect.x, rect.y);
}
