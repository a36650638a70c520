#pragma once
// DrawListMerge: the frame's ImGui draw lists joined into as few lists as the index type can
// reach, each command's indices moved to where its vertices land, so that no command needs a
// vertex offset.
//
// ImGui's OpenGL backend writes every list into the same vertex buffer, and the desktop's
// software renderer finishes all drawing from a buffer before it lets it be rewritten: a wait
// in mid-frame for each list after the first. Joined, the frame goes up at once. The indices
// are moved rather than the commands given a vertex offset because WebGL 2 has no base vertex:
// there the backend ignores ImDrawCmd::VtxOffset, and every list after the first would be drawn
// from the first one's vertices (the SDK's views and the developer overlay, which are ImGui
// windows of their own, came out as stretched triangles or not at all).
//
// A list with more vertices than the index type can reach (ImGui makes one only where the
// backend honours vertex offsets) is passed on as it stands.
//
// Header-only, so that it can be checked without a window.
#include <imgui.h>

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class DrawListMerge {
  public:
    // The most vertices one joined list holds: every index must reach its vertex.
    static constexpr int kMostVertices = std::numeric_limits<ImDrawIdx>::max() + 1;

    // Joins the lists of `data` and points it at the joined ones, which stay valid until the
    // next call.
    void Apply(ImDrawData& data) {
        lists_.clear();
        ImDrawList* into = nullptr;
        std::size_t used = 0;
        for (int i = 0; i < data.CmdListsCount; ++i) {
            ImDrawList& list = *data.CmdLists[i];
            if (list.VtxBuffer.Size > kMostVertices) {
                lists_.push_back(&list);
                into = nullptr;  // what follows goes after it, in drawing order
                continue;
            }
            if (!into || into->VtxBuffer.Size + list.VtxBuffer.Size > kMostVertices) {
                into = Fresh(used++);
            }
            Append(*into, list);
        }
        data.CmdLists = lists_.data();
        data.CmdListsCount = static_cast<int>(lists_.size());
    }

  private:
    // The `n`th joined list of this frame, emptied.
    ImDrawList* Fresh(std::size_t n) {
        if (n == joined_.size()) {
            // Only its buffers are used: nothing is drawn into it through ImGui.
            joined_.push_back(std::make_unique<ImDrawList>(nullptr));
        }
        ImDrawList* list = joined_[n].get();
        list->CmdBuffer.resize(0);
        list->IdxBuffer.resize(0);
        list->VtxBuffer.resize(0);
        lists_.push_back(list);
        return list;
    }

    static void Append(ImDrawList& into, const ImDrawList& list) {
        const unsigned base = static_cast<unsigned>(into.VtxBuffer.Size);
        into.IdxBuffer.reserve(into.IdxBuffer.Size + list.IdxBuffer.Size);
        for (ImDrawCmd command : list.CmdBuffer) {
            const unsigned first = command.IdxOffset;
            const unsigned moved = base + command.VtxOffset;
            command.IdxOffset = static_cast<unsigned>(into.IdxBuffer.Size);
            command.VtxOffset = 0;
            for (unsigned k = first; k < first + command.ElemCount; ++k) {
                into.IdxBuffer.push_back(
                    static_cast<ImDrawIdx>(list.IdxBuffer[static_cast<int>(k)] + moved));
            }
            into.CmdBuffer.push_back(command);
        }
        into.VtxBuffer.reserve(into.VtxBuffer.Size + list.VtxBuffer.Size);
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            into.VtxBuffer.push_back(vertex);
        }
    }

    std::vector<std::unique_ptr<ImDrawList>> joined_;
    std::vector<ImDrawList*> lists_;  // what the draw data points at: joined and passed on
};

}  // namespace engine
