// The level flow played headless through the real input, UI and physics: menu, play, pause,
// lose, revive, skip, restart, win, next level, the wrap after the sixtieth level and the
// remembered level across a restart of the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/DataMgr_qor.h"
#include "game/framework/EventManager.h"
#include "game/gameplay/DefencePlayer.h"
#include "game/gameplay/PlayerMovment.h"
#include "tests/game/support/LevelWorld.h"
#include "tests/support/DiskFull.h"

namespace {

using testing_support::LevelWorld;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

class LevelFlowTest : public LevelWorld {
  protected:
    std::string Label(const std::string& path) {
        return Object(path).GetComponent<engine::Text>()->text;
    }
    // The analytics calls that name a level, in order.
    Texts LevelStats() {
        Texts levelStats;
        for (const std::string& call : Calls("SdkStats")) {
            if (call.find("Level") != std::string::npos) {
                levelStats.push_back(call);
            }
        }
        return levelStats;
    }
};

TEST_F(LevelFlowTest, AFirstStartShowsTheMenuOfLevelOneWithItsLabelsAndStartCalls) {
    Start(0);
    // Start takes a zero-based place in the build list while scene names and labels count from
    // one, so 0 is "lv1". The statistics calls count from zero as well: "Level0" is this same
    // level.
    EXPECT_EQ(world->activeScene().name, "lv1");
    EXPECT_TRUE(Active("Canvas/MainMenu"));
    EXPECT_FALSE(Active("Canvas/GamePlayPanel"));
    EXPECT_FALSE(Active("NoAdds"));
    EXPECT_EQ(Label("Canvas/GamePlayPanel/CurrentLv"), "1");
    EXPECT_EQ(Label("Canvas/GamePlayPanel/NextLv"), "2");
    EXPECT_EQ(Label("Canvas/LosePanel/CurrentLvLose"), "关卡\n1");
    EXPECT_EQ(Label("Canvas/WinPanel/PassedLv"), "关卡 1\n 顺利通过");
    // The same positions are compared again after 30 frames, so even a slight drift behind the
    // menu fails the test.
    EXPECT_EQ(Position("WinBar"), glm::vec3(9, 2, 3));
    EXPECT_EQ(Position("Hole").x, 5.0f);
    EXPECT_EQ(Position("DefencePlayer").x, -1.95f);
    EXPECT_EQ(qor::DataMgr_qor::gameState, qor::GameState::Ready);
    // The whole journal is compared, so an extra, missing or reordered call fails, including the
    // readiness question that is asked twice.
    EXPECT_EQ(Calls(),
              (Texts{"MediationAds.showBanner(bottom,banner)",
                     "SdkAds.openNativeAdAt(mini_video,450,540,10,134)",
                     "SdkAds.isAdReady(level_fail_mfzs)", "SdkStats.customEvent(app_home_show)",
                     "SdkPromo.hasIconPushItem()", "SdkAds.openAd(banner)",
                     "SdkAds.isAdReady(level_fail_mfzs)", "SdkTools.enableKeys()"}));
    // The actors stand still while the menu is up.
    Frames(30);
    EXPECT_EQ(Position("Hole").x, 5.0f);
    EXPECT_EQ(Position("DefencePlayer").x, -1.95f);
    EXPECT_EQ(Position("WinBar"), glm::vec3(9, 2, 3));
}

TEST_F(LevelFlowTest, PlayStartsTheActorsAndPauseFreezesThemUntilResume) {
    Start(0);
    // Drops the start-up calls, so that the comparison below sees only what the click on play
    // causes.
    Journal().Clear();
    Click("Canvas/MainMenu/BtnPlay");
    EXPECT_EQ(qor::DataMgr_qor::gameState, qor::GameState::Playing);
    EXPECT_FALSE(Active("Canvas/MainMenu"));
    EXPECT_TRUE(Active("Canvas/GamePlayPanel"));
    EXPECT_EQ(Calls("SdkAds"), (Texts{"SdkAds.closeAd(mini_video)", "SdkAds.openAd(banner)"}));
    Frames(30);
    const float ballX = Position("DefencePlayer").x;
    EXPECT_GT(ballX, -1.95f);
    EXPECT_GT(Position("Hole").x, 5.0f);

    Click("Canvas/GamePlayPanel/BtnPause");
    EXPECT_TRUE(Active("Canvas/PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The position is taken after the pause click and compared exactly, so no frame may move the
    // ball while the time scale is 0.
    const glm::vec3 paused = Position("DefencePlayer");
    Frames(30);
    EXPECT_EQ(Position("DefencePlayer"), paused);

    Click("Canvas/PausePanel/BtnResume");
    EXPECT_FALSE(Active("Canvas/PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(5);
    EXPECT_GT(Position("DefencePlayer").x, paused.x);
}

TEST_F(LevelFlowTest, AnEnemyTouchingTheBallLosesWithItsPanelCallsAndStoppedActors) {
    Start(0);
    Journal().Clear();
    log.Clear();
    PlayAndLose();
    EXPECT_FALSE(Active("Canvas/GamePlayPanel"));
    EXPECT_FALSE(Object("Hole").GetComponent<PlayerMovment>()->allowControl);
    EXPECT_FALSE(Object("DefencePlayer").GetComponent<DefencePlayer>()->allowControl);
    EXPECT_EQ(Label("Canvas/LosePanel/NextLvLose"), "2");
    EXPECT_EQ(Label("Canvas/LosePanel/CurrentLvLoseBar"), "1");
    EXPECT_TRUE(Active("Canvas/LosePanel/BtnSkipLev"));
    const Texts calls = Calls();
    // Calls made on the way to the loss can come before these, so only the last four are compared.
    // Taking them needs a journal of at least four entries.
    const Texts lose(calls.end() - 4, calls.end());
    EXPECT_EQ(lose, (Texts{"CameraShake.shakeOnce(4,4,0.1,1)", "SdkStats.failLevel(Level0,0)",
                           "MediationAds.showInterstitial()", "SdkAds.isAdReady(dj_mfzs)"}))
        << "all calls: " << ::testing::PrintToString(calls);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoseGame"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "BtnSkipLevIsReadyTrue"));
    // The lose bar shows the in-play bar's value at the moment of loss.
    EXPECT_EQ(Manager().ProgressBarLose->currentValue, Manager().ProgressBar->currentValue);
    // "giveup" keeps the scene's listener and has Restart as its only run-time one.
    auto* giveup = Object("Canvas/LosePanel/giveup").GetComponent<engine::Button>();
    EXPECT_EQ(giveup->onClick.persistentCount(), 1);
    EXPECT_EQ(giveup->onClick.runtimeCount(), 1);
    // The actors stay where they were lost.
    const glm::vec3 ball = Position("DefencePlayer");
    Frames(20);
    EXPECT_EQ(Position("DefencePlayer"), ball);
}

// A scene lacking a reference the manager needs: one error line names the operation and the
// reference, and that operation stops there.
TEST_F(LevelFlowTest, AMissingSceneReferenceIsNamedAndStopsItsOperation) {
    Start(0);
    Click("Canvas/MainMenu/BtnPlay");
    GameManager& manager = Manager();
    log.Clear();
    // The win panel must stay hidden, which shows that WinGame notices the empty reference before
    // it gets as far as showing the panel.
    manager.ParticlesTwo = nullptr;
    manager.WinGame();
    EXPECT_FALSE(Active("Canvas/WinPanel"));
    manager.PausePanel = nullptr;
    manager.PauseButton();
    // A time scale still at 1 shows that PauseButton stopped before freezing the game; otherwise
    // play would stand still with no panel to resume it from.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    std::vector<std::string> errors;
    // Only error lines are kept, in the order logged, so other output does not matter but a second
    // error from either operation would fail the comparison.
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors.push_back(line.text);
        }
    }
    EXPECT_EQ(errors,
              (Texts{manager.Describe() + ".WinGame: missing scene reference 'ParticlesTwo'",
                     manager.Describe() + ".PauseButton: missing scene reference 'PausePanel'"}));
}

TEST_F(LevelFlowTest, GiveUpRestartsTheSameLevelWithoutTouchingTheRememberedOne) {
    Start(0);
    PlayAndLose();
    Journal().Clear();
    Click("Canvas/LosePanel/giveup");
    // The reloaded scene is looked at only after a frame has run, since the click asks for the
    // load and the frame lets it take place.
    Frames(1);
    EXPECT_EQ(world->activeScene().name, "lv1");
    EXPECT_TRUE(Active("Canvas/MainMenu"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("last"));
    const Texts calls = Calls();
    // Guards the two index reads below. The reloaded level's own start calls follow these two, so
    // the rest of the journal is not compared here.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "SdkAds.openAd(banner)");
    EXPECT_EQ(calls[1], "SdkStats.startLevel(Level0)");
}

TEST_F(LevelFlowTest, AWatchedReviveVideoResumesPlayWhereItWasLost) {
    Start(0);
    // The button's state is settled at the start of the level, before any loss. The check is fatal
    // because the rest of the test depends on clicking it.
    ASSERT_TRUE(Active("Canvas/LosePanel/ContinueButton"));
    PlayAndLose();
    const glm::vec3 ball = Position("DefencePlayer");
    Click("Canvas/LosePanel/ContinueButton");
    // Long enough for the video to end and answer and for the ball to roll on a little, which the
    // last check needs: it must be past the point of the loss, not merely back at it.
    Seconds(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "level_fail_mfzsTrue"));
    EXPECT_FALSE(Active("Canvas/LosePanel"));
    EXPECT_TRUE(Active("Canvas/GamePlayPanel"));
    EXPECT_TRUE(Object("DefencePlayer").GetComponent<DefencePlayer>()->allowControl);
    EXPECT_EQ(Object("DefencePlayer").GetComponent<engine::Animator>()->currentStateName(),
              "Revived");
    EXPECT_GT(Position("DefencePlayer").x, ball.x);
}

// The revived ball starts inside the enemy it was lost on: its shield shows, blinks out at the
// end and goes, and until then no enemy costs anything, not even one standing in its way. With
// the hole back on the ball's lane the level is won on the one loss; left aside, with a short
// shield, the next enemy the ball meets once the shield is gone loses the level again.
TEST_F(LevelFlowTest, ARevivedBallIsShieldedForAMomentThenTheNormalRulesHoldAgain) {
    struct Case {
        const char* what;
        float shieldSeconds;
        bool steer;
    };
    for (const Case c :
         {Case{"steered to the finish", 2.5f, true}, Case{"left to the next enemy", 0.5f, false}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh process, and the log is cleared too, because the losses are
        // counted at the end: a "LoseGame" line left from the first case would spoil the second
        // count.
        Reset();
        log.Clear();
        Start(0);
        // The reference is used until the end of the case. That holds because a revive goes on in
        // the same scene; a restart in between would destroy the ball and leave it dangling.
        DefencePlayer& ball = *Object("DefencePlayer").GetComponent<DefencePlayer>();
        // Set before the loss, so that the revive further down already uses this length.
        ball.shieldSeconds = c.shieldSeconds;
        PlayAndLose();
        Click("Canvas/LosePanel/ContinueButton");
        // Waits frame by frame instead of for a fixed time, so that the counting below starts in
        // the first frames of the shield. The limit of 180 frames keeps a missing revive from
        // hanging the test.
        for (int i = 0; i < 180 && !ball.shielded(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(ball.shielded()) << "no revive";
        EXPECT_FALSE(Active("Canvas/LosePanel"));
        if (c.steer) {
            // Puts an enemy 1.5 units in front of the ball, so that the shield has to withstand a
            // new contact and not only the enemy the ball was lost on.
            const glm::vec3 ahead = Position("DefencePlayer") + glm::vec3(1.5f, 0.0f, 0.0f);
            Object("Enemies/Enemy3").transform().SetPosition(ahead);
            DragHoleTo(0.0f);
        }
        int shownFrames = 0;
        int blinkedFrames = 0;
        // Each shielded frame adds one to exactly one of the two counters, since a bool adds as 0
        // or 1. The panel is checked before each step, so a loss under the shield stops the loop
        // at once.
        while (ball.shielded()) {
            shownFrames += Active("DefencePlayer/Shield");
            blinkedFrames += !Active("DefencePlayer/Shield");
            ASSERT_FALSE(Active("Canvas/LosePanel")) << "lost under the shield";
            Frames(1);
        }
        // The shield must be visible for more frames than it is hidden: blinking belongs to its
        // end, not to its whole length.
        EXPECT_GT(shownFrames, blinkedFrames);
        EXPECT_GT(blinkedFrames, 0) << "the shield blinks out before it goes";
        EXPECT_FALSE(Active("DefencePlayer/Shield"));
        const char* end = c.steer ? "Canvas/WinPanel" : "Canvas/LosePanel";
        ASSERT_TRUE(FramesUntilActive(end, 900)) << "ball at x " << Position("DefencePlayer").x;
        // The steered case keeps only the first loss. The other adds a second one after the shield
        // is gone, and the SDK must have been told of each loss once.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "LoseGame"), c.steer ? 1 : 2);
        const Texts calls = Calls();
        EXPECT_EQ(std::ranges::count(calls, "SdkStats.failLevel(Level0,0)"), c.steer ? 1 : 2);
    }
}

TEST_F(LevelFlowTest, AReviveAfterAnUnwatchedSkipVideoResumesAtNormalSpeed) {
    // The settings apply only to the skip video's placement. The revive video keeps its normal
    // ending, so the same run has one unwatched and one watched video.
    Reset({"placements.dj_mfzs.ending=closedEarly", "placements.dj_mfzs.closeAfter=0.5"});
    Start(0);
    PlayAndLose();
    Click("Canvas/LosePanel/BtnSkipLev");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Seconds(2);
    PublisherSdk::SdkBackend::Instance().CloseFullscreen();
    // Gives the answer time to arrive after the close. The game clock stands at 0 meanwhile, so
    // this wait must not depend on the scaled time.
    Seconds(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "an unwatched skip keeps the game still";
    EXPECT_TRUE(Active("Canvas/LosePanel"));
    Click("Canvas/LosePanel/ContinueButton");
    // Until the answer: the ball is revived inside the enemy, which may walk into it again.
    for (int i = 0; i < 180 && !log.Contains(engine::LogLevel::Info, "level_fail_mfzsTrue"); ++i) {
        Frames(1);
    }
    EXPECT_FALSE(Active("Canvas/LosePanel"));
    // The skip left the time scale at 0, so the revive itself has to set it back to 1; otherwise
    // play would resume frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelFlowTest, AWatchedSkipVideoGoesOnToTheNextLevel) {
    Start(0);
    PlayAndLose();
    Journal().Clear();
    Click("Canvas/LosePanel/BtnSkipLev");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SkipBtn"));
    Seconds(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "dj_mfzsTrue"));
    EXPECT_EQ(world->activeScene().name, "lv2");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("last"), "lv2");
    EXPECT_EQ(LevelStats(),
              (Texts{"SdkStats.finishLevel(Level0,0)", "SdkStats.startLevel(Level1)"}));
}

// The level names the analytics carry are the game's own rule, not a slip: a load by name
// reports the 1-based number in the name, finish, failure and a load by index the 0-based
// build index. A resumed level 3 thus starts as Level3 and finishes as Level2, and level 4
// (loaded by index 3) starts as Level3 again.
TEST_F(LevelFlowTest, AResumedLevelStartsByItsNumberAndFinishesByItsBuildIndex) {
    engine::PlayerPrefs::SetString("last", "lv3");
    Start(0);
    Frames(1);
    ASSERT_EQ(world->activeScene().name, "lv3");
    PlayAndWin();
    Manager().NextLevelButton();
    EXPECT_EQ(LevelStats(), (Texts{"SdkStats.startLevel(Level3)", "SdkStats.finishLevel(Level2,0)",
                                   "SdkStats.startLevel(Level3)"}));
}

TEST_F(LevelFlowTest, TheBallAtTheFinishWinsAndNextLevelRemembersAndLoadsTheNext) {
    Start(0);
    PlayAndWin();
    EXPECT_FALSE(Active("Canvas/GamePlayPanel"));
    EXPECT_TRUE(Object("Confetti1").GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(Object("Confetti2").GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(Object("Hole").GetComponent<PlayerMovment>()->allowControl);
    // A missing key would read as the default 1, so 2 proves that the win wrote the count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_MRPL", 1), 2) << "the win panel counts the level";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("last")) << "a win alone remembers nothing";
    for (const char* enemy : {"Enemies/Enemy1", "Enemies/Enemy2", "Enemies/Enemy3"}) {
        EXPECT_FALSE(Active(enemy)) << enemy << " was swallowed on the way";
    }
    Journal().Clear();
    Click("Canvas/WinPanel/BtnNext");
    Frames(1);
    EXPECT_EQ(world->activeScene().name, "lv2");
    EXPECT_EQ(engine::PlayerPrefs::GetString("last"), "lv2");
    EXPECT_EQ(Label("Canvas/GamePlayPanel/CurrentLv"), "2");
    const Texts calls = Calls();
    // Only the button's own three calls are compared; the start calls of the new level follow
    // them. The begin() + 3 needs at least three entries.
    EXPECT_EQ(Texts(calls.begin(), calls.begin() + 3),
              (Texts{"SdkAds.openAd(banner)", "SdkStats.finishLevel(Level0,0)",
                     "SdkStats.startLevel(Level1)"}));
}

TEST_F(LevelFlowTest, AfterTheSixtiethLevelTheGameStartsAgainAtTheFirst) {
    // The remembered name matches the scene loaded below, so the start is not redirected to
    // another level.
    engine::PlayerPrefs::SetString("last", "lv60");
    Start(59);
    ASSERT_EQ(world->activeScene().name, "lv60");
    // The label is simply the level's number plus one and does not wrap, although the next level
    // loaded is the first.
    EXPECT_EQ(Label("Canvas/GamePlayPanel/NextLv"), "61");
    Journal().Clear();
    // Calls the button's method directly, without playing to a win, so the journal starts with the
    // change of level.
    Manager().NextLevelButton();
    Frames(1);
    EXPECT_EQ(world->activeScene().name, "lv1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("last"), "lv1");
    // Finishing level 59 is reported before the wrap: the next zero-based level would be 60, which
    // becomes 0.
    EXPECT_EQ(Calls("SdkStats")[0], "SdkStats.finishLevel(Level59,0)");
    EXPECT_EQ(Calls("SdkStats")[1], "SdkStats.startLevel(Level0)");
}

TEST_F(LevelFlowTest, TheRememberedLevelIsResumedAfterARestartOfTheProcess) {
    engine::PlayerPrefs::SetString("last", "lv10");
    Start(9);
    Manager().NextLevelButton();
    Frames(1);
    ASSERT_EQ(world->activeScene().name, "lv11");

    Reset();  // the process ends; the data folder stays
    Start(0);
    Frames(1);
    EXPECT_EQ(world->activeScene().name, "lv11") << "lv11 resumes level 11, once";
    // The number in the remembered name is used as it stands: "lv11" gives 11, the eleventh level,
    // not the one after it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "sceneName11"));
    // Further frames would reveal a resume that repeats or moves on to yet another level.
    Frames(5);
    EXPECT_EQ(world->activeScene().name, "lv11");
    EXPECT_EQ(Label("Canvas/GamePlayPanel/CurrentLv"), "11");
}

// Only a level is resumed: a name outside the build list, or a scene listed after the levels
// (the sandbox, reached from the command line only), is logged and the loaded level plays on;
// its start is reported as for any load by name ("lv99" as Level99). It used to report nothing.
TEST_F(LevelFlowTest, ADamagedRememberedLevelIsReportedAndTheLoadedLevelPlaysOn) {
    for (const auto& [last, report] : {std::pair{"lv99", "SdkStats.startLevel(Level99)"},
                                       std::pair{"sandbox", "SdkStats.startLevel(Level)"}}) {
        Reset();
        std::vector<engine::SceneSource> scenes = world->buildList();
        scenes.push_back({"sandbox", [] {
                              return engine::ParseJson(testing_support::TestLevelJson(), "sandbox");
                          }});
        world->SetBuildList(std::move(scenes));
        engine::PlayerPrefs::SetString("last", last);
        log.Clear();
        Start(2);
        Frames(2);
        EXPECT_EQ(world->activeScene().name, "lv3") << last;
        EXPECT_EQ(engine::PlayerPrefs::GetString("last"), last);
        EXPECT_EQ(
            log.Count(engine::LogLevel::Error, "'" + std::string(last) + "' names no level scene"),
            1)
            << last;
        const Texts stats = Calls("SdkStats");
        EXPECT_EQ(std::count(stats.begin(), stats.end(), report), 1) << last;
    }
}

// The disk fills during play: every level reached is still the one the next load resumes, so
// the player goes on (not back to the level the file remembers), and is told once that the
// progress will not outlast the run. The next run resumes what the file still holds.
TEST_F(LevelFlowTest, ProgressThatCannotBeSavedIsKeptForTheRunAndThePlayerToldOnce) {
    engine::PlayerPrefs::SetString("last", "lv3");
    Start(2);
    // Writes "lv3" to the file while the disk still has room. The last check relies on it, since
    // nothing saved later reaches the file.
    engine::PlayerPrefs::Save();
    Journal().Clear();
    {
        // The disk is full only inside this block; the restart further down runs after it has
        // ended.
        testing_support::DiskFull full;
        ASSERT_TRUE(full.active());
        for (int level = 4; level <= 6; ++level) {
            Manager().NextLevelButton();
            // Several frames per level leave time for a wrong resume to show, such as a jump back
            // to "lv3" after the new scene has loaded.
            Frames(3);
            EXPECT_EQ(world->activeScene().name, "lv" + std::to_string(level));
        }
    }
    // Three levels are reached without a successful save, yet the player sees a single message.
    EXPECT_EQ(Journal().Find("SdkTools", "showToast").size(), 1u);
    EXPECT_EQ(PublisherSdk::SdkBackend::Instance().toasts().at(0).text, "无法保存游戏进度");
    EXPECT_EQ(testing_support::InfoTexts(log, "sceneName"), Texts{})
        << "no level was resumed by name";

    Reset();
    Start(0);
    Frames(1);
    // The run reached "lv6", but only "lv3" was saved before the disk filled.
    EXPECT_EQ(world->activeScene().name, "lv3");
}

// A damaged store is kept aside and the game starts again from level 1: the player is told
// once, in the game's language, that their progress could not be read and was kept. They used
// to see the first level and the first-play guide again without a word.
TEST_F(LevelFlowTest, AfterADamagedStoreThePlayerIsToldOnceThatTheProgressWasKeptAside) {
    engine::PlayerPrefs::SetString("last", "lv3");
    engine::PlayerPrefs::Close();
    testing_support::WriteBytes(data.path() / engine::PlayerPrefs::kFileName,
                                std::string(8192, 'x'));
    Reset();
    Start(0);
    Frames(1);
    EXPECT_EQ(world->activeScene().name, "lv1");
    Manager().NextLevelButton();
    Frames(3);
    EXPECT_EQ(Journal().Find("SdkTools", "showToast").size(), 1u);
    ASSERT_EQ(PublisherSdk::SdkBackend::Instance().toasts().size(), 1u);
    EXPECT_EQ(PublisherSdk::SdkBackend::Instance().toasts()[0].text,
              "游戏进度无法读取，原存档已另行保存");
    EXPECT_TRUE(engine::PlayerPrefs::CanSave());
}

// The level reached is flushed into the store file itself as the player moves on, so a
// write-ahead log damaged later cannot take it back.
TEST_F(LevelFlowTest, TheLevelReachedIsCheckpointedIntoTheStoreFile) {
    Start(0);
    Manager().NextLevelButton();
    const fs::path store = data.path() / engine::PlayerPrefs::kFileName;
    EXPECT_EQ(fs::file_size(store.string() + "-wal"), 0u);
    EXPECT_NE(testing_support::ReadBytes(store).find("lv2"), std::string::npos);
}

TEST_F(LevelFlowTest, ShowPushReachesEachLiveManagerOnceAndNoDestroyedOne) {
    Start(0);
    // Switching the manager off and on again must leave one subscription: a second one from
    // enabling would make two ad calls below.
    Manager().gameObject().SetActive(false);
    Manager().gameObject().SetActive(true);
    // Replaces the scene and its manager. The old manager must no longer listen, or the event
    // would reach both.
    Manager().Restart();
    Frames(1);
    Journal().Clear();
    EventManager::GetInstance().DispatchEvent("ShowPush", std::any(true));
    EXPECT_EQ(Journal().Find("SdkAds", "openNativeAdAt").size(), 1u);
    // The listener expects a bool. An int is not converted, so the cast throws and the exception
    // passes through DispatchEvent to the sender.
    EXPECT_THROW(EventManager::GetInstance().DispatchEvent("ShowPush", std::any(1)),
                 std::bad_any_cast);
}

TEST_F(LevelFlowTest, AVideoAnswerAfterItsLevelIsGoneIsDropped) {
    Start(0);
    PlayAndLose();
    Click("Canvas/LosePanel/ContinueButton");
    Manager().Restart();  // the level goes before the video ends
    Frames(1);
    // The new level runs on during this time, so a late answer would find a live manager it could
    // wrongly revive.
    Seconds(20);  // the video ends and answers after the level is gone
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "\"level_fail_mfzs\" was watched after the screen that asked for it"),
              1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "level_fail_mfzsTrue"));
    EXPECT_TRUE(Active("Canvas/MainMenu")) << "the new level is not revived";
}

TEST_F(LevelFlowTest, SettingsCarryOnePrivacyListenerHoweverOftenOpened) {
    Start(0);
    for (int i = 0; i < 3; ++i) {
        Click("Canvas/MainMenu/BtnSettings");
        EXPECT_TRUE(Active("Canvas/SettingsPanel"));
        Click("Canvas/SettingsPanel/BtnClose");
        EXPECT_FALSE(Active("Canvas/SettingsPanel"));
    }
    // This is the fourth opening. Adding a listener each time without removing the old one would
    // give a count of 4, and the click below would open the policy four times.
    Click("Canvas/MainMenu/BtnSettings");
    EXPECT_EQ(Object("Canvas/SettingsPanel/Btn_privacy")
                  .GetComponent<engine::Button>()
                  ->onClick.runtimeCount(),
              1);
    Journal().Clear();
    Click("Canvas/SettingsPanel/Btn_privacy");
    EXPECT_EQ(Calls(), (Texts{"SdkCore.openPrivacyPolicy()"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "BtnPrivacy"));
}

}  // namespace
