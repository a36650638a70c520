// The level table: the shipped one reads, in groups that end in their hardest level, and meets
// its patterns one by one; a bad entry is refused with
// an error naming the level and the field.
#include "game/content/LevelTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/SceneFile.h"
#include "game/content/EnemyPattern.h"
#include "tests/support/FuzzCorpus.h"

namespace {

// Sixty copies of one small level, numbered 1..60.
engine::Value Table(const std::string& level = R"({"length": 30, "holeSpeed": 4, "holeLane": 3,
    "powerDecay": 2, "groups": [{"x": 12, "count": 2, "every": 5, "mode": "pingpong",
    "speed": 1, "wait": 0.5, "route": [[0, -4], [0, 4]]}]})") {
    // Each level is the same text, so a fault in it is met first in level 1, which is why the
    // expected messages of the bad entries name that level.
    engine::Value levels = engine::Value::MakeArray();
    for (int n = 1; n <= 60; ++n) {
        engine::Value l = engine::ParseJson(level, "level");
        // The number is set after parsing, so the texts passed in leave "level" out.
        l.Set("level", n);
        levels.Push(std::move(l));
    }
    engine::Value doc = engine::Value::MakeObject();
    doc.Set("levels", std::move(levels));
    return doc;
}

// Turns the outcome of a read into text that can be compared. Only LevelTableError is caught; any
// other exception escapes and fails the test. The file name passed is just the label that the
// messages begin with.
std::string ErrorOf(const engine::Value& doc) {
    try {
        ReadLevelTable(doc, "levels.json");
    } catch (const LevelTableError& e) {
        return e.what();
    }
    return "no error";
}

TEST(LevelTable, TheShippedTableHasSixtyLevelsInGroupsThatEachEndInTheirHardestLevel) {
    const std::vector<LevelRow> levels =
        LoadLevelTable(std::string(HOLE_GAME_CONTENT_DIR) + "/levels/levels.json");
    // Fatal, because the loops below index up to 9 * 6 + 5 = 59.
    ASSERT_EQ(levels.size(), 60u);
    // Groups of six: each ends in its hardest level, and the next group starts easier.
    for (std::size_t group = 0; group < 10; ++group) {
        // Index of the group's last level: group 0 covers indices 0 to 5, which are levels 1 to 6,
        // and its last is index 5.
        const std::size_t last = group * 6 + 5;
        for (std::size_t i = group * 6; i < last; ++i) {
            EXPECT_LT(Difficulty(levels[i]), Difficulty(levels[last])) << "level " << i + 1;
        }
        // The tenth group has no successor, so the comparison with the next level is left out
        // there.
        if (last + 1 < levels.size()) {
            EXPECT_LT(Difficulty(levels[last + 1]), Difficulty(levels[last]))
                << "level " << last + 2;
        }
    }
    // The first level: one enemy stands in the ball's lane, and the hole starts off to the side,
    // beyond its reach of the lane: only the player's drag clears the way.
    EXPECT_GE(std::abs(levels[0].holeLane), 3.0f);
    int inLane = 0;
    for (const EnemyGroup& g : levels[0].groups) {
        for (const Walker& w : Walkers(g)) {
            // Adds 1 for each enemy whose own walk touches the lane. Walkers are counted rather
            // than groups, so a group with several members in the lane would add more than one.
            inLane += RouteReachesLane(w.spots);
        }
    }
    EXPECT_EQ(inLane, 1);
}

TEST(LevelTable, TheShippedTableMeetsItsPatternsOneByOne) {
    const std::vector<LevelRow> levels =
        LoadLevelTable(std::string(HOLE_GAME_CONTENT_DIR) + "/levels/levels.json");
    // Maps each named pattern to the level that first uses it.
    std::map<Pattern, int> first;
    for (const LevelRow& level : levels) {
        // Collects the patterns this level uses for the first time. Being a set, it counts a new
        // pattern once even when several groups of the level share it.
        std::set<Pattern> fresh;
        for (const EnemyGroup& g : level.groups) {
            // Plain routes are not counted as a pattern to be met. `first` is updated only after
            // all groups are seen, so every new pattern of the level lands in `fresh`.
            if (g.pattern != Pattern::Route && !first.contains(g.pattern)) {
                fresh.insert(g.pattern);
            }
        }
        EXPECT_LE(fresh.size(), 1u) << "level " << level.number << " brings more than one pattern";
        for (Pattern p : fresh) {
            first[p] = level.number;
        }
    }
    EXPECT_GE(first.size(), 8u) << "distinct named patterns";
    // A pattern is met first at the start of a group, or in the first group.
    for (const auto& [pattern, level] : first) {
        // Groups hold six levels, so a remainder of 1 marks a group's first level: 7, 13, 19 and
        // so on. Levels 1 to 6 may introduce patterns anywhere.
        EXPECT_TRUE(level <= 6 || level % 6 == 1)
            << engine::EnumText(pattern) << " at level " << level;
    }
}

