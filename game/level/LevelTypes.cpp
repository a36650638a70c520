/*
 * Ties the names used in scene files to the level components' C++ members, through one chain of
 * calls per type. The quoted text is the name a scene file uses, while the member pointer is
 * checked by the compiler, so renaming a C++ member is harmless as long as its text stays the
 * same.
 */
#include "game/level/LevelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/level/DataMRPL.h"
#include "game/level/GameManager.h"
#include "game/level/LevelCompleteSp.h"

void RegisterLevelTypes(engine::TypeRegistry& registry) {
    registry.Register<LevelCompleteSp>("LevelCompleteSp");
    // Only the per-object fields are listed; the static flags belong to the process, not to an
    // object in a scene. K is registered, while the coroutine it starts is not.
    registry.Register<DataMRPL>("DataMRPL")
        .Field("i_level", &DataMRPL::i_level)
        .Field("Panel", &DataMRPL::Panel)
        .Field("LevelIndicator", &DataMRPL::LevelIndicator)
        .Field("Launcher", &DataMRPL::Launcher)
        .Method("K", &DataMRPL::K);
    // lastLevel is left out because Awake overwrites it from the "last" preference. FadeToScene
    // and ShowPush are not registered either; they are called from code. Revive is the one method
    // here that takes an argument, a bool, so whatever calls it by name has to supply one.
    registry.Register<GameManager>("GameManager")
        .Field("PausePanel", &GameManager::PausePanel)
        .Field("WinPanel", &GameManager::WinPanel)
        .Field("GamePlayPanel", &GameManager::GamePlayPanel)
        .Field("Player", &GameManager::Player)
        .Field("DefencePlayer", &GameManager::DefencePlayer)
        .Field("MainMenu", &GameManager::MainMenu)
        .Field("FinishBar", &GameManager::FinishBar)
        .Field("ContinueButton", &GameManager::ContinueButton)
        .Field("NextLv", &GameManager::NextLv)
        .Field("CurrentLv", &GameManager::CurrentLv)
        .Field("ProgressBar", &GameManager::ProgressBar)
        .Field("LosePanel", &GameManager::LosePanel)
        .Field("ProgressBarLose", &GameManager::ProgressBarLose)
        .Field("CurrentLvLose", &GameManager::CurrentLvLose)
        .Field("NextLvLose", &GameManager::NextLvLose)
        .Field("CurrentLvLoseBar", &GameManager::CurrentLvLoseBar)
        .Field("PassedLv", &GameManager::PassedLv)
        .Field("secondChance", &GameManager::secondChance)
        .Field("ParticlesOne", &GameManager::ParticlesOne)
        .Field("ParticlesTwo", &GameManager::ParticlesTwo)
        .Field("SettingsPanel", &GameManager::SettingsPanel)
        .Field("Sounds", &GameManager::Sounds)
        .Field("currCountdownValue", &GameManager::currCountdownValue)
        .Method("LoseGame", &GameManager::LoseGame)
        .Method("WinGame", &GameManager::WinGame)
        .Method("PlayButton", &GameManager::PlayButton)
        .Method("PauseButton", &GameManager::PauseButton)
        .Method("BackPauseButton", &GameManager::BackPauseButton)
        .Method("Restart", &GameManager::Restart)
        .Method("NextLevelButton", &GameManager::NextLevelButton)
        .Method("OpenSettingPanel", &GameManager::OpenSettingPanel)
        .Method("CloseSettingPanel", &GameManager::CloseSettingPanel)
        .Method("BtnPrivacy", &GameManager::BtnPrivacy)
        .Method("CheckAdIsAeady", &GameManager::CheckAdIsAeady)
        .Method("SetSkipBtnState", &GameManager::SetSkipBtnState)
        .Method("SkipBtn", &GameManager::SkipBtn)
        .Method("Continue", &GameManager::Continue)
        .Method("Revive", &GameManager::Revive);
}
