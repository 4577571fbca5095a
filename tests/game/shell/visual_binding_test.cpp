/*
 * Checks how marked scene objects become visual entities, and how those entities are tied to the
 * logic entities they show. The first test builds a small object tree, converts it for one scope
 * and reads the labels back to see which objects were taken. The second works without a scene: it
 * makes visual entities by hand, links them by id and type, then destroys some and looks at what
 * the lookups still return. Both use the contexts of the shared shell fixture.
 */
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/visual_ecs_binder.hpp"
#include "shell_fixture.hpp"

using namespace game;
using shell_test::CLabel;
using shell_test::CLabelView;

namespace {

// A scene behaviour that gives its visual entity a label.
class LabelView final : public engine::Behaviour, public IEcsComponent {
public:
    LabelView(ScopeBindType bind, int label)
        : _bind(bind)
        , _label(label) {}
    ScopeBindType BindType() const override { return _bind; }
    // The label is the trace that this behaviour was applied. An entity made without it shows that
    // the scope did not match.
    void AddToEntity(ecs::Entity& entity) override { entity.Set<CLabel>(_label); }

private:
    ScopeBindType _bind;
    int _label;
};

class BindingTest : public shell_test::ShellTest {
protected:
    // Marked objects under one view root: id, type, scope flags of its behaviour, active.
    SceneEcsEntity& Marked(engine::SceneObject& parent, const std::string& id, LogicEcsObjectType type,
                           ScopeBindType scope, int label, bool active = true) {
        auto& object = world.CreateObject(id, parent.GetTransform());
        object.AddComponent<LabelView>(scope, label);
        auto& marker = object.AddComponent<SceneEcsEntity>();
        marker.LogicId = app::DbEntityId(id);
        marker.LogicType = type;
        // Set last, after the behaviour and the marker are in place, so an inactive object is
        // otherwise complete and differs from the others in its active flag alone.
        object.SetActive(active);
        return marker;
    }
    // Gives -1 for an entity without a label, a value no object in the test uses.
    static int Label(const ecs::Entity* e) { return e->Get<CLabel>(-1); }

    engine::World world{registry.operator->()};
    VisualEcsBinder binder{contexts->Visual()};
};

TEST_F(BindingTest, AHiddenViewStillFindsItsObjectsAndConvertsThoseOfTheScope) {
    auto& root = world.CreateObject("Location");
    Marked(root, "s1", LogicEcsObjectType::Station, ScopeBindType::Location, 1);
    Marked(root, "s2", LogicEcsObjectType::Station, ScopeBindType::Mission, 2); // other scope: skipped
    auto& both = Marked(root, "p", LogicEcsObjectType::Player, static_cast<ScopeBindType>(3),
                        3); // both bits: converted for either
    Marked(root, "off", LogicEcsObjectType::Station, ScopeBindType::Location, 4, false);
    auto& manual = Marked(root, "m", LogicEcsObjectType::Item, ScopeBindType::Location, 5);
    // Matches the scope and is active, so this flag alone keeps label 5 out of the result.
    manual.Autobind = false;
    // Lies outside the view's root, so searching the root's children can't find it. It is reached
    // through the view's list of additional objects.
    auto& extraRoot = world.CreateObject("Extra");
    auto& extra = Marked(extraRoot, "x", LogicEcsObjectType::None, ScopeBindType::Location, 6);

    auto& view = root.AddComponent<SceneView>();
    view.AdditionalObjects.emplace_back(&extra);
    EXPECT_FALSE(root.ActiveSelf()) << "the view hides its object";

    auto made = binder.ConvertAll(view, ScopeBindType::Location);
    std::vector<int> labels;
    for (auto* e : made)
        labels.push_back(Label(e));
    // Labels 1 and 3 come from the root in the order they were created, and 6 follows from the
    // additional list. Label 2 has the other scope, 4 is inactive and 5 is not bound
    // automatically.
    EXPECT_EQ(labels, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(made[0]->Get<VLogicRefId>()->Value, app::DbEntityId("s1"));
    EXPECT_FALSE(made[2]->Has<VLogicRefId>()) << "type None carries no logic id";
    EXPECT_EQ(binder.ConvertAll(view, ScopeBindType::Mission).size(), 2u); // s2 and p

    // A single object outside its scope still makes an (empty) entity.
    ecs::Entity& logic = contexts->Game().CreateEntity();
    // The value 4 shares no bit with the object's 3, so its behaviour adds nothing, yet the entity
    // is made and refers to the given logic entity.
    ecs::Entity& bare = binder.ConvertToEntity(both, static_cast<ScopeBindType>(4), &logic);
    EXPECT_EQ(bare.Get<VLogicERef>()->GetValue(), &logic);
    EXPECT_FALSE(bare.Has<CLabel>());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "Create visual entity for Location/p"));

