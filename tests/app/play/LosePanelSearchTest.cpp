// No state of the lose panel is a dead end. A search plays a real level to its loss, then every
// sequence of up to two of the panel's actions (the revive video, the skip video, or waiting)
// against every way the SDK can answer a rewarded video (watched, closed early, failed, never,
// late, twice, or not ready when asked), and then asks whether the player can still get out of
// the level: the level was left, play goes on, or "giveup" restarts it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

enum class Step { Revive, Skip, Wait };

const char* StepName(Step step) {
    switch (step) {
        case Step::Revive:
            return "revive";
        case Step::Skip:
            return "skip";
        default:
            return "wait";
    }
}

// How every rewarded video of the run ends: the placements' "ending" setting, or (notReady)
// refused when asked, as the videos stop being ready once the panel is up.
struct Answer {
    const char* ending;
    bool notReady = false;
};

std::string NameOf(const Answer& answer) {
    return answer.notReady ? "notReady" : answer.ending;
}

// How gtest shows the parameter.
[[maybe_unused]] void PrintTo(const Answer& answer, std::ostream* out) {
    *out << NameOf(answer);
}

constexpr const char* kVideos[] = {"level_fail_mfzs", "dj_mfzs"};

class LosePanelSearch : public PlayFixture {
  protected:
    // A fresh run on level 2 with both videos offered and answering as `answer` says, played
    // without touching the screen until the ball is lost. False if the loss never came.
    bool LoseWith(const Answer& answer) {
        Restart();
        std::vector<std::string> settings;
        for (const char* video : kVideos) {
            const std::string key = std::string("placements.") + video + ".";
            for (const char* setting :
                 {"ready=always", "seconds=1", "closeAfter=0.4", "answerDelay=1"}) {
                settings.push_back(key + setting);
            }
            settings.push_back(key + "ending=" + answer.ending);
        }
        sdk().Configure(
            PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json", settings));
        StartAt(2);
        if (!Press("Canvas/MainMenu/Play") || !FramesUntil(60.0f, [&] { return Shown(kLose); })) {
            return false;
        }
        scene_ = Scene();
        if (answer.notReady) {
            for (const char* video : kVideos) {
                sdk().ForceReady(video, false);
            }
        }
        return true;
    }

    // Plays one step as a player would: a button is pressed once no ad covers the screen, and
    // only if it is offered. False when the step cannot be taken.
    bool Take(Step step) {
        if (step == Step::Wait) {
            Seconds(2.5f);
            return true;
        }
        FramesUntil(30.0f, [&] { return !sdk().fullscreen(); });
        const char* button = step == Step::Revive ? kRevive : kSkip;
        if (!Shown(kLose) || !Shown(button)) {
            return false;
        }
        Press(button);
        return true;
    }

    // After the last step and every answer it brings: "" when the player can get out of the
    // level, else what is left on screen.
    std::string WayOut() {
        FramesUntil(30.0f, [&] { return !sdk().fullscreen(); });
        Seconds(3.0f);  // late answers
        if (Scene() != scene_) {
            return {};  // left: the next level, or a restart
        }
        if (!Shown(kLose)) {
            // A revived ball may roll on to the finish: the win panel leads to the next level.
            const bool playing = Shown("Canvas/GamePlayPanel") && engine::Time::timeScale() == 1.0f;
            return playing || Shown("Canvas/WinPanel") ? std::string()
                                                       : "neither the lose panel nor play";
        }
        // "giveup" pops in on the game clock: give it the time it asks for, then press it.
        FramesUntil(5.0f, [&] { return GiveUpPoppedIn(); });
        if (GiveUpPoppedIn()) {
            Press(kGiveUp);
            world->RunFrames(2);
            if (Scene() != scene_) {
                return {};
            }
        }
        return "the lose panel, time scale " + std::to_string(engine::Time::timeScale()) +
               ", giveup " + (GiveUpPoppedIn() ? "shown but dead" : "never shown");
    }

  private:
    static constexpr const char* kLose = "Canvas/LosePanel";
    static constexpr const char* kRevive = "Canvas/LosePanel/ContinueButton";
    static constexpr const char* kSkip = "Canvas/LosePanel/BtnSkipLev";
    static constexpr const char* kGiveUp = "Canvas/LosePanel/giveup";

    static PublisherSdk::SdkBackend& sdk() { return PublisherSdk::SdkBackend::Instance(); }
    engine::Handle Scene() const {
        const engine::GameObject* canvas = world->FindByPath("Canvas");
        return canvas ? canvas->handle() : engine::Handle{};
    }
    bool GiveUpPoppedIn() {
        const engine::GameObject* giveup = world->FindByPath(kGiveUp);
        return giveup && giveup->activeInHierarchy() &&
               giveup->transform().localScale() != glm::vec3(0.0f);
    }
    void Seconds(float seconds) { world->RunFrames(static_cast<int>(seconds * 60.0f)); }
    // Steps until `done` holds, at most `seconds` of frames; whether it holds.
    template <class Done>
    bool FramesUntil(float seconds, Done done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) {
            world->Step();
        }
        return done();
    }

    engine::Handle scene_;
};

// Every sequence of up to two steps.
std::vector<std::vector<Step>> Sequences() {
    std::vector<std::vector<Step>> sequences = {{}};
    for (std::size_t from = 0, depth = 0; depth < 2; ++depth) {
        const std::size_t to = sequences.size();
        for (std::size_t i = from; i < to; ++i) {
            for (Step step : {Step::Revive, Step::Skip, Step::Wait}) {
                std::vector<Step> longer = sequences[i];
                longer.push_back(step);
                sequences.push_back(std::move(longer));
            }
        }
        from = to;
    }
    return sequences;
}

// One answer an instance, so that a slow (sanitizer) build runs them side by side.
class LosePanelSearchFor : public LosePanelSearch, public ::testing::WithParamInterface<Answer> {};

TEST_P(LosePanelSearchFor, EveryStateReachedFromTheLosePanelHasAWayOut) {
    const Answer& answer = GetParam();
    std::vector<std::string> stuck;
    int searched = 0;
    for (const std::vector<Step>& sequence : Sequences()) {
        std::string name = "after";
        for (Step step : sequence) {
            name += std::string(" ") + StepName(step);
        }
        ASSERT_TRUE(LoseWith(answer)) << name << ": the idle player never lost";
        bool taken = true;
        for (Step step : sequence) {
            taken = taken && Take(step);
        }
        if (!taken) {
            continue;  // a button the panel did not offer at that moment
        }
        ++searched;
        if (const std::string left = WayOut(); !left.empty()) {
            stuck.push_back(name + " -> " + left);
        }
    }
    // At the least the single steps: the panel offers both videos at the loss.
    EXPECT_GE(searched, 4) << "the search no longer reaches the panel's states";
    std::string listed;
    for (const std::string& line : stuck) {
        listed += "\n  " + line;
    }
    EXPECT_TRUE(stuck.empty()) << stuck.size() << " dead ends:" << listed;
}

INSTANTIATE_TEST_SUITE_P(Answers, LosePanelSearchFor,
                         ::testing::Values(Answer{"watched"}, Answer{"closedEarly"},
                                           Answer{"failed"}, Answer{"never"}, Answer{"late"},
                                           Answer{"twice"}, Answer{"watched", true}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return NameOf(info.param);
                         });

}  // namespace
