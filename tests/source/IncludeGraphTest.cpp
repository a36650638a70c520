// Who includes whom, read from the sources. Layers point down only: engine <- sdk <- game <- app
// (a file may include its own layer's files and those of the layers before it). The folders of
// every layer (the files at the top of game/ counting as one more folder) include one another in
// one direction only, and so do headers: a cycle of any length fails with the files that make it.
// Components (a header and its source, named by the path without its extension) include each
// other in one direction only too, but for the loops listed below, each a knot of classes that
// call one another: a new loop, or a listed one that changed or went, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SourceText.h"

namespace {

const std::vector<std::string> kLayers = {"engine", "sdk", "game", "app"};

// node -> node it includes -> the files that do it
using Graph = std::map<std::string, std::map<std::string, std::set<std::string>>>;

struct Include {
    std::string from;  // file
    std::string to;    // included file, as written (from the top of the tree)
};

std::vector<Include> ReadIncludes() {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    for (const std::string& file : source::SourceFiles(HOLE_SOURCE_ROOT, kLayers)) {
        std::istringstream text(source::ReadFile(std::string(HOLE_SOURCE_ROOT) + "/" + file));
        std::string line;
        std::smatch match;
        while (std::getline(text, line)) {
            if (std::regex_search(line, match, include)) {
                includes.push_back({file, match[1]});
            }
        }
    }
    return includes;
}

std::string Folder(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// A header and its source are one component: a source's includes are its header's edges.
std::string Component(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

int LayerOf(const std::string& path) {
    const auto it = std::find(kLayers.begin(), kLayers.end(), path.substr(0, path.find('/')));
    return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

// One cycle (its first node repeated at the end), or empty when there is none.
std::vector<std::string> FindCycle(const Graph& graph) {
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    auto visit = [&](auto&& self, const std::string& node) -> bool {
        marks[node] = Mark::Open;
        path.push_back(node);
        if (const auto edges = graph.find(node); edges != graph.end()) {
            for (const auto& [to, files] : edges->second) {
                if (marks[to] == Mark::Open) {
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
        marks[node] = Mark::Done;
        return false;
    };
    for (const auto& [node, edges] : graph) {
        if (marks[node] == Mark::New && visit(visit, node)) {
            break;
        }
    }
    return cycle;
}

// The strongly connected parts of `graph` with more than one node (each a set of nodes that
// reach one another), found by Tarjan's method.
std::set<std::set<std::string>> Knots(const Graph& graph) {
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::set<std::set<std::string>> knots;
    auto visit = [&](auto&& self, const std::string& node) -> void {
        index[node] = low[node] = static_cast<int>(index.size());
        stack.push_back(node);
        onStack.insert(node);
        if (const auto edges = graph.find(node); edges != graph.end()) {
            for (const auto& [to, files] : edges->second) {
                if (!index.contains(to)) {
                    self(self, to);
                    low[node] = std::min(low[node], low[to]);
                } else if (onStack.contains(to)) {
                    low[node] = std::min(low[node], index[to]);
                }
            }
        }
        if (low[node] != index[node]) {
            return;
        }
        std::set<std::string> knot;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            knot.insert(member);
        } while (member != node);
        if (knot.size() > 1) {
            knots.insert(std::move(knot));
        }
    };
    for (const auto& [node, edges] : graph) {
        if (!index.contains(node)) {
            visit(visit, node);
        }
    }
    return knots;
}

// The part of `graph` between `nodes`.
Graph Within(const Graph& graph, const std::set<std::string>& nodes) {
    Graph part;
    for (const std::string& from : nodes) {
        for (const auto& [to, files] : graph.at(from)) {
            if (nodes.contains(to)) {
                part[from][to] = files;
            }
        }
    }
    return part;
}

std::string Describe(const Graph& graph, const std::vector<std::string>& cycle) {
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

// The graph of `includes` between the nodes `node` maps files to (no edge from a node to
// itself); files `node` maps to nothing are left out.
template <class NodeOf>
Graph GraphOf(const std::vector<Include>& includes, NodeOf node) {
    Graph graph;
    for (const Include& include : includes) {
        const std::string from = node(include.from);
        const std::string to = node(include.to);
        if (!from.empty() && !to.empty() && from != to) {
            graph[from][to].insert(include.from);
        }
    }
    return graph;
}

TEST(IncludeGraph, FindsCyclesOfAnyLengthAndNoneInADag) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edges;
        std::vector<std::string> cycle;
    };
    const std::vector<Case> cases = {
        {"two nodes both ways",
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
        Graph graph;
        for (const auto& [from, to] : c.edges) {
            graph[from][to].insert(from + "/File.cpp");
        }
        EXPECT_EQ(FindCycle(graph), c.cycle) << c.name;
    }
}

// A header that includes another component's header while that component's source includes it
// back is a loop, though neither the headers nor the folders show one.
TEST(IncludeGraph, AHeaderAndASourceMakeALoopBetweenComponents) {
    const std::vector<Include> includes = {
        {"game/level/LevelFlow.h", "game/gameplay/Hole.h"},
        {"game/gameplay/Hole.cpp", "game/level/LevelFlow.h"},
        {"game/gameplay/Hole.cpp", "game/gameplay/Hole.h"},
    };
    const Graph components = GraphOf(includes, Component);
    EXPECT_EQ(FindCycle(components),
              (std::vector<std::string>{"game/gameplay/Hole", "game/level/LevelFlow",
                                        "game/gameplay/Hole"}));
    EXPECT_EQ(Knots(components),
              (std::set<std::set<std::string>>{{"game/gameplay/Hole", "game/level/LevelFlow"}}));
    const Graph headers = GraphOf(includes, [](const std::string& file) {
        return file.ends_with(".h") ? file : std::string();
    });
    EXPECT_TRUE(FindCycle(headers).empty());
}

// The files at the top of game/ are a folder of their own: a loop through them is a loop.
TEST(IncludeGraph, TheTopOfGameIsAFolderToo) {
    const std::vector<Include> includes = {
        {"game/GameTypes.cpp", "game/content/ContentTypes.h"},
        {"game/content/Assembly.cpp", "game/GameTypes.h"},
    };
    const Graph folders = GraphOf(includes, Folder);
    EXPECT_EQ(FindCycle(folders), (std::vector<std::string>{"game", "game/content", "game"}));
}

TEST(IncludeGraph, LayersIncludeOnlyThemselvesAndTheLayersBelow) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_GT(includes.size(), 500u) << "no includes read from " << HOLE_SOURCE_ROOT;
    std::string report;
    for (const Include& include : includes) {
        const int to = LayerOf(include.to);
        if (to > LayerOf(include.from)) {
            report += include.from + " includes " + include.to + "\n";
        }
    }
    EXPECT_EQ(report, "") << "an include up the layers engine <- sdk <- game <- app:\n" << report;
}

TEST(IncludeGraph, TheFoldersOfEveryLayerIncludeEachOtherInOneDirectionOnly) {
    const Graph graph = GraphOf(ReadIncludes(), [](const std::string& file) {
        return LayerOf(file) >= 0 ? Folder(file) : std::string();
    });
    ASSERT_TRUE(graph.contains("game/level"));
    ASSERT_TRUE(graph.contains("engine/physics"));
    const std::vector<std::string> cycle = FindCycle(graph);
    EXPECT_TRUE(cycle.empty()) << "include cycle between folders:\n" << Describe(graph, cycle);
}

TEST(IncludeGraph, HeadersIncludeEachOtherInOneDirectionOnly) {
    const Graph graph = GraphOf(ReadIncludes(), [](const std::string& file) {
        return LayerOf(file) >= 0 && file.ends_with(".h") ? file : std::string();
    });
    ASSERT_TRUE(graph.contains("engine/core/GameObject.h"));
    const std::vector<std::string> cycle = FindCycle(graph);
    EXPECT_TRUE(cycle.empty()) << "include cycle between headers:\n" << Describe(graph, cycle);
}

// The loops between components that stand today, each a knot of classes that know one another
// inside one folder (an object and its components, the physics world and its bodies, a backend
// and its facets). They are to shrink, not to grow: untie one and take it off the list.
const std::set<std::set<std::string>> kKnownKnots = {
    {"engine/audio/AudioSource", "engine/audio/AudioSystem"},
    {"engine/core/Component", "engine/core/FieldCodec", "engine/core/GameObject",
     "engine/core/ObjectPath", "engine/core/ObjectWatch", "engine/core/Resources",
     "engine/core/SceneBuilder", "engine/core/Scheduler", "engine/core/Transform",
     "engine/core/TypeRegistry", "engine/core/World"},
    {"engine/graphics/Animator", "engine/graphics/GraphicsSystem",
     "engine/graphics/ParticleSystem"},
    {"engine/input/Input", "engine/input/InputEvent", "engine/input/InputState"},
    {"engine/physics/BodyGrid", "engine/physics/BodyRecords", "engine/physics/BulletBridge",
     "engine/physics/Collider", "engine/physics/Overlap", "engine/physics/Physics",
     "engine/physics/PhysicsBody", "engine/physics/PhysicsWorld", "engine/physics/Rigidbody",
     "engine/physics/TriggerPairs"},
    {"engine/storage/PlayerPrefs", "engine/storage/PrefsDatabase"},
    {"engine/video/VideoPlayer", "engine/video/VideoSystem"},
    {"game/audio_ui/RippleBase", "game/audio_ui/RippleButton"},
    {"game/channel/ExitGameManager", "game/channel/ExitPanelTemplate", "game/channel/ExitPanelUI",
     "game/channel/QorExitPanelUI"},
    {"game/content/EnemyPattern", "game/content/LevelTable"},
    {"game/framework/DDebug", "game/framework/FrameworkSession"},
    {"sdk/FullscreenAds", "sdk/SdkBackend"},
};

TEST(IncludeGraph, ComponentsIncludeEachOtherInOneDirectionOnlyButForTheKnownKnots) {
    const Graph graph = GraphOf(ReadIncludes(), [](const std::string& file) {
        return LayerOf(file) >= 0 ? Component(file) : std::string();
    });
    ASSERT_TRUE(graph.contains("engine/core/GameObject"));
    std::string report;
    for (const std::set<std::string>& knot : Knots(graph)) {
        if (!kKnownKnots.contains(knot)) {
            const Graph part = Within(graph, knot);
            report += "a loop that is not on the list:\n" + Describe(part, FindCycle(part));
        }
    }
    for (const std::set<std::string>& knot : kKnownKnots) {
        if (!Knots(graph).contains(knot)) {
            report += "a listed loop changed or went (mend the list): " + *knot.begin() + " ...\n";
        }
    }
    EXPECT_EQ(report, "") << report;
}

}  // namespace