TEST(LevelTable, ReadsEveryFieldOfALevel) {
    const std::vector<LevelRow> levels = ReadLevelTable(Table(), "levels.json");
    // Index 6 is level 7, whose number differs from the index, so mixing up the two would show.
    const LevelRow& l = levels[6];
    EXPECT_EQ(l.number, 7);
    EXPECT_EQ(l.length, 30.0f);
    EXPECT_EQ(l.holeSpeed, 4.0f);
    EXPECT_EQ(l.holeLane, 3.0f);
    EXPECT_EQ(l.powerDecay, 2.0f);
    ASSERT_EQ(l.groups.size(), 1u);
    const EnemyGroup& g = l.groups[0];
    EXPECT_EQ(g.count, 2);
    EXPECT_EQ(g.every, 5.0f);
    // The mode "pingpong" reads as not looping; "cycle" is the other mode a route may have.
    EXPECT_FALSE(g.loop);
    EXPECT_EQ(g.speed, 1.0f);
    EXPECT_EQ(g.wait, 0.5f);
    ASSERT_EQ(g.route.size(), 2u);
    // A spot is written as [x, z], so the second number of [0, 4] arrives in z.
    EXPECT_EQ(g.route[1].z, 4.0f);
    EXPECT_EQ(l.enemyCount(), 2);
}

TEST(LevelTable, ABadEntryNamesTheLevelAndTheField) {
    struct Case {
        // A label for the failure message; it plays no part in the comparison.
        const char* what;
        std::string level;
        // Only the beginning of the message, so the wording after it may change freely.
        std::string expected;
    };
    // The off-track cases rest on sums. Three members from x 22, 5 apart, put the last at 22 + 2 *
    // 5 = 32, past the length of 30; the chaser from 20 with a run of 12 also ends at 32. The
    // circle at z 5 with radius 2 reaches z 7, a value also refused for a plain route's spot. A
    // count of 1.00000001 would round to exactly 1 as a float, so the check has to look at the
    // number before it is narrowed.
    const Case cases[] = {
        {"missing field", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "groups": []})",
         "levels.json: level 1: field 'powerDecay': missing"},
        {"wrong type", R"({"length": "long", "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": []})",
         "levels.json: level 1: field 'length': expected a number, found text"},
        {"out of range", R"({"length": 30, "holeSpeed": 4, "holeLane": 9, "powerDecay": 2,
           "groups": []})",
         "levels.json: level 1: field 'holeLane': expected a number from"},
        {"misspelt field", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": [], "holespeed": 3})",
         "levels.json: level 1: field 'holespeed': unknown field"},
        {"bad mode", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": [{"x": 5, "count": 1, "mode": "circle", "speed": 1, "wait": 0,
           "route": [[0, 0]]}]})",
         "levels.json: level 1: group 1: field 'mode': expected \"cycle\" or \"pingpong\""},
        {"empty route", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": [{"x": 5, "count": 1, "mode": "cycle", "speed": 1, "wait": 0,
           "route": []}]})",
         "levels.json: level 1: group 1: field 'route': needs at least one spot"},
        {"spot off the side", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": [{"x": 5, "count": 1, "mode": "cycle", "speed": 1, "wait": 0,
           "route": [[0, 0], [2, 7]]}]})",
         "levels.json: level 1: group 1: field 'route[1]': z must lie on the track"},
        {"last member past the finish", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"x": 22, "count": 3, "every": 5, "mode": "cycle",
           "speed": 1, "wait": 0, "route": [[0, 0]]}]})",
         "levels.json: level 1: group 1: field 'route': a spot lies off the track"},
        {"unknown pattern", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": [{"pattern": "spiral", "x": 5}]})",
         "levels.json: level 1: group 1: field 'pattern': expected one of route, stand"},
        {"a field of another pattern", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"pattern": "sweep", "x": 5, "radius": 2}]})",
         "levels.json: level 1: group 1: field 'radius': unknown field"},
        {"a route's mode on a pattern", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"pattern": "circle", "x": 5, "mode": "cycle"}]})",
         "levels.json: level 1: group 1: field 'mode': unknown field"},
        {"a gate without its second leaf", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"pattern": "gate", "x": 5, "count": 3}]})",
         "levels.json: level 1: group 1: field 'count': a gate's members come in pairs"},
        {"a circle off the side", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"pattern": "circle", "x": 15, "z": 5, "radius": 2}]})",
         "levels.json: level 1: group 1: field 'pattern': a spot of the circle lies beside"},
        {"a chaser past the finish", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"pattern": "chaser", "x": 20, "run": 12}]})",
         "levels.json: level 1: group 1: field 'pattern': a spot of the chaser lies off the track"},
        {"a zigzag's turns", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": [{"pattern": "zigzag", "x": 5, "turns": 2.5}]})",
         "levels.json: level 1: group 1: field 'turns': expected a whole number"},
        {"fractional count", R"({"length": 30, "holeSpeed": 4, "holeLane": 0, "powerDecay": 2,
           "groups": [{"x": 5, "count": 1.5, "mode": "cycle", "speed": 1, "wait": 0,
           "route": [[0, 0]]}]})",
         "levels.json: level 1: group 1: field 'count': expected a whole number"},
        {"count whole only as a float", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"x": 5, "count": 1.00000001, "mode": "cycle",
           "speed": 1, "wait": 0, "route": [[0, 0]]}]})",
         "levels.json: level 1: group 1: field 'count': expected a whole number from 1 to 40, "
         "found 1.00000001"},
        // The number as written, not as the float it overflows to.
        {"a spacing beyond any float", R"({"length": 30, "holeSpeed": 4, "holeLane": 0,
           "powerDecay": 2, "groups": [{"x": 5, "count": 2, "every": 1e308, "mode": "cycle",
           "speed": 1, "wait": 0, "route": [[0, 0]]}]})",
         "levels.json: level 1: group 1: field 'every': expected a number from 0 to 100, found "
         "1e+308"},
    };
    for (const Case& c : cases) {
        // Compares from the start of the message, so the file, the level, the group where there is
        // one, and the field must all be right and in this order. On failure the table is read
        // again to print the whole text.
        EXPECT_EQ(ErrorOf(Table(c.level)).rfind(c.expected, 0), 0u)
            << c.what << ": " << ErrorOf(Table(c.level));
    }
}

