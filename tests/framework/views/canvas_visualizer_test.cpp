/*
 * Checks where dialogs land on the canvas layers and how their show flags hide, fade and block
 * what lies behind them, with real scene and pool objects. Screen builds a world with layer A
 * below layer B, one blocker and one fade image shared by all dialogs, and a factory that gets its
 * templates by widget name. A test shows dialogs through that factory, the visualizer rearranges
 * the scene, and the test reads back active states, parents and sibling indices. The last two
 * tests cover pool settings on a template and templates that come from the resource storage.
 */
#include "engine/register_types.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "engine/widgets/ui_image.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "framework/pools/pool_manager.hpp"
#include "framework/pools/register_pool_types.hpp"
#include "framework/resources/resource_storage.hpp"
#include "framework/views/canvas_layer_collection.hpp"
#include "framework/views/canvas_view_creator.hpp"
#include "framework/views/canvas_visualizer.hpp"
#include "framework/views/gui_factory.hpp"
#include "framework/views/input_blocker.hpp"
#include "framework/views/register_view_types.hpp"
#include "framework/views/view_gui_base.hpp"
#include "framework/views/widget_template_loader.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <map>

namespace framework {
namespace {

class Dialog final : public ViewCanvasBase {};
/// Refuses to be closed by a click on the background.
class Sticky final : public ViewCanvasBase {
public:
    bool CanBeClosedOnInputBlockerClick() const override { return false; }
};

class Templates final : public IGUIResourcesLoader {
public:
    // Pointers to views owned by the world, keyed by widget name. The map is searched on each
    // request, so a test can add a template after the factory has been built.
    std::map<std::string, engine::Behaviour*> templates;
    using IGUIResourcesLoader::GetResource;
    engine::Behaviour* GetResource(const std::type_info&, const std::string& name) override {
        auto it = templates.find(name);
        return it == templates.end() ? nullptr : it->second;
    }
};

// Members are destroyed in reverse order, so the factory and the visualizer go before the pools,
// the world and the registry they work with. Keep that order when adding members. The raw pointers
// refer to objects of the world and are set by the constructor.
struct Screen {
    runtime::ScopedTypeRegistry registry;
    engine::World world;
    PoolManager pools;
    CanvasLayerCollection* layers;
    engine::UiImage* blocker;
    engine::UiImage* fade;
    engine::SceneObject* container;
    std::shared_ptr<Templates> templates = std::make_shared<Templates>();
    std::shared_ptr<CanvasVisualizer> visualizer;
    std::unique_ptr<GuiFactory> factory;

    Screen() {
        runtime::RegisterTypes(*registry);
        engine::RegisterTypes(*registry);
        RegisterManagerTypes(*registry);
        RegisterPoolTypes(*registry);
        RegisterViewTypes(*registry);
        auto m = registry->Module("VisualizerTests");
        m.Class<Dialog>("VisualizerTests.Dialog").Base<ViewCanvasBase>();
        m.Class<Sticky>("VisualizerTests.Sticky").Base<ViewCanvasBase>();

        // The layer test expects A and B to get sorting layers 1 and 2, in the order of these
        // calls, and a name not defined here to get 0.
        auto& sorting = world.Extension<engine::SortingLayers>();
        sorting.Define("A");
        sorting.Define("B");
        auto& root = world.CreateUIObject("Screen");
        root.AddComponent<engine::Canvas>();
        layers = &root.AddComponent<CanvasLayerCollection>();
        blocker = &Image("Blocker");
        // Sits on the blocker image's own object, where the click tests fetch it and raise OnClick
        // in place of a real click.
        blocker->Owner().AddComponent<InputBlocker>();
        fade = &Image("Fade");
        layers->_inputBloker = blocker;
        layers->_fadeBackgorund = fade;
        layers->Init({"A", "B"});

        // Copies waiting in a pool are parked under this object, so its child count tells how many
        // are not shown.
        container = &world.CreateUIObject("-CanvasPoolContainer");
        Template<Dialog>("Dialog");
        Template<Sticky>("Sticky");
        visualizer = std::make_shared<CanvasVisualizer>(*layers);
        // The factory shares the template map and the visualizer with the fixture, so tests can
        // change the one and shut down the other while the factory is in use.
        factory = std::make_unique<GuiFactory>(
            GuiFactoryContext(std::make_shared<CanvasViewCreator>(pools, *container), templates, visualizer));
    }

