/*
 * Checks the life of a view: the factory loads a template by widget name, has the creator make a
 * pool for it, takes a copy, initialises it and records it as a dialog in its layer. Closing goes
 * the other way, from inner views outward, and hands the copies back to their pools. ViewFixture
 * connects the factory to small test implementations of its three partners, and the creator logs
 * registrations and disposals so that tests can compare their exact order. The later tests cover
 * the view base class: inner views, repeated or failing initialisation and the wording of its
 * errors.
 */
#include "../message_of.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "framework/pools/pool_manager.hpp"
#include "framework/pools/register_pool_types.hpp"
#include "framework/pools/scene_objects_pool.hpp"
#include "framework/views/gui_exceptions.hpp"
#include "framework/views/gui_factory.hpp"
#include "framework/views/register_view_types.hpp"
#include "framework/views/view_gui_base.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <map>

namespace framework {
namespace {

using testing::MessageOf;

using Log = std::vector<std::string>;
// ViewFixture points this at its own log and clears it on destruction. Creator writes through it
// without a check, so it needs a live fixture, and two fixtures must not overlap: the second would
// take over the log and then clear the pointer.
Log* gLog = nullptr; // the test's log, for views made by cloning

class X : public ViewCanvasBase {
public:
    int inits = 0;
    // Makes the hook throw before it counts, so inits holds completed runs only.
    bool failInit = false;

protected:
    void CustomInit() override {
        if (failInit)
            throw runtime::Exception("boom");
        ++inits;
    }
};
// Derived from X to tell lookups by exact class from lookups that would accept subclasses.
class SubX final : public X {};
class Y final : public ViewCanvasBase {};
class Z final : public ViewCanvasBase {};
class W final : public ViewCanvasBase {};
/// Makes one managed inner view when it is initialised.
class Panel final : public ViewCanvasBase {
protected:
    // Being made in the hook, the inner view is created again whenever the panel is initialised
    // again. Item is a separate widget name for a Y, so it has its own pool.
    void CustomInit() override { CreateInnerView<Y>("Item"); }
};
/// Holds a view in an editor-set field.
class Holder final : public ViewCanvasBase {
public:
    // The fixture registers this field with EditorSetAttribute, which lets self-diagnostics find
    // it through the registry and check it.
    engine::Ref<X> child;
};

class Creator final : public IViewCreator {
public:
    PoolManager pools;
    // Parent for parked copies. It is handed to each pool at registration, so it must be set
    // before the first widget is created.
    engine::Transform* root = nullptr;
    bool failRegister = false;

    bool ExistScenePool(const std::string& id) override { return pools.ExistPool(id); }
    engine::Behaviour* GetItemFromScenePool(const std::type_info&, const std::string& id) override {
        return pools.GetItemFromPool<engine::Behaviour>(id);
    }
    void RegisterViewCreator(const std::type_info&, const std::string& name,
                             engine::Behaviour& widget) override {
        // Throws before anything is logged or pooled, so a test sees only how the factory reports
        // the failure.
        if (failRegister)
            throw runtime::Exception("no pool for " + name);
        gLog->push_back("register " + name);
        auto settings = std::make_shared<ScenePoolSettings>();
        // The template is the object the pool copies from; the widget name becomes the pool's id,
        // which the two lookups above use.
        settings->Context = widget;
        settings->Root = root;
        pools.CreatePool<engine::Behaviour, SceneObjectsPool<engine::Behaviour>>(name, settings);
    }
    void DisposeItem(engine::Behaviour& view) override {
        // Logged before the view goes back to its pool. A copy bears its template's name, so
        // closing a Panel gives "dispose Panel".
        gLog->push_back("dispose " + view.Owner().Name());
        ScenePoolableObject::DisposeAny(&view);
    }
};

class Loader final : public IGUIResourcesLoader {
public:
    std::map<std::string, engine::Behaviour*> templates;
    using IGUIResourcesLoader::GetResource;
    engine::Behaviour* GetResource(const std::type_info&, const std::string& name) override {
        auto it = templates.find(name);
        return it == templates.end() ? nullptr : it->second;
    }
};

class Visualiser final : public IGuiVisualiser {
public:
    int inits = 0;
    // Counts calls and does nothing else; the factory is expected to call it exactly once, while
    // it is being constructed.
    void Init(GuiFactory&, LayersHistory&) override { ++inits; }
};

// The factory is declared after everything it uses, so it is destroyed before the creator with its
// pools and before the world that owns the views.
struct ViewFixture {
    runtime::ScopedTypeRegistry registry;
    Log log;
    engine::World world;
    std::shared_ptr<Creator> creator = std::make_shared<Creator>();
    std::shared_ptr<Loader> loader = std::make_shared<Loader>();
    std::shared_ptr<Visualiser> visualiser = std::make_shared<Visualiser>();
    std::unique_ptr<GuiFactory> factory;
    int removals = 0;

