// Process state has one owner, engine::ProcessState: no mutable static variable lives anywhere
// else in engine/, sdk/, game/ or app/ (a module keeps its state in a struct reached through
// ProcessState::Get<T>(); a static name the game's design keeps is a reference into it), and
// every state that outlives a reset is one of those ProcessState.h lists, with its reason.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "MutableStatics.h"
#include "SourceText.h"

namespace {

const std::vector<std::string> kLayers = {"engine", "sdk", "game", "app"};
// Compared as whole strings with what SourceFiles returns, so these must stay relative to the
// source root and use forward slashes.
const std::set<std::string> kOwner = {"engine/core/ProcessState.h", "engine/core/ProcessState.cpp"};

// Runs a snippet through the same two steps as the real sources, CodeOnly then FindMutableStatics,
// so the cases test both together. Each result reads "line: declaration", with lines counted from
// 1.
std::vector<std::string> Found(const std::string& text) {
    std::vector<std::string> names;
    for (const source::MutableStatic& s : source::FindMutableStatics(source::CodeOnly(text))) {
        names.push_back(std::to_string(s.line) + ": " + s.declaration);
    }
    return names;
}

TEST(StateOwner, FindsMutableStaticsInEveryScopeAndNothingElse) {
    struct Case {
        const char* name;
        const char* code;
        std::vector<std::string> found;
    };
    // Expected entries stand in source order, and literals in them are already emptied: the text
    // "a;b" comes back as "", which also shows that its semicolon did not end the statement. The
    // last case expects nothing at all, so each construct added to it is a check against false
    // alarms.
    const std::vector<Case> cases = {
        {"namespace scope, named and anonymous",
         "int counter = 0;\nnamespace a { namespace {\nWorld* current = nullptr;\n} }",
         {"1: int counter = 0", "3: World* current = nullptr"}},
        {"a static member and its definition",
         "class A {\n  public:\n    static bool isFail;\n    static inline int n = 0;\n};\n"
         "bool A::isFail = false;",
         {"3: static bool isFail", "4: static inline int n = 0", "6: bool A::isFail = false"}},
        {"function-local, also inside a lambda and after a nested block",
         "void f() {\n    if (x) { g(); } else { h(); }\n    static std::map<int, "
         "std::function<void(bool)>> "
         "m;\n    auto l = [] { static int calls = 0; };\n}",
         {"3: static std::map<int, std::function<void(bool)>> m", "4: static int calls = 0"}},
        {"a pointer to const is still a mutable pointer; a const pointer to new'd state is state",
         "const char* kText = \"a;b\";\nvoid f() { static T* const t = new T(); }",
         {"1: const char* kText = \"\"", "2: static T* const t = new T()"}},
        {"constants, references, functions, types and statements are none",
         "constexpr int kA = 1;\nconst std::string kB = \"x\";\nconst char* const kC = \"y\";\n"
         "static constexpr const char* kD = R\"(;{)\";\nstd::string& alias = Get<S>().name;\n"
         "int f(int);\nvoid g() { static const bool once = [] { return true; }(); int local = 1; "
         "}\n"
         "struct S { static T& Get() { static T* const s = Own(); return *s; } int member = 1;\n"
         "  static inline bool& shown = Shown(); static void h(); };\n"
         "enum class E { A = 1, B };\nusing X = int;\nnamespace fs = std::filesystem;\n"
         "constexpr int kN = 1'000; // static int commented;\n#define STATIC static int x;\n"
         "A::A() = default;\nbool operator==(const A&, const A&);",
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Found(c.code), c.found) << c.name;
    }
}

TEST(StateOwner, NoMutableStaticLivesOutsideProcessState) {
    const std::vector<std::string> files = source::SourceFiles(HOLE_SOURCE_ROOT, kLayers);
    // Without this floor, a root that yields few or no files would leave the report empty and the
    // test would pass having checked almost nothing.
    ASSERT_GT(files.size(), 100u) << "no sources read from " << HOLE_SOURCE_ROOT;
    // Gathers the finds of all files, so one failure lists every place to mend instead of stopping
    // at the first.
    std::string report;
    for (const std::string& file : files) {
        if (kOwner.contains(file)) {
            continue;
        }
        const std::string code =
            source::CodeOnly(source::ReadFile(std::string(HOLE_SOURCE_ROOT) + "/" + file));
        for (const source::MutableStatic& s : source::FindMutableStatics(code)) {
            report += file + ":" + std::to_string(s.line) + ": " + s.declaration + "\n";
        }
    }
    EXPECT_EQ(report, "") << "mutable statics outside engine::ProcessState (keep the state in a "
                             "struct reached through ProcessState::Get<T>()):\n"
                          << report;
}

// Compares two sets of names in both directions: each Lasting<T>() call in the code must be listed
// in the header, and each listed name must be used by a call.
TEST(StateOwner, EveryStateThatOutlivesAResetIsListedWithItsReason) {
    // Read without CodeOnly, because the list itself is written in comments, which CodeOnly would
    // remove.
    const std::string header =
        source::ReadFile(std::string(HOLE_SOURCE_ROOT) + "/engine/core/ProcessState.h");
    // A line such as "//   - Clock (Clock.h): kept" yields Clock. The three spaces, the file name
    // in parentheses and at least one non-blank character after the colon are all required, so an
    // entry without a reason does not count as listed.
    const std::regex listed(R"(//   - (\w+) \([\w.]+\): \S)");
    std::set<std::string> names;
    for (std::sregex_iterator it(header.begin(), header.end(), listed), end; it != end; ++it) {
        names.insert((*it)[1]);
    }
    // An empty list most likely means that the comment's layout no longer fits the pattern, so the
    // test stops here with that message.
    ASSERT_FALSE(names.empty()) << "no list of lasting states in ProcessState.h";
    // Matches a call with one plain name between the angle brackets and empty parentheses, as in
    // Lasting<Clock>(), and captures Clock.
    const std::regex use(R"(Lasting<(\w+)>\(\))");
    std::set<std::string> used;
    // The owner's files are not skipped here, unlike in the test above. CodeOnly matters again: a
    // call that is merely mentioned in a comment or a string must not count as a use.
    for (const std::string& file : source::SourceFiles(HOLE_SOURCE_ROOT, kLayers)) {
        const std::string code =
            source::CodeOnly(source::ReadFile(std::string(HOLE_SOURCE_ROOT) + "/" + file));
        for (std::sregex_iterator it(code.begin(), code.end(), use), end; it != end; ++it) {
            // Recorded even when the name is not listed; the check after it reports that case and
            // lets the scan go on.
            used.insert((*it)[1]);
            EXPECT_TRUE(names.contains((*it)[1]))
                << file << ": ProcessState::Lasting<" << (*it)[1]
                << "> is not in ProcessState.h's list of what outlives a reset";
        }
    }
    // The reverse direction must wait until every file has been scanned, since a name's only use
    // may be in the last one. It keeps entries from staying in the list after their state is gone.
    for (const std::string& name : names) {
        EXPECT_TRUE(used.contains(name))
            << "ProcessState.h lists " << name << ", which no code uses";
    }
}

}  // namespace
