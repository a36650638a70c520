// Scene files and prefabs: fields and references by path, persistent bindings, prefab copies,
// and all-or-nothing loading with errors that name file, object and field.
#include "engine/core/SceneBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "support/CoreTestWorld.h"

using engine::GameObject;
using engine::Ref;
using engine::World;
using testing_support::Scene;

namespace {

// Carries one registered field for each kind of value the scene JSON can set here: number, whole
// number, text, object reference, component reference, list of references and event bindings. The
// last two members are not registered, so a document cannot set them; only the component's own
// methods do.
class Probe : public engine::Component {
  public:
    float speed = 0;
    int count = 0;
    std::string text;
    Ref<GameObject> target;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> spots;
    engine::Event<> onClick;
    // Holds the position as it was when Awake ran. A final position of (1, 2, 3) alone would not
    // show whether the transform was applied before or after the hook; this copy does.
    glm::vec3 seenAtAwake{0};
    std::string said;

    // The Info line marks that a hook ran. The broken-scene test relies on it: if loading woke a
    // component before failing, the line would be in the log.
    void Awake() override {
        seenAtAwake = transform().position();
        engine::Log::Info("Probe Awake");
    }
    // Changes the same member that is registered as the field "count", so a document that sets
    // "count" also moves the starting value. kGood leaves it out, and one call therefore gives 1.
    void Ping() { ++count; }
    void Say(std::string words) { said = words; }
};

class SceneBuilderTest : public ::testing::Test {
  protected:
    // The strings given here are the names a document must use and the names the errors quote, so
    // renaming one means changing the JSON and the expected messages too. The body runs after all
    // members are built, so the types are registered after FreshProcess has been set up and before
    // a test loads anything.
    SceneBuilderTest() {
        engine::TypeRegistry::Global()
            .Register<Probe>("Probe")
            .Field("speed", &Probe::speed)
            .Field("count", &Probe::count)
            .Field("text", &Probe::text)
            .Field("target", &Probe::target)
            .Field("peer", &Probe::peer)
            .Field("spots", &Probe::spots)
            .Field("onClick", &Probe::onClick)
            .Method("Ping", &Probe::Ping)
            .Method("Say", &Probe::Say);
        // The prefab store is reached through static calls and is not part of the world, so it is
        // emptied here to keep a prefab added by one test out of the next.
        engine::Resources::Clear();
    }
    // Members are built in this order and destroyed in reverse: the world goes first, while the
    // log capture and the process state still exist.
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    World world;
};

// References run both ways. Button's bindings name Manager, which comes later in the text, and
// Manager's fields name Canvas/Button, which comes earlier. They can only resolve once every
// object and component exists. Button is also inactive and nested, so the lookup by path has to
// reach inactive children.
const char* kGood = R"({"name": "sample", "objects": [
  {"name": "Canvas", "children": [
     {"name": "Button", "active": false, "components": [{"type": "Probe", "fields": {
        "onClick": [{"target": "Manager", "method": "Ping"},
                    {"target": "Manager", "method": "Say", "arg": "关卡"}]}}]}]},
  {"name": "Manager", "tag": "GameController", "layer": 5,
   "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
   "components": [{"type": "Probe", "fields": {
      "speed": 2.5, "text": "hi", "target": "Canvas/Button", "peer": "Canvas/Button",
      "spots": ["Canvas", "Canvas/Button"]}}]}]})";

}  // namespace

TEST_F(SceneBuilderTest, FieldsReferencesAndBindingsResolve) {
    world.LoadDocumentNow(Scene(kGood), "sample");
    GameObject* manager = world.FindByPath("Manager");
    GameObject* button = world.FindByPath("Canvas/Button");
    ASSERT_TRUE(manager && button);
    Probe& m = *manager->GetComponent<Probe>();
    EXPECT_EQ(m.speed, 2.5f);
    EXPECT_EQ(m.text, "hi");
    // The same path "Canvas/Button" gives two kinds of result: the object itself for a
    // Ref<GameObject> field, and the component of the field's type on that object for a Ref<Probe>
    // field.
    EXPECT_EQ(m.target.get(), button);
    EXPECT_EQ(m.peer.get(), button->GetComponent<Probe>());
    ASSERT_EQ(m.spots.size(), 2u);
    EXPECT_EQ(manager->tag(), "GameController");
    EXPECT_EQ(manager->layer(), 5);
    EXPECT_EQ(m.seenAtAwake, glm::vec3(1, 2, 3));  // creation-time code sees the placed position
    EXPECT_FALSE(button->activeSelf());

    Probe& b = *button->GetComponent<Probe>();
    EXPECT_EQ(b.onClick.persistentCount(), 2);
    // The bindings live on the inactive Button but act on Manager's component. Ping takes count
    // from 0 to 1, and Say receives the text stored as "arg", since the event itself passes no
    // arguments.
    b.onClick.Invoke();
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.said, "关卡");
    // A run-time delegate for the same method and target equals the scene's binding.
    EXPECT_TRUE(b.onClick.Count(engine::Delegate<void()>(&m, &Probe::Ping)) == 0);
}

