/*
 * Checks how renderers share or own materials, how a material stores its named properties, and how
 * scene JSON becomes meshes, materials and renderer settings. Materials are shared between
 * renderers until one asks for its own through material(), which copies the shared one and puts
 * the copy in its place. Scene loading resolves names through the type registry and the mesh
 * library, both process-wide, so they are filled before a document that uses them is loaded. Bad
 * fields must fail with an error that names the file and object.
 */
#include "engine/graphics/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"

using namespace engine;

namespace {

TEST(MeshRenderer, MaterialInstanceIsMadeOnFirstAccessAndKeepsChangesToItself) {
    ProcessState::ResetAll();
    World world;
    auto shared = std::make_shared<Material>("Ground");
    shared->SetColor({0, 1, 0, 1});
    auto* a = world.CreateObject("A").AddComponent<MeshRenderer>();
    auto* b = world.CreateObject("B").AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call copies the shared material. From here on, changes through this reference
    // affect only renderer a.
    Material& own = a->material();
    EXPECT_EQ(own.name(), "Ground (Instance)");
    EXPECT_EQ(own.color(), (Color{0, 1, 0, 1}));
    // A second call returns the same instance; a new copy each time would lose earlier changes.
    EXPECT_EQ(&a->material(), &own);
    // The instance also takes the shared slot, so sharedMaterial() on a no longer returns the
    // material that was assigned.
    EXPECT_EQ(a->sharedMaterial().get(), &own);
    own.SetMainTextureOffset({0, 0.5f});
    own.SetColor({1, 0, 0, 1});
    EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0.0f));
    EXPECT_EQ(b->sharedMaterial()->color(), (Color{0, 1, 0, 1}));
    // Reading sharedMaterial() makes no copy, so b still uses the common material.
    EXPECT_FALSE(b->hasMaterialInstance());

    auto* c = world.CreateObject("C").AddComponent<MeshRenderer>();
    // A renderer that was given no material copies the default one, so material() can return a
    // reference here too.
    EXPECT_EQ(c->material().name(), "Default-Material (Instance)");
}

TEST(MeshRenderer, TexturePropertiesAreKeptApart) {
    Material m;
    auto texture = Texture::Make("hole", 2, 2);
    m.SetTexture("_MainTex", texture);
    m.SetTextureOffset("_MainTex", {0.0f, 1.5f});
    m.SetTextureScale("_DetailTex", {2.0f, 2.0f});
    // The main texture accessors read the "_MainTex" entry, so both ways of access see one value.
    EXPECT_EQ(m.mainTexture(), texture);
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.0f, 1.5f));
    // Offset and scale are separate: setting the scale of "_DetailTex" leaves its offset at zero,
    // and "_MainTex" keeps a scale of one.
    EXPECT_EQ(m.GetTextureOffset("_DetailTex"), glm::vec2(0.0f));
    EXPECT_EQ(m.GetTextureScale("_DetailTex"), glm::vec2(2.0f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    EXPECT_EQ(m.GetTexture("_DetailTex"), nullptr);
    // A colour that was never set reads as white, while an unset texture reads as null.
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::White());
}

TEST(MeshRenderer, SceneFieldsDescribeMeshAndMaterial) {
    ProcessState::ResetAll();
    // Registration follows the reset and comes before the first load, so that the type names in
    // the JSON can be resolved.
    RegisterEngineTypes(TypeRegistry::Global());
    World world;
    world.LoadDocumentNow(ParseJson(R"({"objects": [{"name": "Hole", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Disc"}},
        {"type": "MeshRenderer", "fields": {"material": {"name": "HoleSurface", "color": "#000000",
            "colors": {"_EmissionColor": [0.5, 0.5, 0.5]}, "textureOffsets": {"_MainTex": [0, 0.25]}}, "castShadows": false,
            "opening": "Cutter"}}]}]})",
                                    "hole.json"),
                          "hole.json");
    GameObject& hole = *world.Find("Hole");
    // This compares pointers, not contents: Primitive must hand out the same shared mesh on each
    // call.
    EXPECT_EQ(hole.GetComponent<MeshFilter>()->mesh, Mesh::Primitive(PrimitiveType::Disc));
    const Material& m = *hole.GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(m.name(), "HoleSurface");
    EXPECT_EQ(m.color(), Color::Black());
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.0f, 0.25f));
    EXPECT_FALSE(hole.GetComponent<MeshRenderer>()->castShadows);
    EXPECT_EQ(hole.GetComponent<MeshRenderer>()->opening, Opening::Cutter);

    // A mesh the game made and registered is named like a primitive.
    auto figure = std::make_shared<const Mesh>(Mesh{"Figure", {}, {}, {}, {}, {}, {}});
    // Must come before the load, since an unknown mesh name is an error, as "Teapot" shows below.
    AssetLibrary<const Mesh>::Add("Figure", figure);
    world.LoadDocumentNow(ParseJson(R"({"objects": [{"name": "F", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Figure"}}]}]})",
                                    "figure.json"),
                          "figure.json");
    EXPECT_EQ(world.Find("F")->GetComponent<MeshFilter>()->mesh, figure);

    // In order: an unknown mesh name, a misspelt material key, an unknown opening name, and a
    // number where a name is expected.
    const char* bad[] = {
        R"({"type": "MeshFilter", "fields": {"mesh": "Teapot"}})",
        R"({"type": "MeshRenderer", "fields": {"material": {"colour": [1, 1, 1]}}})",
        R"({"type": "MeshRenderer", "fields": {"opening": "Hole"}})",
        R"({"type": "MeshRenderer", "fields": {"opening": 1}})",
    };
    for (const char* component : bad) {
        const std::string scene =
            std::string(R"({"objects": [{"name": "X", "components": [)") + component + "]}]}";
        try {
            world.LoadDocumentNow(ParseJson(scene, "bad.json"), "bad.json");
            // Reached only when the load does not throw. It records a failure and lets the loop go
            // on to the next case.
            ADD_FAILURE() << component;
        } catch (const SceneError& e) {
            // Only the part locating the error is compared, so the rest of the message may be
            // reworded.
            EXPECT_NE(std::string(e.what()).find("bad.json: object 'X'"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
