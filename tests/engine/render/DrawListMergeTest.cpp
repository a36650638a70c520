#include "engine/render/DrawListMerge.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// A draw list of `vertices` vertices, each marked by its x, and one command per entry of
// `commands` (vertex offset, indices relative to it).
struct Command {
    unsigned vtxOffset;
    std::vector<ImDrawIdx> indices;
};

std::unique_ptr<ImDrawList> MakeList(float mark, int vertices,
                                     const std::vector<Command>& commands) {
    auto list = std::make_unique<ImDrawList>(nullptr);
    for (int i = 0; i < vertices; ++i) {
        list->VtxBuffer.push_back(ImDrawVert{ImVec2(mark, static_cast<float>(i)), ImVec2(), 0});
    }
    for (const Command& c : commands) {
        ImDrawCmd command;
        command.VtxOffset = c.vtxOffset;
        command.IdxOffset = static_cast<unsigned>(list->IdxBuffer.Size);
        command.ElemCount = static_cast<unsigned>(c.indices.size());
        for (const ImDrawIdx index : c.indices) {
            list->IdxBuffer.push_back(index);
        }
        list->CmdBuffer.push_back(command);
    }
    return list;
}

// The vertices each command draws, in order, as the backend reads them: index plus the
// command's vertex offset, when `honoursVtxOffset` (desktop GL), or the index alone (WebGL 2).
std::vector<ImVec2> Drawn(const ImDrawData& data, bool honoursVtxOffset) {
    std::vector<ImVec2> drawn;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& command : list.CmdBuffer) {
            for (unsigned k = 0; k < command.ElemCount; ++k) {
                const unsigned index = list.IdxBuffer[static_cast<int>(command.IdxOffset + k)] +
                                       (honoursVtxOffset ? command.VtxOffset : 0);
                drawn.push_back(list.VtxBuffer[static_cast<int>(index)].pos);
            }
        }
    }
    return drawn;
}

void ExpectSame(const std::vector<ImVec2>& a, const std::vector<ImVec2>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << "vertex " << i;
        EXPECT_EQ(a[i].y, b[i].y) << "vertex " << i;
    }
}

ImDrawData DataOf(std::vector<ImDrawList*>& lists) {
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists.data();
    data.CmdListsCount = static_cast<int>(lists.size());
    return data;
}

// The background's list and two windows' lists: joined into one, they draw the same vertices
// whether or not the backend honours vertex offsets, as WebGL 2's does not.
TEST(DrawListMerge, JoinedListsDrawTheirOwnVerticesWithoutVertexOffsets) {
    auto background = MakeList(1, 8, {{0, {0, 1, 2}}, {0, {4, 5, 7}}});
    auto banner = MakeList(2, 4, {{0, {0, 1, 2, 2, 3, 0}}});
    auto video = MakeList(3, 5, {{0, {4, 3, 2}}, {0, {0, 1}}});
    std::vector<ImDrawList*> lists{background.get(), banner.get(), video.get()};
    ImDrawData data = DataOf(lists);
    const std::vector<ImVec2> before = Drawn(data, true);

    DrawListMerge merge;
    merge.Apply(data);
    ASSERT_EQ(data.CmdListsCount, 1);
    for (const ImDrawCmd& command : data.CmdLists[0]->CmdBuffer) {
        EXPECT_EQ(command.VtxOffset, 0u);
    }
    ExpectSame(Drawn(data, false), before);
    ExpectSame(Drawn(data, true), before);

    // The next frame starts afresh.
    std::vector<ImDrawList*> again{banner.get()};
    ImDrawData next = DataOf(again);
    merge.Apply(next);
    ASSERT_EQ(next.CmdListsCount, 1);
    EXPECT_EQ(next.CmdLists[0]->VtxBuffer.Size, 4);
    ExpectSame(Drawn(next, false), Drawn(DataOf(again), true));
}

// More vertices than 16-bit indices reach go into a second joined list, in drawing order; a list
// that alone holds more (ImGui's own vertex offsets inside it) is passed on as it stands.
TEST(DrawListMerge, SplitsWhereTheIndicesCannotReachAndPassesOnListsTooBigToJoin) {
    const int most = DrawListMerge::kMostVertices;
    auto first = MakeList(1, most - 10, {{0, {0, 1, static_cast<ImDrawIdx>(most - 11)}}});
    auto second = MakeList(2, 20, {{0, {19, 0, 5}}});
    auto huge =
        MakeList(3, most + 100, {{0, {0, 1, 2}}, {static_cast<unsigned>(most), {99, 0, 1}}});
    auto last = MakeList(4, 3, {{0, {2, 1, 0}}});
    std::vector<ImDrawList*> lists{first.get(), second.get(), huge.get(), last.get()};
    ImDrawData data = DataOf(lists);
    const std::vector<ImVec2> before = Drawn(data, true);

    DrawListMerge merge;
    merge.Apply(data);
    ASSERT_EQ(data.CmdListsCount, 4);
    EXPECT_EQ(data.CmdLists[2], huge.get());
    for (int l = 0; l < data.CmdListsCount; ++l) {
        EXPECT_LE(data.CmdLists[l]->VtxBuffer.Size, l == 2 ? most + 100 : most);
    }
    ExpectSame(Drawn(data, true), before);
}

}  // namespace
}  // namespace engine
