#pragma once
// BodyGrid: the physics world's bodies by where they are on the ground plane (x and z), in
// cells kCell wide, to answer "which bodies may meet this box" for the trigger tests and rays
// without reading the others.
//
// A body is kept in the cell of its shape's centre; one wider than half a cell (a floor, a long
// wall), or too far out to count cells, is kept with the wide bodies, which every question
// visits. A narrow body meets a box only if its centre is within a quarter cell of it, so the
// cells of the box widened by half a cell (twice that, for rounding) hold every such body. A move
// costs a few instructions while the body stays in its cell; entering another and leaving cost the
// same at any size (the last body of the cell takes the place of the one that leaves).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsBody.h"

namespace engine {

class BodyGrid {
  public:
    static constexpr float kCell = 4.0f;

    void Insert(PhysicsBody& body);
    void Erase(PhysicsBody& body);
    // Follows the body's shape to where it is now; true when it changed cells.
    bool Moved(PhysicsBody& body) {
        if (StaysInCell(body) || CellOf(body) == body.cell) {
            return false;
        }
        Erase(body);
        Insert(body);
        return true;
    }
    // Moved for a body that only changed place (its shape's size is as it was).
    bool Slid(PhysicsBody& body) {
        const glm::vec3& c = body.world.center;
        if (body.cell != PhysicsBody::kWide && c.x >= body.cellCorner.x &&
            c.x < body.cellCorner.x + kCell && c.z >= body.cellCorner.y &&
            c.z < body.cellCorner.y + kCell) {
            return false;
        }
        return Moved(body);
    }
    void Clear();

    // Calls `visit(body)` for the wide bodies and those of the cells around the box.
    template <class Visit>
    void ForEachNear(const glm::vec3& lowest, const glm::vec3& highest, Visit&& visit) const {
        for (PhysicsBody* body : wide_) {
            visit(*body);
        }
        if (!OnGrid(lowest.x) || !OnGrid(lowest.z) || !OnGrid(highest.x) || !OnGrid(highest.z)) {
            ForEachCell([&](const std::vector<PhysicsBody*>& cell) {
                for (PhysicsBody* body : cell) {
                    visit(*body);
                }
            });
            return;
        }
        constexpr float kWiden = kCell * 0.5f;
        const std::int64_t firstX = Index(lowest.x - kWiden);
        const std::int64_t lastX = Index(highest.x + kWiden);
        const std::int64_t firstZ = Index(lowest.z - kWiden);
        const std::int64_t lastZ = Index(highest.z + kWiden);
        // A box over more cells than hold bodies reads the cells that do.
        if ((lastX - firstX + 1) * (lastZ - firstZ + 1) >
            static_cast<std::int64_t>(cells_.size())) {
            ForEachCell([&](const std::vector<PhysicsBody*>& cell) {
                for (PhysicsBody* body : cell) {
                    visit(*body);
                }
            });
            return;
        }
        for (std::int64_t x = firstX; x <= lastX; ++x) {
            for (std::int64_t z = firstZ; z <= lastZ; ++z) {
                const auto cell = cells_.find(Key(x, z));
                if (cell != cells_.end()) {
                    for (PhysicsBody* body : cell->second) {
                        visit(*body);
                    }
                }
            }
        }
    }

  private:
    // Past this a body is kept with the wide: within it a cell's corner (a whole number of
    // cells times kCell) is exact in a float, so StaysInCell and Index agree to the last bit,
    // and a float's step is far below the quarter cell the widening allows for rounding.
    static constexpr float kLimit = 1.0e6f;

    static bool Narrow(const PhysicsBody& body) {
        return body.reach.x <= kCell * 0.25f && body.reach.z <= kCell * 0.25f;
    }
    // The test a move of a narrow body within its cell costs.
    static bool StaysInCell(const PhysicsBody& body) {
        const glm::vec3& c = body.world.center;
        return body.cell != PhysicsBody::kWide && Narrow(body) && c.x >= body.cellCorner.x &&
               c.x < body.cellCorner.x + kCell && c.z >= body.cellCorner.y &&
               c.z < body.cellCorner.y + kCell;
    }

    static bool OnGrid(float coordinate) { return coordinate > -kLimit && coordinate < kLimit; }
    // floor(coordinate / kCell) without a call to the library (kCell is a power of two, so the
    // product is exact).
    static std::int64_t Index(float coordinate) {
        const float cells = coordinate * (1.0f / kCell);
        const auto index = static_cast<std::int64_t>(cells);
        return cells < static_cast<float>(index) ? index - 1 : index;
    }
    static std::int64_t Key(std::int64_t x, std::int64_t z) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(x) << 32) |
                                         (static_cast<std::uint64_t>(z) & 0xffffffffu));
    }
    static std::int64_t CellOf(const PhysicsBody& body) {
        const glm::vec3& c = body.world.center;
        if (!Narrow(body) || !OnGrid(c.x) || !OnGrid(c.z)) {
            return PhysicsBody::kWide;
        }
        return Key(Index(c.x), Index(c.z));
    }
    template <class Each>
    void ForEachCell(Each&& each) const {
        for (const auto& entry : cells_) {
            each(entry.second);
        }
    }

    std::unordered_map<std::int64_t, std::vector<PhysicsBody*>> cells_;
    std::vector<PhysicsBody*> wide_;
};

}  // namespace engine