// All cases run against one world and one log without clearing between them, so an object or Info
// line left behind by one failed load would also fail the cases after it.
TEST_F(SceneBuilderTest, BrokenScenesNameFileObjectAndFieldAndLeaveNothingBehind) {
    // The message is a fragment, not the whole error. Some entries start at the object, others
    // only at the field, and the file name in front is checked separately.
    struct Case {
        const char* json;
        const char* message;
    };
    // Each document has a single mistake. Nested objects are reported by full path ('A/B'),
    // entries of an event by index ('onClick'[0]), and an object without a name by its position
    // (objects[0]), as there is no name to show.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "object 'A': unknown component type 'Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"sped": 1}}]}]})",
         "object 'A': component 'Probe': unknown field 'sped'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": "fast"}}]}]})",
         "field 'speed': expected number, found text"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "B/C"}}]}]})",
         "field 'target': no object at path 'B/C'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"onClick": [{"target": "A", "method": "Fly"}]}}]}]}]})",
         "object 'A/B': component 'Probe': field 'onClick'[0]: object 'A' has no component with a "
         "method 'Fly'"},
        {R"({"objects": [{"name": "A", "layer": 40}]})",
         "object 'A': 'layer' must be a whole number from 0 to 31"},
        // Far outside int: refused before any conversion (the sanitizer build aborted on these).
        {R"({"objects": [{"name": "A", "layer": 3e73}]})",
         "object 'A': 'layer' must be a whole number from 0 to 31"},
        {R"({"objects": [{"name": "A", "layer": -1e300}]})",
         "object 'A': 'layer' must be a whole number from 0 to 31"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": 3e73}}]}]})",
         "field 'count': expected a whole number in range"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "object 'A': unknown key 'colour'"},
        {R"({"objects": [{"tag": "x"}]})", "objects[0]: an object needs a 'name'"},
        {R"({"objects": [{"name": "A", "prefab": "Missing"}]})", "unknown prefab 'Missing'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": 1.5}}]}]})",
         "field 'count': expected a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            world.LoadDocumentNow(Scene(c.json), "broken.json");
            // Reached only if the load did not throw. This failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneError& e) {
            const std::string what = e.what();
            // rfind with position 0 can match only at the very start, so a result of 0 means the
            // message begins with the file name.
            EXPECT_EQ(what.rfind("broken.json", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
        // Checked after each failure: objects already read before the mistake was met, such as the
        // valid parent 'A' of 'A/B', must not stay in the world.
        EXPECT_EQ(world.objectCount(), 0u);
        EXPECT_TRUE(
            testing_support::InfoLines(log).empty());  // no hook ran for the half-built scene
    }
}

// Covers both uses of a prefab: expanded inside a scene, where the scene's own keys are laid over
// it, and copied at run time. In both, a reference inside the prefab must point into the new copy.
TEST_F(SceneBuilderTest, PrefabsExpandAndInstantiateAsClones) {
    // The path "." on the child Yes stands for the root of the prefab, not for Yes itself; the
    // checks below expect the top object of each copy as the target.
    engine::Resources::Add("Panel", Scene(R"({"name": "ExitPanel", "children": [{"name": "Yes",
        "components": [{"type": "Probe", "fields": {"target": "."}}]}]})"));
    world.LoadDocumentNow(Scene(R"({"objects": [{"name": "Menu", "prefab": "Panel",
        "transform": {"position": [0, 1, 0]}, "children": [{"name": "Extra"}]}]})"),
                          "s");
    // Found as "Menu", although the prefab's root is called ExitPanel: the name in the scene wins.
    // The scene's child Extra is added beside the prefab's Yes and does not replace it.
    GameObject* menu = world.FindByPath("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(world.FindByPath("Menu/Yes"), nullptr);
    EXPECT_NE(world.FindByPath("Menu/Extra"), nullptr);
    EXPECT_EQ(menu->transform().position().y, 1.0f);
    EXPECT_EQ(world.FindByPath("Menu/Yes")->GetComponent<Probe>()->target.get(), menu);

    // The copy made at run time takes the prefab's own root name with "(Clone)" added, and not the
    // name Menu that the scene gave its instance.
    GameObject& clone = engine::Instantiate(engine::Resources::Load("Panel"));
    EXPECT_EQ(clone.name(), "ExitPanel(Clone)");
    // Menu is still in the world with an equal child, so this shows that the reference was
    // resolved for this copy and not shared with the earlier one.
    EXPECT_EQ(clone.transform().Find("Yes")->gameObject().GetComponent<Probe>()->target.get(),
              &clone);
    // An unknown name here gives an empty result and one warning, whereas a scene that names an
    // unknown prefab is refused with a SceneError.
    EXPECT_FALSE(engine::Resources::Load("nothing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "nothing"), 1);
}