// Level 37 with `groups` groups of `members` enemies, each walking `spots` spots in one place.
engine::Value TableWithCrowd(int groups, int members, int spots) {
    // Starts from a valid table, so only the level changed below can be refused.
    engine::Value doc = Table();
    engine::Value::Array list;
    for (int g = 0; g < groups; ++g) {
        // With `every` at 0 and each spot at [0, 0], all enemies stand at x 12, well inside the
        // track. No position check can refuse the level, only the limits on size.
        engine::Value group = engine::ParseJson(
            R"({"x": 12, "every": 0, "mode": "cycle", "speed": 1, "wait": 0})", "group");
        group.Set("count", members);
        // Builds the route from `spots` copies of the same [0, 0] pair.
        group.Set("route", engine::Value::Array(static_cast<std::size_t>(spots),
                                                engine::Value::Array{0, 0}));
        list.push_back(std::move(group));
    }
    // Index 36 is level 37. Its default group is replaced rather than added to, so the counts are
    // exactly those asked for.
    doc.Find("levels")->asArray()[36].Set("groups", std::move(list));
    return doc;
}

TEST(LevelTable, ALevelHoldsAtMostTheDocumentedGroupsEnemiesAndPatrolSpots) {
    struct Case {
        int groups, members, spots;
        std::string expected;  // empty: the level reads
    };
    // The rows sit at the limits and just past them. 4 groups of 31 make 124 enemies, each group
    // being allowed by itself; 2 groups of 40 on 7 spots make 560 spots with only 80 enemies, so
    // the spot limit alone is broken. With 500 groups of 40 both groups and enemies are over, and
    // the number of groups is reported.
    const Case cases[] = {
        {32, 1, 1, ""},
        {3, 40, 4, ""},  // 120 enemies on 480 spots
        {1, 1, 16, ""},
        {500, 40, 1, "levels.json: level 37: field 'groups': 500 groups, at most 32 a level"},
        {33, 1, 1, "levels.json: level 37: field 'groups': 33 groups, at most 32 a level"},
        {4, 31, 1, "levels.json: level 37: field 'groups': 124 enemies in all, at most 120"},
        {1, 41, 1, "levels.json: level 37: group 1: field 'count': expected a number from 1 to 40"},
        {1, 1, 17, "levels.json: level 37: group 1: field 'route': 17 spots, at most 16 a route"},
        {2, 40, 7, "levels.json: level 37: field 'groups': 560 patrol spots in all"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(TableWithCrowd(c.groups, c.members, c.spots));
        // An empty text marks a level that must be accepted, so it is compared with the "no error"
        // result; the other rows compare a prefix.
        if (c.expected.empty()) {
            EXPECT_EQ(error, "no error");
        } else {
            EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        }
    }
    // A pattern's spots count as its members walk them: 40 zigzags of 13 turning points each.
    engine::Value zigzags = Table();
    // 40 members stay within the limit for one group and for the level, so only the 40 * 13 = 520
    // spots can be refused. Counting the group's pattern once would give 13 and let it through.
    zigzags.Find("levels")->asArray()[36].Set(
        "groups", engine::ParseJson(R"([{"pattern": "zigzag", "x": 1, "count": 40,
                                         "stride": 0.5, "turns": 12}])",
                                    "groups"));
    const std::string error = ErrorOf(zigzags);
    EXPECT_EQ(error.rfind("levels.json: level 37: field 'groups': 520 patrol spots in all", 0), 0u)
        << error;
}

