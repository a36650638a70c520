/*
 * Each inserted body sits in one list, a cell's or the wide one, and remembers its cell and slot,
 * so Erase finds it without a scan even after its shape has moved.
 */
#include "engine/physics/BodyGrid.h"

namespace engine {

void BodyGrid::Insert(PhysicsBody& body) {
    body.cell = CellOf(body);
    if (body.cell != PhysicsBody::kWide) {
        // Index rounds down: a centre at x = -1 gets corner -4.
        body.cellCorner = glm::vec2(static_cast<float>(Index(body.world.center.x)),
                                    static_cast<float>(Index(body.world.center.z))) *
                          kCell;
    }
    std::vector<PhysicsBody*>& home = body.cell == PhysicsBody::kWide ? wide_ : cells_[body.cell];
    body.gridded = true;
    body.cellSlot = home.size();
    home.push_back(&body);
}

void BodyGrid::Erase(PhysicsBody& body) {
    if (!body.gridded) {
        return;
    }
    body.gridded = false;
    const auto take = [&](std::vector<PhysicsBody*>& home) {
        PhysicsBody* last = home.back();
        // When the body is itself the last, this changes nothing and pop_back removes it.
        home[body.cellSlot] = last;
        last->cellSlot = body.cellSlot;
        home.pop_back();
    };
    if (body.cell == PhysicsBody::kWide) {
        take(wide_);
        return;
    }
    const auto found = cells_.find(body.cell);
    take(found->second);
    // ForEachNear weighs a box's cells against cells_.size(), so emptied cells must not stay
    // counted.
    if (found->second.empty()) {
        cells_.erase(found);
    }
}

void BodyGrid::Clear() {
    for (auto& [key, cell] : cells_) {
        // The bodies must still exist here; with the flag down, a later Erase returns at once.
        for (PhysicsBody* body : cell) {
            body->gridded = false;
        }
    }
    for (PhysicsBody* body : wide_) {
        body->gridded = false;
    }
    cells_.clear();
    wide_.clear();
}

}  // namespace engine