    engine::UiImage& Image(const std::string& name) {
        // The image starts directly under the layer collection; the visualizer later moves it
        // under a layer's root, behind a dialog.
        return world.CreateUIObject(name, &layers->GetTransform()).AddComponent<engine::UiImage>();
    }
    template <typename T>
    T& Template(const std::string& name) {
        // The returned view is the template itself, so a component added to its object before the
        // first showing can shape the pool made from it.
        auto& view = world.CreateUIObject(name).AddComponent<T>();
        templates->templates[name] = &view;
        return view;
    }
    ViewGuiBase& Show(const std::string& layer, ShowFlags flags, const std::string& widget = "Dialog") {
        // The result is dereferenced unchecked, so the widget must name an existing template.
        return *factory->CreateDialog<ViewGuiBase>(widget, {layer, flags});
    }
    static bool Active(const ViewGuiBase& view) { return view.Owner().ActiveSelf(); }
    /// Whether the image sits directly behind the view, under the same parent, and is shown.
    static bool Behind(const engine::UiImage& image, const ViewGuiBase& view) {
        const auto& t = image.GetTransform();
        // Directly behind means exactly one sibling index lower: with the image at 0, the view
        // must be at 1. Only one image can hold that place for a given view.
        return image.Owner().ActiveSelf() && t.Parent() == view.GetTransform().Parent() &&
               t.GetSiblingIndex() + 1 == view.GetTransform().GetSiblingIndex();
    }
};

TEST(CanvasLayerCollectionTest, BuildsOneStretchedSortedCanvasPerLayerInOrder) {
    Screen s;
    s.layers->Init({"C"}); // a layer the sorting layers do not know
    // The second Init adds C to the A and B already built by Screen, and does not replace them.
    ASSERT_EQ(s.layers->OrderSettings.size(), 3u);
    const std::vector<std::pair<std::string, int>> expected{{"A", 1}, {"B", 2}, {"C", 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, sortingLayer] = expected[i];
        engine::Transform* root = s.layers->GetRoot(name);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(s.layers->OrderSettings[i].Layer, name);
        EXPECT_EQ(root->Parent(), &s.layers->GetTransform());
        EXPECT_EQ(root->Owner().Name(), name);
        EXPECT_EQ(root->Owner().Layer(), CanvasLayerCollection::UiRenderingLayer);
        auto* rect = root->Owner().GetRectTransform();
        // Anchors from corner (0, 0) to corner (1, 1) tie the layer to all edges of its parent, so
        // it is stretched with the screen.
        EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
        EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
        auto* canvas = root->Owner().GetComponent<engine::Canvas>();
        // A fatal check, because the next lines dereference the canvas.
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingLayer, sortingLayer) << name;
        EXPECT_NE(root->Owner().GetComponent<engine::GraphicRaycaster>(), nullptr);
    }
    EXPECT_EQ(s.layers->GetRoot("Missing"), nullptr);
}

TEST(CanvasVisualizerTest, ADialogGoesOnTopOfItsLayerAndDrawsOnItsSortingLayer) {
    Screen s;
    auto& first = s.Show("B", ShowFlags::None);
    auto& inner = s.world.CreateUIObject("Inner", &first.GetTransform()).AddComponent<engine::Canvas>();
    inner.overrideSorting = true;
    first.GetTransform().SetLocalScale({2, 2, 2});
    auto& again = s.Show("B", ShowFlags::None);
    EXPECT_EQ(again.GetTransform().Parent(), s.layers->GetRoot("B"));
    // The first dialog holds index 0, so index 1 puts the newer one on top of it.
    EXPECT_EQ(again.GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(again.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(again.GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));

    auto& lost = s.Show("Nowhere", ShowFlags::None); // no canvas for that layer: the scene root
    EXPECT_EQ(lost.GetTransform().Parent(), nullptr);
    // None of the dialogs asked to block or fade, so both shared images must be off.
    EXPECT_FALSE(s.blocker->Owner().ActiveSelf());
    EXPECT_FALSE(s.fade->Owner().ActiveSelf());
}

TEST(CanvasVisualizerTest, HidingCoversOlderDialogsOfItsLayerAndEveryLowerLayerOnly) {
    struct Case {
        const char* hidingLayer;
        bool aShown;
        bool bShown;
    };
    // Shown on B, the hiding dialog covers the older one in B and everything in A. Shown on A, it
    // covers only the older one in A, because B lies above it. Each case gets a new Screen so that
    // no dialog carries over.
    for (const Case c : {Case{"B", false, false}, Case{"A", false, true}}) {
        Screen s;
        auto& a = s.Show("A", ShowFlags::None);
        auto& b = s.Show("B", ShowFlags::None);
        auto& hiding = s.Show(c.hidingLayer, ShowFlags::HidePrevious);
        EXPECT_TRUE(Screen::Active(hiding)) << c.hidingLayer;
        EXPECT_EQ(Screen::Active(a), c.aShown) << c.hidingLayer;
        EXPECT_EQ(Screen::Active(b), c.bShown) << c.hidingLayer;

        // Closing the hiding dialog must undo exactly what it covered, which leaves both older
        // dialogs active in either case.
        s.factory->CloseView(hiding);
        EXPECT_TRUE(Screen::Active(a));
        EXPECT_TRUE(Screen::Active(b));
    }
}

TEST(CanvasVisualizerTest, AThreeDimensionalDialogCancelsOlderFadesUntilANewerOneFades) {
    Screen s;
    s.Show("A", ShowFlags::FadeBackground);
    // This dialog asks for a fade itself, yet the image must stay off: its 3D content cancels its
    // own request as well as the older one below it.
    s.Show("A", ShowFlags::Content3D | ShowFlags::FadeBackground);
    EXPECT_FALSE(s.fade->Owner().ActiveSelf());
    // A newer dialog without 3D content may fade again, and the image moves to layer B to stand
    // behind it.
    auto& third = s.Show("B", ShowFlags::FadeBackground);
    EXPECT_TRUE(Screen::Behind(*s.fade, third));
    // Fading alone never brings up the blocker; that takes BlockBackground.
    EXPECT_FALSE(s.blocker->Owner().ActiveSelf());
}

TEST(CanvasVisualizerTest, TheBlockerFollowsTheTopBlockingDialogAndGoesWithTheLast) {
    Screen s;
    auto& low = s.Show("A", ShowFlags::BlockBackground);
    auto& plain = s.Show("B", ShowFlags::None);
    // The plain dialog is higher but does not block, so the blocker stays in layer A behind the
    // low one.
    EXPECT_TRUE(Screen::Behind(*s.blocker, low));
    auto& high = s.Show("B", ShowFlags::BlockBackground);
    EXPECT_TRUE(Screen::Behind(*s.blocker, high));
    s.factory->CloseView(high);
    // With the high dialog gone the blocker returns to the next blocking one, across layers.
    EXPECT_TRUE(Screen::Behind(*s.blocker, low));
    s.factory->CloseView(low);
    // The plain dialog is still open, but no blocking dialog is left, so the blocker goes off.
    EXPECT_FALSE(s.blocker->Owner().ActiveSelf());
    EXPECT_TRUE(Screen::Active(plain));
}

TEST(CanvasVisualizerTest, ABlockerClickClosesTheNewestCloseableBlockingDialog) {
    Screen s;
    // From bottom to top: one dialog that may be closed, one that blocks without the closeable
    // flag, and one that has the flag but whose class refuses. A click has to pass over the upper
    // two and close the lowest.
    auto& older = s.Show("A", ShowFlags::BlockBackground | ShowFlags::BackgroundCloseable);
    auto& top = s.Show("A", ShowFlags::BlockBackground);
    auto& sticky = s.Show("B", ShowFlags::BlockBackground | ShowFlags::BackgroundCloseable, "Sticky");
    s.blocker->Owner().GetComponent<InputBlocker>()->OnClick.Raise();
    EXPECT_FALSE(older.IsInited());
    EXPECT_TRUE(top.IsInited());
    EXPECT_TRUE(sticky.IsInited());
    // The click closed a dialog further down, so the blocker must still stand behind the topmost
    // blocking one.
    EXPECT_TRUE(Screen::Behind(*s.blocker, sticky));

    // From here on the visualizer no longer reacts to the factory. Closing still works, but the
    // blocker stays on and under B, where it last stood, even though no blocking dialog remains.
    s.visualizer->Uninit();
    s.factory->CloseView(sticky);
    s.factory->CloseView(top);
    EXPECT_TRUE(s.blocker->Owner().ActiveSelf()) << "no longer listening";
    EXPECT_EQ(s.blocker->GetTransform().Parent(), s.layers->GetRoot("B"));
}

TEST(CanvasVisualizerTest, ADialogWithAllFlagsBlocksFadesHidesAndClosesOnABlockerClick) {
    Screen s;
    auto& below = s.Show("A", ShowFlags::None);
    auto& all = s.Show("B", ShowFlags::All);
    EXPECT_TRUE(Screen::Behind(*s.fade, all));
    // The fade image already holds the place directly behind the dialog, so the blocker is only
    // required to share its parent.
    EXPECT_EQ(s.blocker->GetTransform().Parent(), all.GetTransform().Parent());
    EXPECT_TRUE(s.blocker->Owner().ActiveSelf());
    EXPECT_FALSE(Screen::Active(below));
    // One click closes the dialog and must undo all its effects at once: the lower dialog returns
    // and both images go off.
    s.blocker->Owner().GetComponent<InputBlocker>()->OnClick.Raise();
    EXPECT_FALSE(all.IsInited());
    EXPECT_TRUE(Screen::Active(below));
    EXPECT_FALSE(s.blocker->Owner().ActiveSelf());
    EXPECT_FALSE(s.fade->Owner().ActiveSelf());
}

TEST(CanvasViewCreatorTest, PoolSettingsOnATemplatePreloadCopiesParkedInTheContainer) {
    // The pool hands out its preloaded copies first: of two, one is shown and one stays parked.
    Screen s;
    // The settings must be on the template before its first showing, because that is when the pool
    // is made.
    auto& settings = s.Template<Dialog>("Preloaded").Owner().AddComponent<GUIViewSettings>();
    settings._settings.PreloadCount = 2;
    settings._settings.Tag = "menus";
    auto& shown = s.Show("A", ShowFlags::None, "Preloaded");
    EXPECT_EQ(shown.GetTransform().Parent(), s.layers->GetRoot("A"));
    EXPECT_EQ(s.container->GetTransform().ChildCount(), 1);
    // The first of these takes the last parked copy and the second needs a new one, so three are
    // shown and none is parked. Closing one below parks it again.
    s.Show("A", ShowFlags::None, "Preloaded");
    s.Show("A", ShowFlags::None, "Preloaded");
    EXPECT_EQ(s.container->GetTransform().ChildCount(), 0);
    s.factory->CloseView(shown);
    EXPECT_EQ(s.container->GetTransform().ChildCount(), 1);
    // Finding the pool by this tag proves that the template's settings reached it; the pool's id
    // is the widget name.
    s.pools.DestroyPoolsWithTag("menus");
    EXPECT_FALSE(s.pools.ExistPool("Preloaded"));
}

/// Serves "Widgets://<name>" from a map of template objects.
class TemplateLoader final : public IResourceLoader {
public:
    // Keys are full addresses with the scheme, since the uri is looked up just as it arrives.
    std::map<std::string, engine::SceneObject*> objects;

    std::string Name() const override { return "Templates"; }
    // Only immediate loading is served. The manifest and the deferred load throw, so a test that
    // strays onto those paths fails visibly.
    BundleManifest& Manifest() override { throw runtime::InvalidOperationException("no manifest"); }
    void SetResourceStorage(ResourceStorage*) override {}
    bool Supports(std::string_view uri) const override { return uri.starts_with("Widgets://"); }
    Resource LoadResourceImmediately(const OwnerPtr&, const std::string& uri, const ResourceType&) override {
        auto it = objects.find(uri);
        return it == objects.end() ? nullptr : std::make_shared<WidgetTemplateContent>(uri, *it->second);
    }
    std::shared_ptr<ResourceLoadingOperation> LoadResource(const OwnerPtr&, const std::string&,
                                                           const ResourceType&, bool) override {
        throw runtime::NotSupportedException();
    }
    bool IsCached(const std::string&) const override { return false; }
    void UnloadForOwner(const ResourceOwner*) override {}
    void UnloadAll() override {}
    void UnloadUnused() override {}
};

TEST(ResourceStorageGuiResourceLoaderTest, TemplatesComeFromTheStorageByAddressAndClass) {
    Screen s;
    ResourceStorage storage(nullptr, 1);
    auto loader = std::make_shared<TemplateLoader>();
    // Reuses the object of Screen's own Dialog template, which is why the lookups below can
    // compare pointers with it.
    loader->objects["Widgets://Dialog"] = &s.templates->templates["Dialog"]->Owner();
    storage.RegisterResourceLoader(loader, ResourceStorage::LoaderType::None);
    ResourceStorageGuiResourceLoader templates(std::make_shared<ResourceOwner>(), storage);

    auto* dialog = s.templates->templates["Dialog"];
    EXPECT_EQ(templates.GetResource<ViewCanvasBase>("Widgets://Dialog"), dialog); // "is a" by the registry
    EXPECT_EQ(templates.GetResource<Dialog>("Widgets://Dialog"), dialog);
    // The object exists but carries no Sticky, and the answer is the same null as for an unknown
    // address.
    EXPECT_EQ(templates.GetResource<Sticky>("Widgets://Dialog"), nullptr);
    EXPECT_EQ(templates.GetResource<Dialog>("Widgets://Missing"), nullptr);

    // A factory on these templates shows the dialog from its pool.
    auto widgets =
        std::make_shared<ResourceStorageGuiResourceLoader>(std::make_shared<ResourceOwner>(), storage);
    // This factory gets a visualizer of its own on the same layers, since the fixture's visualizer
    // serves the fixture's factory.
    GuiFactory factory(GuiFactoryContext(std::make_shared<CanvasViewCreator>(s.pools, *s.container), widgets,
                                         std::make_shared<CanvasVisualizer>(*s.layers)));
    auto* shown = factory.CreateDialog<Dialog>("Widgets://Dialog", {"B", ShowFlags::None});
    ASSERT_NE(shown, nullptr);
    // What is shown is a copy from the pool; the template itself must stay out of the layers.
    EXPECT_NE(shown, dialog);
    EXPECT_EQ(shown->GetTransform().Parent(), s.layers->GetRoot("B"));
}

} // namespace
} // namespace framework