TEST(LevelTable, LevelsMustBeSixtyInOrder) {
    engine::Value shuffled = Table();
    // Index 4 is level 5. Calling it 6 leaves the list at sixty entries but breaks the order, so
    // the message gives the place in the list and the number found there.
    shuffled.Find("levels")->asArray()[4].Set("level", 6);
    EXPECT_EQ(ErrorOf(shuffled).rfind("levels.json: level 5: field 'level': levels must be listed "
                                      "in order 1..60; found 6",
                                      0),
              0u)
        << ErrorOf(shuffled);

    // Dropping the last entry keeps 1 to 59 in order, so only the length of the list is wrong.
    engine::Value short_ = Table();
    short_.Find("levels")->asArray().pop_back();
    EXPECT_EQ(ErrorOf(short_), "levels.json: field 'levels': expected 60 levels, found 59");
}

// What the fuzzer found (and the seeds it started from) reads or is refused, never a crash.
TEST(LevelTable, EveryFileOfTheFuzzCorpusReadsOrIsRefused) {
    testing_support::ReplayCorpus("level_table", [](const testing_support::CorpusFile& file) {
        // Both outcomes pass: a table that reads, or a LevelTableError, which is swallowed here.
        // An exception of another type is not caught by this handler.
        try {
            for (const LevelRow& level : LoadLevelTable(file.path.string())) {
                // A table that is accepted must also give a usable difficulty, so an infinite or
                // undefined result counts as a failure even though the file was read.
                EXPECT_TRUE(std::isfinite(Difficulty(level)));
            }
        } catch (const LevelTableError&) {
        }
    });
}

TEST(LevelTable, AFileThatDoesNotParseIsALevelTableError) {
    // The path leads to no file, so a failure to load reaches the caller as the same error type as
    // a bad field, and one handler covers both.
    EXPECT_THROW(LoadLevelTable("/nonexistent/levels.json"), LevelTableError);
}

TEST(LevelDifficulty, ThreatPerSecondOfBallTravelCountsOnlyEnemiesThatReachTheLane) {
    LevelRow level;
    level.length = 30.0f;
    // The standing enemy adds 1 and the two crossing ones 1.5 each, so the sum is 1 + 2 * 1.5 = 4.
    // The last group moves faster and has more members, yet adds nothing because its z stays
    // between 3 and 5.
    level.groups = {
        {12, 1, 0, false, 0.0f, 0.0f, {{0, 0}}, Pattern::Route, {}},  // standing in the lane: 1
        {15, 2, 4, false, 2.0f, 0.5f, {{0, -4}, {0, 4}}, Pattern::Route, {}},  // crossing at
                                                                               // 2/s: 1.5 each
        {20, 3, 2, false, 3.0f, 0.5f, {{0, 3}, {6, 5}}, Pattern::Route, {}},   // never near the
                                                                               // lane: 0
    };
    // The distance of 30 + 1.95 at 4 units a second takes 7.9875 seconds, so the expected
    // difficulty is 4 / 7.9875, about 0.5. A longer level with the same enemies would score lower.
    const float travel = (30.0f + 1.95f) / 4.0f;
    EXPECT_FLOAT_EQ(Difficulty(level), 4.0f / travel);
}

TEST(LevelDifficulty, ARouteReachesTheLaneThroughASpotOrASegmentWalked) {
    struct Case {
        // The spots in walking order, given as {x, z}; only z decides whether the lane is reached.
        std::vector<TrackPoint> route;
        bool reaches;
    };
    // The lane reaches to 1 either side of z 0, its edge included: 1.0 counts and 1.5 does not. A
    // walk from z -3 to 3 has no spot in the lane but passes through it. In the fifth route only
    // the second stretch, from 3 to -2, crosses, so each stretch has to be tested. The last two
    // stay on one side throughout.
    const Case cases[] = {
        {{{0, 0.5f}}, true},
        {{{0, 1.0f}}, true},  // the lane's edge
        {{{0, 1.5f}}, false},
        {{{0, -3}, {2, 3}}, true},  // crosses between its spots
        {{{0, 2}, {4, 3}, {0, -2}}, true},
        {{{0, 2}, {4, 2}, {4, 5}}, false},
        {{{0, -1.5f}, {4, -5}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RouteReachesLane(c.route), c.reaches) << "first z " << c.route[0].z;
    }
}

}  // namespace
