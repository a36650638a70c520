// Simulated players: drawn the same for a seed and playing the same games, human ones within
// human limits, blind ones losing a level that asks for play.
#include "app/play/Population.h"

#include <gtest/gtest.h>

#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

class PopulationTest : public PlayFixture {};

TEST_F(PopulationTest, ASeedDrawsTheSamePlayersWhoWinTheSameLevels) {
    const std::vector<play::NamedStyle> players = play::HumanPlayers(3, 7);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].name, "careless1");
    EXPECT_EQ(players[2].name, "careful3");
    for (const play::NamedStyle& p : players) {
        // Human limits: late eyes, a finger slower than the bot's, an aim that is off.
        EXPECT_GT(p.style.reactionFrames, 10) << p.name;
        EXPECT_LT(p.style.fingerPixelsPerFrame, play::Style{}.fingerPixelsPerFrame) << p.name;
        EXPECT_GT(p.style.aimError, 0.0f) << p.name;
    }
    EXPECT_LT(players[2].style.reactionFrames, players[0].style.reactionFrames);
    EXPECT_NE(play::HumanPlayers(3, 8)[0].style.seed, players[0].style.seed);

    game_content::GameWorld g = game();
    const auto first = play::RunPopulation(g, 1, 2, players);
    const auto again = play::RunPopulation(g, 1, 2, play::HumanPlayers(3, 7));
    ASSERT_EQ(first.size(), 2u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].players, 3);
        EXPECT_EQ(first[i].won, again[i].won) << "level " << first[i].level;
    }
    EXPECT_EQ(first[0].won, 3) << "everyone wins the first level";
}

TEST_F(PopulationTest, AHoldInFrontOfTheBallLosesToAChaserThatTheBotStops) {
    // Level 6 is the first group's hardest: chasers come back beside the ball and run it down
    // from behind, where a hole held in front never goes.
    game_content::GameWorld g = game();
    play::Style hold;
    hold.plan = play::Style::Plan::Hold;
    hold.ahead = 1.5f;
    EXPECT_FALSE(play::PlayOnce(g, 6, hold).play.won);
    EXPECT_TRUE(play::PlayOnce(g, 6, play::Style{}).play.won);
}

TEST_F(PopulationTest, ALateEyeThatRemembersTheChasersGoneByWaitsForThemBehindTheBall) {
    // Seen most of a second late, a chaser that comes back into the lane from behind is met too
    // late; a player who keeps in mind the ones that went off screen waits for them.
    game_content::GameWorld g = game();
    play::Style forgets;
    forgets.reactionFrames = 50;
    forgets.fingerPixelsPerFrame = 26.0f;
    play::Style remembers = forgets;
    remembers.memory = 4.0f;
    for (int level : {6, 8, 9}) {
        EXPECT_FALSE(play::PlayOnce(g, level, forgets).play.won) << "level " << level;
        EXPECT_TRUE(play::PlayOnce(g, level, remembers).play.won) << "level " << level;
    }
    for (const play::NamedStyle& p : play::HumanPlayers(3, 7)) {
        EXPECT_GT(p.style.memory, 0.0f) << p.name;
    }
}

}  // namespace
