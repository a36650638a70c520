#pragma once
// GameManager: the level manager. One per level scene; it runs that level from its load to the
// next load: resumes the remembered level, fills the level labels and bars, shows the main menu,
// starts and pauses play, turns the ball's outcome into the win or lose panel with their ads and
// analytics, and reloads the level or goes on to the next one. It also carries the ad-driven
// actions: the revive ("level_fail_mfzs" video), the level skip ("dj_mfzs" video) and the
// floating "mini_video" ad of the main menu (GameManagerAdActions.cpp). Every ad it shows, asks
// about or closes goes through LevelAds.
//
// Lifetime and statics:
// - `instance` is a handle to the registered live manager, which is also the actors' LevelHost;
//   it reads empty once that manager is destroyed with its scene, and the next scene's manager
//   registers itself. A second manager in the same scene schedules its own destruction on
//   creation (and so gets no activation and no first frame).
// - The "ShowPush" listener is bound to its manager: re-activation replaces it (one per manager)
//   and the bus drops it once the manager is destroyed, so a dispatch reaches every live
//   manager exactly once and never a destroyed one.
// - Video answers are bound to the manager that asked: one that arrives after that manager's
//   scene is gone is logged by the ad facade and dropped, never handed to the next level.
//
// Resuming: "last" (missing: "lv1") names the level scene to resume. When it differs from the
// loaded scene that scene is loaded by its exact name, so the resume ends in a scene named
// "last" ("lv11" resumes level 11). A "last" that names no level scene (one of build indices
// 0..59; a scene listed after the levels, such as the sandbox, is not one) is a damaged
// preference: it is logged as an error, left as it is, and the loaded level plays on.
//
// Progress that cannot be saved (a full disk) is still kept for the run by the preference
// store; the first level started after that tells the player once (UnsavedProgressNotice).
//
// Revive: after the panels, the actors' control and the ball's "secondChance" animation, the
// ball gets its second chance: a short visible shield against enemies (DefencePlayer), so the
// contact the level was lost on cannot end the revived run at once.
//
// Time scale: pause and the level skip set it to 0; resume, restart, next level and a
// completed revive set it to 1 (a revive after an unwatched skip video would otherwise resume
// a frozen game). A skip video that pays out nothing (closed early, failed, refused, never
// answered) leaves it at 0, so the skip also shows "giveup" at once: its pop-in waits on the
// game clock and would never come (see ShowGiveUpNow).
//
// Scene references (panels, labels, bars, actors, effects, the sound player) and the objects
// found by name ("WinBar", "Btn_privacy", "giveup", "Canvas"/"LosePanel"/"BtnSkipLev") are
// required: a missing one is logged naming it and the rest of that operation is abandoned.
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/audio_ui/SoundPlayer.h"
#include "game/audio_ui/Stat.h"
#include "game/framework/SceneRef.h"
#include "game/gameplay/LevelHost.h"

class GameManager : public engine::Component, public LevelHost {
  public:
    static engine::Ref<GameManager>& instance;  // in LevelSession, as level_fail_mfzsIsAdReady
    SceneRef<engine::GameObject> PausePanel{"PausePanel"};
    SceneRef<engine::GameObject> WinPanel{"WinPanel"};
    SceneRef<engine::GameObject> GamePlayPanel{"GamePlayPanel"};
    SceneRef<engine::GameObject> Player{"Player"};
    SceneRef<engine::GameObject> DefencePlayer{"DefencePlayer"};
    SceneRef<engine::GameObject> MainMenu{"MainMenu"};
    SceneRef<engine::GameObject> FinishBar{"FinishBar"};
    SceneRef<engine::GameObject> ContinueButton{"ContinueButton"};
    SceneRef<engine::Text> NextLv{"NextLv"};
    SceneRef<engine::Text> CurrentLv{"CurrentLv"};
    std::string lastLevel;
    SceneRef<Stat> ProgressBar{"ProgressBar"};
    SceneRef<engine::GameObject> LosePanel{"LosePanel"};
    SceneRef<Stat> ProgressBarLose{"ProgressBarLose"};
    SceneRef<engine::Text> CurrentLvLose{"CurrentLvLose"};
    SceneRef<engine::Text> NextLvLose{"NextLvLose"};
    SceneRef<engine::Text> CurrentLvLoseBar{"CurrentLvLoseBar"};
    SceneRef<engine::Text> PassedLv{"PassedLv"};
    bool secondChance = true;  // kept for scene files; nothing reads it
    SceneRef<engine::ParticleSystem> ParticlesOne{"ParticlesOne"};
    SceneRef<engine::ParticleSystem> ParticlesTwo{"ParticlesTwo"};
    SceneRef<engine::GameObject> SettingsPanel{"SettingsPanel"};
    SceneRef<SoundPlayer> Sounds{"Sounds"};
    float currCountdownValue = 0.0f;  // kept for scene files; nothing reads it
    static bool& level_fail_mfzsIsAdReady;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // --- the actors' host (LevelHost): the level's objects they look at, and the outcome the
    // ball reports
    engine::GameObject* menu() const override { return MainMenu.get(); }
    engine::GameObject* losePanel() const override { return LosePanel.get(); }
    engine::GameObject* ball() const override { return DefencePlayer.get(); }
    void LoseGame() override;
    void WinGame() override;
    // --- button handlers
    void PlayButton();
    void PauseButton();
    void BackPauseButton();
    void Restart();
    void NextLevelButton();
    void OpenSettingPanel();
    void CloseSettingPanel();
    void BtnPrivacy();
    // Loads the remembered level by name (see the header comment).
    void FadeToScene(const std::string& sceneName);

    // --- ad-driven actions
    // Shows the revive button when the revive video is ready; decided at level start only.
    void CheckAdIsAeady();
    // On the lose panel: offers the skip button when the skip video is ready.
    void SetSkipBtnState();
    void SkipBtn();
    void Continue();
    void Revive(bool completed);
    // The "ShowPush" handler: `_data` must hold a bool (anything else throws
    // std::bad_any_cast to the dispatcher); true opens the floating "mini_video" ad.
    void ShowPush(const std::any& _data);

  private:
    void OnSkipVideo(bool result);
    void ShowGiveUpNow();
    void OnReviveVideo(bool result);
    // Sets allowControl on the hole's PlayerMovment, then on the ball's DefencePlayer.
    void SetActorsControl(bool allow, const char* operation);
    // "Level" + the active scene's build index, the analytics name of this level.
    static std::string AnalyticsLevelName();

    MissingOnce missingInUpdate_;
};