    ViewFixture() {
        gLog = &log;
        runtime::RegisterTypes(*registry);
        engine::RegisterTypes(*registry);
        RegisterManagerTypes(*registry);
        RegisterPoolTypes(*registry);
        RegisterViewTypes(*registry);
        auto m = registry->Module("ViewTests");
        m.Class<X>("ViewTests.X").Base<ViewCanvasBase>();
        m.Class<SubX>("ViewTests.SubX").Base<X>();
        m.Class<Y>("ViewTests.Y").Base<ViewCanvasBase>();
        m.Class<Z>("ViewTests.Z").Base<ViewCanvasBase>();
        m.Class<W>("ViewTests.W").Base<ViewCanvasBase>();
        m.Class<Panel>("ViewTests.Panel").Base<ViewCanvasBase>();
        m.Class<Holder>("ViewTests.Holder")
            .Base<ViewCanvasBase>()
            .Field("child", &Holder::child)
            .With<EditorSetAttribute>();
        creator->root = &world.CreateUIObject("Pools").GetTransform();
        Template<X>("X");
        Template<SubX>("SubX");
        Template<Y>("Y");
        Template<Z>("Z");
        Template<W>("W");
        // A second template of class Y. Widgets are told apart by name, not by class, so this one
        // is loaded and pooled separately from "Y".
        Template<Y>("Item");
        Template<Panel>("Panel");
        factory = std::make_unique<GuiFactory>(GuiFactoryContext(creator, loader, visualiser));
        // The callback captures the fixture, which is fine because the factory and its history are
        // members of it.
        factory->History().OnRemoveHistory.SubscribeForever([this] { ++removals; });
    }
    ~ViewFixture() { gLog = nullptr; }

