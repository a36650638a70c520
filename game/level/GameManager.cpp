// GameManager: the level flow, in the order a level lives it: creation, activation, the first
// frame, every frame, the outcome (lost or won), the player's buttons. The ad-driven actions
// (revive, skip, the floating card) are in GameManagerAdActions.cpp; every ad goes through
// LevelAds.
#include "game/level/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/analytics/TJ_Excute.h"
#include "game/framework/DataMgr_qor.h"
#include "game/framework/EventManager.h"
#include "game/gameplay/DefencePlayer.h"
#include "game/gameplay/PlayerMovment.h"
#include "game/level/LevelAds.h"
#include "game/level/LevelSession.h"
#include "game/level/PlayerPrefsManager.h"
#include "game/level/SceneLoadManager.h"
#include "game/level/UnsavedProgressNotice.h"
#include "sdk/PublisherSdk.h"

using engine::Log;
using engine::ToText;

engine::Ref<GameManager>& GameManager::instance =
    engine::ProcessState::Get<LevelSession>().gameManager;
bool& GameManager::level_fail_mfzsIsAdReady =
    engine::ProcessState::Get<LevelSession>().level_fail_mfzsIsAdReady;

namespace {
constexpr int kLastLevelIndex = 59;  // the sixtieth level; after it the game starts again
}  // namespace

// ---------------------------------------------------------------- a level's life

std::string GameManager::AnalyticsLevelName() {
    // The build index counts from 0 while the labels count from 1: scene "lv1", shown as level 1,
    // is reported as "Level0".
    return "Level" + ToText(engine::SceneManager::GetActiveScene().buildIndex);
}

void GameManager::Awake() {
    // Optional, unlike the references below: a scene without "NoAdds" goes on without an error.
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
    // Awake carries on after this call, so when FadeToScene refuses a damaged name the loaded
    // level still gets its bars, labels and banner.
    if (engine::SceneManager::GetActiveScene().name != lastLevel) {
        FadeToScene(lastLevel);
    }
    if (!Require(*this, "Awake", ProgressBar, ProgressBarLose, DefencePlayer, FinishBar)) {
        return;
    }
    // The bar works in world x: it is set up with the ball's x at creation and the finish bar's x,
    // and Update then feeds it the ball's current x.
    ProgressBar->Initialize(DefencePlayer->transform().position().x,
                            FinishBar->transform().position().x);
    // Takes its maximum from ProgressBar, so it must come after the line above. Its value stays at
    // the start until LoseGame copies the progress in.
    ProgressBarLose->Initialize(0.0f, ProgressBar->MyMaxValue());
    if (!Require(*this, "Awake", CurrentLv, NextLv, CurrentLvLose, PassedLv)) {
        return;
    }
    const int b = engine::SceneManager::GetActiveScene().buildIndex;
    // Build index 4 shows 5 as the current level and 6 as the next. This label is filled first
    // because the lose and win texts below are built from it.
    CurrentLv->text = ToText(b + 1);
    NextLv->text = ToText(b + 2);
    CurrentLvLose->text = "关卡\n" + CurrentLv->text;
    PassedLv->text = "关卡 " + CurrentLv->text + "\n 顺利通过";
    LevelAds::ShowBottomBanner();
}

void GameManager::OnEnable() {
    Log::Info("GameManagerOnEnable");
    const ListenerSet::Listener listener(this, &GameManager::ShowPush);
    EventManager& bus = EventManager::GetInstance();
    bus.RemoveEventListener("ShowPush", listener);
    bus.AddEventListener("ShowPush", listener);
    // Called directly rather than dispatched, so only this manager opens the card. The argument
    // must stay a bool: an int 1 would make the any_cast in ShowPush throw.
    ShowPush(true);
    qor::DataMgr_qor::gameState = qor::GameState::Ready;
    CheckAdIsAeady();
    qor::TJ_Excute::TJ_app_home_show();
}

void GameManager::Start() {
    LevelAds::ShowBannerUnlessIconPromoted();
    // Asked again after OnEnable, so a revive video that became ready in between still gets its
    // button.
    CheckAdIsAeady();
    LevelAds::LetAdsSeeTheBackKey();
    UnsavedProgressNotice::TellOnce();
    engine::GameObject* winBar = engine::GameObject::Find("WinBar");
    if (!RequireFound(winBar, *this, "Start", "WinBar (object found by name)")) {
        return;
    }
    glm::vec3 position = winBar->transform().position();
    // Awake has already read the finish position, so this shift of 8 units along x leaves the
    // maximum given to ProgressBar unchanged.
    position.x += 8.0f;
    winBar->transform().SetPosition(position);
}

void GameManager::Update() {
    if (!missingInUpdate_.Require(*this, "Update", ProgressBar, DefencePlayer)) {
        return;
    }
    // LoseGame copies this value to the lose panel's bar, which therefore shows how far the ball
    // had come at the last update.
    ProgressBar->MyCurrentValue(DefencePlayer->transform().position().x);
}

// ---------------------------------------------------------------- resuming the remembered level

void GameManager::FadeToScene(const std::string& sceneName) {
    // Scenes listed after the levels (the sandbox) are reached from the command line only.
    const int index = engine::World::Current().BuildIndexOf(sceneName);
    // An unknown name gives a negative index. "lv60" has index 59 and passes; a scene listed after
    // it is refused although it exists.
    if (index < 0 || index > kLastLevelIndex) {
        Log::Notice(engine::LogLevel::Error,
                    "GameManager.FadeToScene: the remembered level \"last\" = '" + sceneName +
                        "' names no level scene; it is left as it is and '" +
                        engine::SceneManager::GetActiveScene().name + "' plays on");
        // The start is reported in any case, as for any load by name.
        SceneLoadManager::ReportStart(sceneName);
        return;
    }
    SceneLoadManager::LoadScene(sceneName);
}

