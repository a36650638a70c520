/*
 * Checks the text format that replays input: each line holds a frame number, an event name and its
 * arguments, and parsing yields a list of events ordered by frame. Errors carry the script's name
 * and line number, and limits on file and line length are tested on both sides of the boundary.
 * Parsing works on a string, while loading reads a file first and reports problems with it through
 * the same error type. The corpus test at the end feeds stored inputs to the parser.
 */
#include "engine/input/InputScript.h"
#include "tests/support/FuzzCorpus.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputScript, ReadsEveryKindOfLineInFrameOrder) {
    // The text mixes comments, a blank line, leading spaces, tabs and a Windows line ending, and
    // its first event belongs to frame 4, so the parser has to sort.
    const auto events = ParseInputScript(
        "# a recorded run\n"
        "\n"
        "  4 up 10.5 -3   # trailing comment\r\n"
        "0\tdown 1 2\n"
        "1 move 3e2 4\n"
        "1 key 27\n"
        "2 touch 3 cancelled 5 6\n"
        "3 click Canvas/Main Menu/Play\n"
        "5 key F1\n",
        "run.txt");
    // An assertion that stops the test, because the lines below index up to 6.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Down);
    EXPECT_EQ(events[0].position, glm::vec2(1, 2));
    EXPECT_EQ(events[0].origin, "run.txt:4");
    EXPECT_EQ(events[1].position, glm::vec2(300, 4));
    // Both events of frame 1 keep the order in which they were written.
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Key);
    EXPECT_EQ(events[2].code, 27);
    EXPECT_EQ(events[3].kind, InputEvent::Kind::Touch);
    EXPECT_EQ(events[3].code, 3);
    EXPECT_EQ(events[3].phase, TouchPhase::Canceled);
    // The path runs to the end of the line, so object names may contain spaces.
    EXPECT_EQ(events[4].path, "Canvas/Main Menu/Play");
    EXPECT_EQ(events[5].kind, InputEvent::Kind::Up);
    // Written first, but placed after the click of frame 3 and before the key of frame 5.
    EXPECT_EQ(events[5].frame, 4);
    EXPECT_EQ(events[5].position, glm::vec2(10.5f, -3));
    EXPECT_EQ(events[6].code, Input::FunctionKey(1));  // the window's own key, by name
}

TEST(InputScript, ABadLineIsAnErrorNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Values such as 1e308 fit a double but not a float, so they must be refused instead of
    // turning into infinity. The last frame number is beyond the 64-bit signed range.
    for (const Case& c : {
             Case{"jump 1 2", "run.txt:2: expected a frame number"},
             Case{"-1 down 1 2", "run.txt:2: expected a frame number"},
             Case{"1 fly 1 2", "run.txt:2: unknown event 'fly'"},
             Case{"1 down 1", "run.txt:2: missing y"},
             Case{"1 down 1 2 3", "run.txt:2: unexpected '3'"},
             Case{"1 down nan 2", "run.txt:2: expected x as a number"},
             Case{"1 move 1 1e99",
                  "run.txt:2: y '1e99' is out of range: a position in pixels is at most 3.4e38"},
             Case{"1 down 1e308 0", "run.txt:2: x '1e308' is out of range"},
             Case{"1 down -1e39 0", "run.txt:2: x '-1e39' is out of range"},
             Case{"1 key 2.5", "run.txt:2: expected a key code"},
             Case{"1 key F13", "run.txt:2: expected a key code"},
             Case{"1 touch 0 lifted 1 2", "run.txt:2: unknown touch phase 'lifted'"},
             Case{"1 touch x began 1 2", "run.txt:2: expected a finger id"},
             Case{"1 click   ", "run.txt:2: missing an object path"},
             Case{"99999999999999999999 key 1",
                  "run.txt:2: expected a frame number as a whole number from 0 to "
                  "9223372036854775807, found '99999999999999999999'"},
         }) {
        try {
            ParseInputScript(std::string("0 key 27\n") + c.line + "\n", "run.txt");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const InputScriptError& e) {
            // A substring is enough, so a case may give only the start of a longer message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.line << " -> " << e.what();
        }
    }
}

// A scratch script of `bytes` bytes: `0 key 27` lines, padded by comments to the size.
std::string WriteScript(const std::string& name, std::size_t bytes) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::string line = "0 key 27 #";
    // 99 characters plus the newline make each line exactly 100 bytes, which lets callers work out
    // the event count from the size.
    line.resize(99, '.');
    line += '\n';
    std::string text;
    while (text.size() + line.size() <= bytes) {
        text += line;
    }
    // The remainder is filled with blank lines, which add bytes but no events. For 4194304 bytes
    // that is 41943 lines and 4 newlines.
    text.append(bytes - text.size(), '\n');
    // Binary mode stops the platform from widening newlines, which would change the size. The
    // temporary stream closes at the end of this statement, so the file is complete when the path
    // is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(InputScript, AScriptOrALineOverItsLimitIsRefused) {
    const std::string fits = WriteScript("input-at-limit.txt", kMaxInputScriptBytes);
    // A file of exactly the limit is accepted; one more byte is refused below.
    EXPECT_EQ(LoadInputScript(fits).size(), kMaxInputScriptBytes / 100);
    const std::string over = WriteScript("input-over-limit.txt", kMaxInputScriptBytes + 1);
    try {
        LoadInputScript(over);
        ADD_FAILURE() << "read a script over the limit";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "input script: '" + over + "' is larger than the 4194304 bytes allowed");
    }
    std::filesystem::remove(fits);
    std::filesystem::remove(over);

    // "1 click Canvas/" is 15 characters, so the padding brings the line to exactly 4096 bytes.
    // The newline does not count towards the limit.
    const std::string longest = "1 click Canvas/" + std::string(kMaxInputLineBytes - 15, 'x');
    EXPECT_EQ(ParseInputScript("0 key 27\n" + longest + "\n", "run.txt").size(), 2u);
    try {
        ParseInputScript("0 key 27\n" + longest + "x\n", "run.txt");
        ADD_FAILURE() << "read a line over the limit";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "run.txt:2: line longer than 4096 bytes");
    }
}

TEST(InputScript, AFileThatCannotBeReadIsNamed) {
    const std::string missing = ::testing::TempDir() + "/no-such-input.txt";
    try {
        LoadInputScript(missing);
        ADD_FAILURE() << "read a missing file";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

// Every seed and every crasher the fuzzer ever found parses or fails cleanly.
TEST(InputScript, TheFuzzCorpusParsesOrFailsCleanly) {
    testing_support::ReplayCorpus("input_script", [](const testing_support::CorpusFile& file) {
        try {
            // Only InputScriptError counts as a clean failure; an exception of another type leaves
            // the lambda. The file name is passed in as the script's name for messages.
            ParseInputScript(file.bytes, file.path.filename().string());
        } catch (const InputScriptError&) {
        }
    });
}

}  // namespace
}  // namespace engine