    template <typename T>
    void Template(const std::string& name) {
        loader->templates[name] = &world.CreateUIObject(name).AddComponent<T>();
    }
    template <typename T>
    T& Dialog(const std::string& name, ShowFlags flags = ShowFlags::None) {
        return *factory->CreateDialog<T>(name, {"Main", flags});
    }
};

TEST(GuiFactoryTest, DialogsOfOneWidgetLoadItOnceAndAreKeptPerLayer) {
    ViewFixture f;
    EXPECT_EQ(f.visualiser->inits, 1);
    int added = 0;
    f.factory->History().OnAddHistory.SubscribeForever([&](const auto&) { ++added; });
    X& a = f.Dialog<X>("X");
    X& b = f.Dialog<X>("X");
    EXPECT_NE(&a, &b);
    // The second dialog finds the pool already there, so the template is loaded and registered
    // only once.
    EXPECT_EQ(f.log, (Log{"register X"}));
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(a.IsInited());
    EXPECT_TRUE(a.IsDynamicCreated());
    EXPECT_EQ(a.Layer(), "Main");
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(f.factory->GetTopView("Main"), &b);
    EXPECT_EQ(f.factory->GetView<X>("Main"), &a); // the oldest
    // An unknown layer gives null, whereas closing the top of an empty layer throws.
    EXPECT_EQ(f.factory->GetTopView("Other"), nullptr);

    f.Dialog<SubX>("SubX");
    EXPECT_EQ(f.factory->GetAllViews(typeid(X), "Main", GuiFactory::Direction::FromTop),
              (std::vector<IGuiView*>{&b, &a})); // subclasses do not count
    EXPECT_EQ(f.factory->GetView<SubX>("Main"), f.factory->GetTopView("Main"));
}

TEST(GuiFactoryTest, CloseAllClosesWhatLiesAboveTheNewestOfAClass) {
    ViewFixture f;
    X& a = f.Dialog<X>("X");
    f.Dialog<Y>("Y");
    Z& c = f.Dialog<Z>("Z");
    // No W is open, so nothing is closed and the answer is null. The class is looked for first;
    // otherwise a miss would empty the layer.
    EXPECT_EQ(f.factory->CloseAll<W>("Main", GuiFactory::Direction::FromTop), nullptr);
    EXPECT_EQ(f.factory->GetAllViews("Main").size(), 3u);

    // Counting from the bottom, the views before Z are X and then Y.
    const auto below = f.factory->GetAllViewsBefore(typeid(Z), "Main", GuiFactory::Direction::FromBottom);
    ASSERT_EQ(below.size(), 2u);
    EXPECT_EQ(below[0]->View(), &a);

    f.log.clear();
    // The stack from the bottom is X, Y, Z. From the top, Z is closed, then Y, and the search ends
    // at X, which stays open and is returned.
    EXPECT_EQ(f.factory->CloseAll<X>("Main", GuiFactory::Direction::FromTop), &a);
    EXPECT_EQ(f.log, (Log{"dispose Z", "dispose Y"}));
    // Each of the two closed dialogs raises its own removal here, unlike the closing of a whole
    // layer, which raises one at most.
    EXPECT_EQ(f.removals, 2);
    EXPECT_FALSE(c.IsInited());
    EXPECT_EQ(f.factory->GetAllViews("Main"), (std::vector<IGuiView*>{&a}));
}

TEST(GuiFactoryTest, ClosingALayerNotifiesOnceOnlyWhenAskedAndEmptyLayersRefuseATopClose) {
    ViewFixture f;
    f.Dialog<X>("X");
    f.Dialog<Y>("Y");
    f.factory->CloseAllInLayer("Main", false);
    EXPECT_EQ(f.removals, 0);
    EXPECT_TRUE(f.factory->GetAllViews("Main").empty());
    f.Dialog<X>("X");
    f.Dialog<Y>("Y");
    f.factory->CloseAllInLayer("Main", true);
    // Two dialogs were closed but only one notification was sent, after none at all in the silent
    // closing above.
    EXPECT_EQ(f.removals, 1);
    EXPECT_THROW(f.factory->CloseTopInLayer("Main"), runtime::InvalidOperationException);

    X& never = *f.factory->CreateView<X>("X", nullptr, "Main"); // initialised, but no dialog
    // The view was never recorded as a dialog, so closing it does nothing and it stays
    // initialised.
    f.factory->CloseView(never);
    EXPECT_TRUE(never.IsInited());
}

TEST(GuiFactoryTest, ClosingReturnsInnerViewsFirstAndAHiddenDialogComesBackActive) {
    ViewFixture f;
    Panel& panel = f.Dialog<Panel>("Panel");
    ASSERT_EQ(panel.InnerViews().size(), 1u);
    auto* item = dynamic_cast<Y*>(panel.InnerViews()[0].Get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Parent(), &panel);
    EXPECT_EQ(item->Layer(), "Main");
    panel.SetActive(false); // as a later dialog would hide it
    f.log.clear();
    f.factory->CloseTopInLayer("Main");
    // The inner view is returned before its owner.
    EXPECT_EQ(f.log, (Log{"dispose Item", "dispose Panel"}));
    EXPECT_FALSE(panel.IsInited());
    EXPECT_FALSE(item->IsInited());
    // The panel was hidden when it was closed. It must go back active, or its next showing from
    // the pool would be invisible.
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_EQ(panel.GetTransform().LocalPosition().y, 100000); // parked in its pool

    // The pool serves the next showing: no second registration.
    f.log.clear();
    // The parked panel is handed out again as the same object. The empty log also shows that
    // Item's pool was reused for the new inner view.
    EXPECT_EQ(&f.Dialog<Panel>("Panel"), &panel);
    EXPECT_EQ(f.log, (Log{}));
}

TEST(ViewGuiBaseTest, InnerViewsSitAtTheirPivotAndReloadRebuildsThemWithoutPooling) {
    ViewFixture f;
    Panel& panel = f.Dialog<Panel>("Panel");
    auto& pivot = f.world.CreateUIObject("Pivot", &panel.GetTransform());
    // The offset makes the zero positions below meaningful: they are relative to the pivot, not to
    // the panel.
    pivot.GetTransform().SetLocalPosition({30, 40, 0});
    Y& placed = *panel.CreateInnerView<Y>("Y", pivot.GetTransform());
    EXPECT_EQ(placed.GetTransform().Parent(), &pivot.GetTransform());
    EXPECT_EQ(placed.GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(placed.Owner().GetRectTransform()->AnchoredPosition(), (engine::Vector2{0, 0}));

    // Kept from before the reload, so that the old inner view can still be asked for its state
    // afterwards.
    auto* first = dynamic_cast<Y*>(panel.InnerViews()[0].Get());
    f.log.clear();
    // Before this the panel has two inner views: Item from its hook and the Y placed by the test.
    // Reloading runs the hook again but not the test's call, so only Item comes back.
    panel.Reload();
    EXPECT_EQ(f.log, (Log{})); // the old inner views are uninitialised, not returned to their pools
    EXPECT_FALSE(first->IsInited());
    EXPECT_FALSE(placed.IsInited());
    ASSERT_EQ(panel.InnerViews().size(), 1u); // made again by the hook
    EXPECT_TRUE(panel.IsInited());
}

TEST(GuiFactoryTest, CreatingAWidgetRefusesEmptyNamesMissingTemplatesAndWrapsPoolFailures) {
    ViewFixture f;
    EXPECT_EQ(MessageOf([&] { f.factory->CreateWidget<X>(""); }),
              "Requested widget can not be null or empty");
    try {
        f.factory->CreateWidget<X>("Nope");
        FAIL();
    } catch (const ExceptionGUIResourceLoader& e) {
        // The test's loader class is not in the registry, so the message has no name for it, while
        // the requested X has one.
        EXPECT_EQ(std::string(e.what()),
                  "GUI resource loader: <unregistered type>. Could not return resource name: "
                  "Nope. RequestedType: ViewTests.X");
    }
    // The template of X exists, so the loading step passes and the failure comes from making the
    // pool.
    f.creator->failRegister = true;
    try {
        f.factory->CreateWidget<X>("X");
        FAIL();
    } catch (const ExceptionGUIViewCreator& e) {
        EXPECT_EQ(std::string(e.what()),
                  "VIEW_CREATER: <unregistered type>. Failed registry view creater.  Widget name: X");
        // The wrapper keeps the creator's own exception, so the cause can still be rethrown.
        EXPECT_THROW(std::rethrow_exception(e.Inner()), runtime::Exception);
    }
}

TEST(ViewGuiBaseTest, InitAndUninitRunOnceAndAFailingHookLeavesTheViewUninitialised) {
    ViewFixture f;
    // CreateWidget gives a copy that is not yet initialised, which leaves the test in charge of
    // each step.
    X& view = *f.factory->CreateWidget<X>("X");
    int inits = 0, uninits = 0;
    view.OnInit.SubscribeForever([&] { ++inits; });
    view.OnUninit.SubscribeForever([&] { ++uninits; });
    view.Uninit(); // not initialised: nothing
    f.factory->InitView(view, nullptr, true, "Main");
    // Ignored, because the view is already initialised: the hook does not run again and the layer
    // stays Main.
    f.factory->InitView(view, nullptr, true, "Other");
    EXPECT_EQ(view.inits, 1);
    EXPECT_EQ(view.Layer(), "Main");
    view.Uninit();
    // The second call finds nothing to undo and raises no event, so one init is matched by one
    // uninit.
    view.Uninit();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(uninits, 1);

    // An uninitialised view may be initialised again, so this attempt does reach the hook, which
    // now throws.
    view.failInit = true;
    try {
        f.factory->InitView(view, nullptr, true, "Main");
        FAIL();
    } catch (const ExceptionGUIManager& e) {
        EXPECT_EQ(std::string(e.what()), "ViewTests.X. Exception in CustomInit");
        EXPECT_NE(e.Inner(), nullptr);
    }
    // A throwing hook must not leave a half-ready view marked as initialised.
    EXPECT_FALSE(view.IsInited());
}

TEST(ViewGuiBaseTest, InnerViewMistakesAreRefused) {
    ViewFixture f;
    X& owner = f.Dialog<X>("X");
    X& loose = *f.factory->CreateWidget<X>("X");
    owner.AddInnerView(loose);
    // A view that was only added is not marked as made by its owner. Removal relies on this
    // difference: see the last removal in this test.
    EXPECT_FALSE(loose.IsDynamicCreated());
    EXPECT_EQ(loose.Parent(), &owner);
    EXPECT_EQ(MessageOf([&] { owner.AddInnerView(loose); }),
              "View owner type: ViewTests.X. \nView child type: ViewTests.X. \nTrying add view already added "
              "to this "
              "view.");
    // Made by the factory but never given to the owner, so the owner refuses both to initialise
    // and to remove it.
    Y& stranger = *f.factory->CreateWidget<Y>("Y");
    EXPECT_THROW(owner.InitInnerView(stranger), ExceptionGUIViewInitialize);
    EXPECT_EQ(MessageOf([&] { owner.RemoveInnerView(static_cast<IGuiView*>(nullptr)); }),
              "Removed view can not be null. Owner viewType: ViewTests.X");
    EXPECT_EQ(MessageOf([&] { owner.RemoveInnerView(static_cast<IGuiView*>(&stranger)); }),
              "View owner: ViewTests.X. View removed: ViewTests.Y out of innerView list");

    // An unmanaged inner view is created without being initialised; the caller does that once, and
    // a second attempt is an error.
    Y& unmanaged = *owner.CreateInnerUnmanagedView<Y>("Y");
    EXPECT_FALSE(unmanaged.IsInited());
    owner.InitInnerView(unmanaged);
    EXPECT_TRUE(unmanaged.IsInited());
    EXPECT_EQ(
        MessageOf([&] { owner.InitInnerView(unmanaged); }),
        "View owner type: ViewTests.X. \nView child type: ViewTests.Y. \nTrying inited view already inited");
    owner.RemoveInnerView(static_cast<IGuiView*>(&loose)); // added, not pooled: stays, but is uninitialised
    EXPECT_FALSE(loose.IsInited());
    EXPECT_EQ(owner.InnerViews().size(), 1u);
}

TEST(ViewGuiBaseTest, SelfDiagnosticsRefuseAnEditorSetViewThatIsNoInnerView) {
    ViewFixture f;
    // The switch is static and outlives this test, so the reset at the end must be reached. A
    // fatal ASSERT in between would skip it.
    ViewGuiBase::IsSelfDiagnostics = true;
    auto& holder = f.world.CreateUIObject("HolderObject").AddComponent<Holder>();
    holder.Init(nullptr, "Main", false, f.factory.get());
    // The field now holds a view that the holder does not list as an inner view, which is what the
    // check in Uninit refuses.
    holder.child = f.factory->CreateWidget<X>("X");
    EXPECT_EQ(MessageOf([&] { holder.Uninit(); }),
              "Not found field child in inner view collection in HolderObject");
    // Once the same view is also an inner view, field and list agree and Uninit goes through.
    holder.AddInnerView(*holder.child);
    EXPECT_NO_THROW(holder.Uninit());
    ViewGuiBase::ResetSelfDiagnostics();
}

} // namespace
} // namespace framework