// ---------------------------------------------------------------- the outcome

void GameManager::SetActorsControl(bool allow, const char* operation) {
    if (!Require(*this, operation, Player, DefencePlayer)) {
        return;
    }
    // Both components are looked up before either flag changes, so a missing one leaves hole and
    // ball as they were, never one frozen and the other free.
    auto* hole = Player->GetComponent<PlayerMovment>();
    // The leading :: is needed because the member DefencePlayer hides the class of the same name
    // here.
    auto* ball = DefencePlayer->GetComponent<::DefencePlayer>();
    if (!RequireFound(hole, *this, operation, "Player's PlayerMovment") ||
        !RequireFound(ball, *this, operation, "DefencePlayer's DefencePlayer")) {
        return;
    }
    hole->allowControl = allow;
    ball->allowControl = allow;
}

// Runs when the ball reports a loss and again when a revive video ends without a reward
// (OnReviveVideo), so its steps can happen twice in one level.
void GameManager::LoseGame() {
    Log::Info("LoseGame");
    // Sent before the first reference check, so a missing scene object can't keep the loss from
    // being reported.
    PublisherSdk::SdkStats::failLevel(AnalyticsLevelName(), "0");
    LevelAds::ShowEndOfLevelInterstitial();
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
    engine::Button* giveupButton =
        giveup ? giveup->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!RequireFound(giveupButton, *this, "LoseGame", "LosePanel/giveup (a Button)")) {
        return;
    }
    // Clearing first keeps a repeated LoseGame from adding a second Restart to the same click.
    giveupButton->onClick.RemoveAllListeners();
    giveupButton->onClick.AddListener(engine::Delegate<void()>(this, &GameManager::Restart));
    // Must follow the activation of LosePanel: SetSkipBtnState returns at once while the panel is
    // inactive.
    SetSkipBtnState();
    if (!Require(*this, "LoseGame", ProgressBarLose, ProgressBar)) {
        return;
    }
    ProgressBarLose->MyCurrentValue(ProgressBar->currentValue);
    SetActorsControl(false, "LoseGame");
}

void GameManager::WinGame() {
    LevelAds::OpenWinInterstitial();
    LevelAds::ShowEndOfLevelInterstitial();
    // Done before the checks below, so missing particles or panels don't leave the actors under
    // control after the win.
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
    // Progress is saved in NextLevelButton, not here: until that button is pressed "last" isn't
    // advanced.
    WinPanel->SetActive(true);
}

// ---------------------------------------------------------------- the player's buttons

void GameManager::PlayButton() {
    // Ends the Ready state set in OnEnable, and comes before the check so that it holds even if a
    // panel is missing.
    qor::DataMgr_qor::gameState = qor::GameState::Playing;
    LevelAds::CloseMiniVideo();
    if (!Require(*this, "PlayButton", MainMenu, GamePlayPanel)) {
        return;
    }
    MainMenu->SetActive(false);
    GamePlayPanel->SetActive(true);
    LevelAds::OpenBanner();
}

void GameManager::PauseButton() {
    // Checked before the clock stops: without a panel there would be no way to resume a frozen
    // game. BackPauseButton goes the other way round and restarts the clock before its check.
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
    LevelAds::OpenBanner();
    // "giveup" can lead here after a skip video that paid nothing, with the clock still at 0.
    engine::Time::SetTimeScale(1.0f);
    SceneLoadManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

// Also called by OnSkipVideo after a rewarded video, so a skipped level is reported as finished
// and saved like a won one.
void GameManager::NextLevelButton() {
    const int b = engine::SceneManager::GetActiveScene().buildIndex;
    engine::Time::SetTimeScale(1.0f);
    LevelAds::OpenBanner();
    PublisherSdk::SdkStats::finishLevel("Level" + ToText(b), "0");
    // The scene at index b is "lv" + (b + 1), so the next one is b + 2: from index 4 ("lv5") this
    // stores "lv6" and index 5 is loaded below.
    PlayerPrefsManager::SetString("last", "lv" + ToText(b + 2));
    // From index 59 the "lv61" just written names no level, so it is replaced by "lv1" before the
    // flush.
    if (b == kLastLevelIndex) {
        PlayerPrefsManager::SetString("last", "lv" + ToText(1));
    }
    // The level reached is the progress that matters: flushed into the store file itself, so a
    // write-ahead log damaged later cannot take it back.
    engine::PlayerPrefs::Save();
    // The scene loaded must be the one stored in "last"; otherwise the next manager's Awake would
    // see a mismatch and load again.
    SceneLoadManager::LoadScene(b == kLastLevelIndex ? 0 : b + 1);
}

void GameManager::OpenSettingPanel() {
    if (!Require(*this, "OpenSettingPanel", SettingsPanel)) {
        return;
    }
    SettingsPanel->SetActive(true);
    engine::GameObject* privacy = engine::GameObject::Find("Btn_privacy");
    engine::Button* button = privacy ? privacy->GetComponent<engine::Button>() : nullptr;
    if (!RequireFound(button, *this, "OpenSettingPanel", "Btn_privacy (a Button found by name)")) {
        return;
    }
    const engine::Delegate<void()> listener(this, &GameManager::BtnPrivacy);
    // Removes only this listener, so reopening the panel doesn't stack BtnPrivacy calls and other
    // listeners on the button stay.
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
