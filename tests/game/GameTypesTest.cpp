/*
 * Loads a small scene that names the game's components by type string, then checks that object
 * references and a number reached their fields and that a button method can be found by name.
 * RegisterGameTypes has to run before the load, because the scene loader resolves the type names
 * through the registry.
 */
#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/framework/FPSTool.h"
#include "game/framework/ObjSp.h"

namespace {

TEST(GameTypes, ScenesCanNameTheFrameworkComponentsAndTheirFields) {
    engine::ProcessState::ResetAll();
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::World world;
    world.LoadDocumentNow(engine::ParseJson(R"({"name": "t", "objects": [
        {"name": "Win"}, {"name": "Lose"},
        {"name": "Panels", "components": [{"type": "ObjSp",
            "fields": {"failPanel": "Lose", "winPanel": "Win"}}]},
        {"name": "Fps", "components": [{"type": "FPSTool", "fields": {"updateInterval": 1.5}}]},
        {"name": "Keep", "components": [{"type": "DontDstroySp"}, {"type": "DataMgr"},
            {"type": "DataMgr_qor"}, {"type": "BtnDebug"}]}
    ]})",
                                            "t.json"),
                          "t.json");
    // Stops the test before the dereferences below if the scene produced no ObjSp.
    ASSERT_TRUE(ObjSp::_Instance);
    EXPECT_EQ(ObjSp::_Instance->failPanel->name(), "Lose");
    EXPECT_EQ(ObjSp::_Instance->winPanel->name(), "Win");
    // 1.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(world.Find("Fps")->GetComponent<FPSTool>()->updateInterval, 1.5f);
    EXPECT_NE(engine::TypeRegistry::Global().Find("BtnDebug")->FindMethod("VideoTrue"), nullptr);
}

}  // namespace
