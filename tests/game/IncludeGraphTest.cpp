// The folders of game/ include one another in one direction only: every include edge between two
// folders (a file of one naming a header of the other) is read from the sources, and a cycle of
// such edges, however long, fails with the files that make it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// folder -> folder it includes -> the files that do it
using FolderGraph = std::map<std::string, std::map<std::string, std::set<std::string>>>;

// Builds the graph from the text of the files, without preprocessing. Files lying directly in
// game/ are skipped, and files in nested folders count for their top-level folder.
FolderGraph ReadFolderIncludes(const fs::path& game) {
    // Group 1 is the folder after game/. The slash behind it is required, so "game/GameTypes.h"
    // gives no edge while "game/ads/MyAD.h" gives ads.
    const std::regex include(R"(^\s*#\s*include\s*"game/([^/"]+)/)");
    FolderGraph graph;
    for (const fs::directory_entry& folder : fs::directory_iterator(game)) {
        if (!folder.is_directory()) {
            continue;
        }
        const std::string from = folder.path().filename().string();
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) {
                continue;
            }
            std::ifstream in(file.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                // Includes within a folder are dropped here; otherwise each such folder would form
                // a cycle with itself.
                if (std::regex_search(line, match, include) && match[1] != from) {
                    graph[from][match[1]].insert(fs::relative(file.path(), game).string());
                }
            }
        }
    }
    return graph;
}

// One cycle of folders (its first folder repeated at the end), or empty when there is none.
std::vector<std::string> FindCycle(const FolderGraph& graph) {
    // Open marks a folder on the current path, Done one fully explored without a cycle. New must
    // stay first: marks[...] creates missing entries with value zero, which is New.
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    // Depth-first search that receives itself as self so that it can recurse. It returns true as
    // soon as cycle is filled, and each caller passes that up without touching path again.
    auto visit = [&](auto&& self, const std::string& folder) -> bool {
        marks[folder] = Mark::Open;
        path.push_back(folder);
        if (const auto edges = graph.find(folder); edges != graph.end()) {
            for (const auto& [to, files] : edges->second) {
                if (marks[to] == Mark::Open) {
                    // The part of path before the repeated folder only led to the ring and is cut
                    // off. With path ads, channel, gameplay and an edge back to ads, the result is
                    // ads, channel, gameplay, ads.
                    cycle.assign(std::find(path.begin(), path.end(), to), path.end());
                    cycle.push_back(to);
                    return true;
                }
                if (marks[to] == Mark::New && self(self, to)) {
                    return true;
                }
            }
        }
        path.pop_back();
        // Done lets a folder be reached again by another way: in the diamond, framework is met
        // from both ads and gameplay and is no cycle.
        marks[folder] = Mark::Done;
        return false;
    };
    // Starts from each unvisited folder, since one start need not reach them all.
    for (const auto& [folder, edges] : graph) {
        if (marks[folder] == Mark::New && visit(visit, folder)) {
            break;
        }
    }
    return cycle;
}

// Prints one line per edge with the files behind it. Both at() calls rely on cycle coming from
// this same graph; an empty cycle gives an empty text.
std::string Describe(const FolderGraph& graph, const std::vector<std::string>& cycle) {
    std::string text;
    for (std::size_t i = 0; i + 1 < cycle.size(); ++i) {
        text += cycle[i] + " -> " + cycle[i + 1] + " (";
        for (const std::string& file : graph.at(cycle[i]).at(cycle[i + 1])) {
            text += " " + file;
        }
        text += " )\n";
    }
    return text;
}

TEST(IncludeGraph, FindsCyclesOfAnyLengthAndNoneInADag) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edges;
        std::vector<std::string> cycle;
    };
    // The expected cycles begin with the alphabetically first folder because std::map is walked in
    // key order.
    const std::vector<Case> cases = {
        {"two folders both ways",
         {{"gameplay", "level"}, {"level", "gameplay"}},
         {"gameplay", "level", "gameplay"}},
        {"three in a ring",
         {{"ads", "channel"}, {"channel", "gameplay"}, {"gameplay", "ads"}},
         {"ads", "channel", "gameplay", "ads"}},
        {"a diamond is no cycle",
         {{"level", "gameplay"}, {"level", "ads"}, {"gameplay", "framework"}, {"ads", "framework"}},
         {}},
    };
    for (const Case& c : cases) {
        FolderGraph graph;
        for (const auto& [from, to] : c.edges) {
            graph[from][to].insert(from + "/File.cpp");
        }
        EXPECT_EQ(FindCycle(graph), c.cycle) << c.name;
    }
}

TEST(IncludeGraph, TheFoldersOfGameIncludeEachOtherInOneDirectionOnly) {
    const FolderGraph graph = ReadFolderIncludes(HOLE_GAME_SOURCE);
    // A wrong source path or a broken pattern would give an empty graph, which has no cycle and
    // would pass; this check prevents that.
    ASSERT_TRUE(graph.contains("level")) << "no include edges read from " << HOLE_GAME_SOURCE;
    const std::vector<std::string> cycle = FindCycle(graph);
    EXPECT_TRUE(cycle.empty()) << "include cycle between folders of game/:\n"
                               << Describe(graph, cycle);
}

}  // namespace