    // A view that was never attached to an object is refused with an exception instead of giving
    // an empty result.
    SceneView unawake;
    EXPECT_THROW(binder.ConvertAll(unawake, ScopeBindType::Location), runtime::InvalidOperationException);
}

TEST_F(BindingTest, LinksFindViewsByIdAndTypeAndDropDestroyedOnes) {
    auto& visual = contexts->Visual();
    auto makeVisual = [&](const char* id, LogicEcsObjectType type, int view) {
        ecs::Entity& e = visual.CreateEntity();
        e.Set<VLogicRefId>(app::DbEntityId(id));
        e.Set<VLogicTypeId>(type);
        e.Set<CLabelView>(view);
        return &e;
    };
    // Two visuals share the id "a" and differ in type, so a search by id alone must find both. The
    // one with id "b" must stay out of it.
    ecs::Entity* station = makeVisual("a", LogicEcsObjectType::Station, 10);
    ecs::Entity* item = makeVisual("a", LogicEcsObjectType::Item, 20);
    makeVisual("b", LogicEcsObjectType::Station, 30);

    ecs::Entity& logic = contexts->Game().CreateEntity();
    int commits = 0;
    auto watch = logic.OnComponentReplaced.Subscribe(
        [&](ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) { ++commits; });
    visual.LinkViewsToLogic(logic, app::DbEntityId("a"), LogicEcsObjectType::None); // id alone: both
    visual.LinkViewToLogic(logic, *station);                                        // already listed
    EXPECT_EQ(commits, 2);
    // The station was linked twice but is listed once, and the order is that of creation.
    EXPECT_EQ(VisualContext::EnumerateVisualsFor(&logic), (std::vector<ecs::Entity*>{station, item}));
    // The link runs both ways: the visual also refers back to its logic entity.
    EXPECT_EQ(station->Get<VLogicERef>()->GetValue(), &logic);
    EXPECT_EQ((VisualContext::EnumerateViewsFor<CLabelView, int>(&logic)), (std::vector<int>{10, 20}));

    // Destroyed without being unlinked first. The lookup must pass over the dead entry and give
    // the item's 20 instead.
    station->Destroy();
    EXPECT_EQ((EntityEx::FirstOrDefault<CLabelView, int>(&logic, visual)), 20);
    item->Destroy();
    // No living view is left, so the result is the default int, 0. First, called next, throws in
    // the same situation.
    EXPECT_EQ((EntityEx::FirstOrDefault<CLabelView, int>(&logic, visual)), 0);
    try {
        (void)EntityEx::First<CLabelView, int>(logic, visual);
        FAIL();
    } catch (const runtime::InvalidOperationException& e) {
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the text.
        EXPECT_EQ(std::string(e.what()).rfind("Failed to locate component of type: '", 0), 0u) << e.what();
        EXPECT_NE(
            std::string(e.what()).find("' for entity #" + std::to_string(logic.creationIndex()) + ":\n"),
            std::string::npos);
        EXPECT_NE(std::string(e.what()).find("CVisualERef"), std::string::npos);
    }

    ecs::Entity& other = contexts->Game().CreateEntity();
    // The id "b" exists, but as a station. With a type given both must match, so nothing is found
    // and the strict form throws.
    EXPECT_THROW(visual.LinkViewsToLogic(other, app::DbEntityId("b"), LogicEcsObjectType::Item),
                 runtime::InvalidOperationException);
    visual.TryLinkViewsToLogic(other, app::DbEntityId("b"), LogicEcsObjectType::Item);
    // The tolerant form finds nothing either, but still leaves the entity with a link component
    // whose list is empty.
    EXPECT_TRUE(other.Has<CVisualERef>());
    EXPECT_TRUE(VisualContext::EnumerateVisualsFor(&other).empty());

    // A list given back to the pool does not leak its links to the next owner.
    logic.Remove<CVisualERef>();
    // Created right after the removal, so that it may receive the list just given back. The id
    // "none" matches no visual, so any entry found in its list would be left over from the earlier
    // owner.
    ecs::Entity& next = contexts->Game().CreateEntity();
    visual.TryLinkViewsToLogic(next, app::DbEntityId("none"), LogicEcsObjectType::None);
    EXPECT_TRUE(VisualContext::EnumerateVisualsFor(&next).empty());
}

} // namespace
