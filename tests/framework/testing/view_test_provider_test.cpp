/*
 * Runs the view test provider against a small UI world that one fixture builds anew for every
 * test: an event system, a canvas, and a menu whose widgets carry test ids in the type registry.
 * Tests hand the provider's routines to a frame-counting helper, so waits and clicks are measured
 * in frames of 1/60 s. Button clicks end up in a shared list of object names, which shows which
 * buttons really reacted. Registration has to come before the components are created, and the
 * static helpers are reset before and after each test because their state outlives the fixture.
 */
#include "../message_of.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/input/pointer/pointer_input_module.hpp"
#include "engine/register_types.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/routines/routine_host.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/debug/debug_routine_processor.hpp"
#include "framework/debug/runtime_screenshot_maker.hpp"
#include "framework/register_types.hpp"
#include "framework/testing/test_input_module.hpp"
#include "framework/testing/test_run.hpp"
#include "framework/testing/test_screenshot_helper.hpp"
#include "framework/testing/view_test_provider.hpp"
#include "framework/views/view_gui_base.hpp"
#include "runtime/log.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace framework {
namespace {

using testing::MessageOf;

class Area final : public engine::Graphic {};

class Menu : public ViewCanvasBase {
public:
    engine::Ref<engine::Button> spare; ///< marked "play" too, but left empty
    engine::Ref<engine::Button> play;
    engine::Ref<engine::Button> locked;
    engine::Ref<engine::Toggle> sound;
    engine::Ref<engine::Dropdown> speed;
};
// Registers only its own field, so finding any other id on it depends on the lookup walking into
// the base class.
class ShopMenu final : public Menu {
public:
    engine::Ref<engine::Button> buy;
};

class ViewTestProviderTest : public ::testing::Test {
protected:
    ViewTestProviderTest() {
        runtime::RegisterTypes(*registry);
        engine::RegisterTypes(*registry);
        RegisterFrameworkTypes(*registry);
        auto m = registry->Module("ProviderTests");
        m.Class<Area>("ProviderTests.Area").Base<engine::Graphic>();
        // Each attribute belongs to the field named just before it. The empty field shares the id
        // "play" and is registered first, so a lookup that stopped at the first matching id would
        // come back with nothing.
        m.Class<Menu>("ProviderTests.Menu")
            .Base<ViewCanvasBase>()
            .Field("spare", &Menu::spare)
            .With<TestElementAttribute>("play")
            .Field("play", &Menu::play)
            .With<TestElementAttribute>("play")
            .Field("locked", &Menu::locked)
            .With<TestElementAttribute>("locked")
            .Field("sound", &Menu::sound)
            .With<TestElementAttribute>("sound")
            .Field("speed", &Menu::speed)
            .With<TestElementAttribute>("speed");
        m.Class<ShopMenu>("ProviderTests.ShopMenu")
            .Base<Menu>()
            .Field("buy", &ShopMenu::buy)
            .With<TestElementAttribute>("buy");
        DebugRoutineProcessor::Reset();
        TestFrameworkPathHelper::Reset();
        // The injected fingers' canvas is expected on this layer, so the name must be defined
        // before a test injects input.
        world.Extension<engine::SortingLayers>().Define("SystemLayer");

        auto& events = world.CreateObject("EventSystem");
        events.AddComponent<engine::EventSystem>();
        standard = &events.AddComponent<engine::PointerInputModule>();
        auto& root = world.CreateUIObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        canvas->FitToScreen({1280, 720});
        // A view parked under this object counts as not shown, although it stays active.
        container = &world.CreateUIObject("-CanvasPoolContainer");
        menu = &world.CreateUIObject("Menu", &root.GetTransform()).AddComponent<Menu>();
        menu->play = &AddButton("Play", {400, 300});
        menu->locked = &AddButton("Locked", {700, 300});
        // This button proves that a click on a non-interactable control is dropped, with and
        // without injected input.
        menu->locked->SetInteractable(false);
        menu->sound = &world.CreateUIObject("Sound", &menu->GetTransform()).AddComponent<engine::Toggle>();
        menu->speed = &world.CreateUIObject("Speed", &menu->GetTransform()).AddComponent<engine::Dropdown>();
        menu->speed->options = {"slow", "normal", "fast"};
    }
    ~ViewTestProviderTest() override {
        DebugRoutineProcessor::Reset();
        RuntimeScreenshotMaker::SetScreenSource({});
        TestFrameworkPathHelper::Reset();
    }

    // Places a 100 by 100 button directly under the canvas, not under the menu, which merely
    // refers to it. Parking the menu therefore leaves the buttons where they are.
    engine::Button& AddButton(const std::string& name, engine::Vector2 at) {
        auto& o = world.CreateUIObject(name, &canvas->GetTransform());
        auto& r = *o.GetRectTransform();
        // Equal anchors at zero make the position a fixed offset from the canvas corner,
        // independent of the canvas size.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta({100, 100});
        r.SetAnchoredPosition(at);
        o.AddComponent<Area>();
        auto& button = o.AddComponent<engine::Button>();
        // Records the object's name, such as "Play", and not the test id "play". The name is
        // captured by value because the callback outlives this call.
        button.onClick.SubscribeForever([this, name] { clicks.push_back(name); });
        return button;
    }
    void Park() { menu->GetTransform().SetParent(&container->GetTransform(), false); }
    // One frame advances the clock by 1/60 s, so a wait of 0.1 s spans about six calls.
    void Frame() {
        world.BeginFrame(1.0f / 60);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    /// Frames until the routine ended (0: in its first step).
    int FramesOf(engine::Routine routine, int maxFrames = 200) {
        // Each call gets its own runner object, so a routine left over from an earlier call cannot
        // affect this count.
        auto& host = engine::RoutineHost::Of(world.CreateObject("Runner"));
        const auto handle = host.StartRoutine(std::move(routine));
        int frames = 0;
        // The check comes before the frame, which is why a routine that ends while being started
        // gives 0. The cap makes a routine that never ends return maxFrames instead of hanging the
        // test.
        for (; host.IsRunning(handle) && frames < maxFrames; ++frames)
            Frame();
        return frames;
    }

    // The order of these members matters: the world takes the registry's address and the provider
    // takes the world, and destruction runs the other way round.
    runtime::ScopedTypeRegistry registry;
    engine::World world{&*registry};
    engine::PointerInputModule* standard;
    // Does not own the canvas. A test that destroys the canvas object must not use this pointer
    // afterwards.
    engine::Canvas* canvas;
    engine::SceneObject* container;
    Menu* menu;
    std::vector<std::string> clicks;
    ViewCanvasTestProvider provider{world};
};

TEST_F(ViewTestProviderTest, ElementsAreFoundByTestIdSkippingEmptyFieldsAndThroughBaseClasses) {
    EXPECT_EQ(&ReflectionTestProvider::GetElementById<engine::Button>(*menu, "play"), menu->play.Get());
    EXPECT_EQ((&provider.GetElementFromView<Menu, engine::Toggle>("sound")), menu->sound.Get());
    // The message carries the name the type was registered under, not its C++ name.
    EXPECT_EQ(MessageOf([&] { ReflectionTestProvider::GetElementById<engine::Button>(*menu, "nope"); }),
              "Element of type \"Ui.Button\" with test id: \"nope\" not found");
    // The id exists but sits on a button, so asking for a toggle fails just like an unknown id.
    EXPECT_THROW(ReflectionTestProvider::GetElementById<engine::Toggle>(*menu, "play"),
                 NotFoundTestElementException);

    auto& shop = world.CreateUIObject("Shop", &canvas->GetTransform()).AddComponent<ShopMenu>();
    // The two fields get different buttons, so the checks below can tell an inherited id from one
    // declared on the class itself.
    shop.play = menu->play;
    shop.buy = menu->locked;
    EXPECT_EQ(&ReflectionTestProvider::GetElementById<engine::Button>(shop, "play"), menu->play.Get());
    EXPECT_EQ(&ReflectionTestProvider::GetElementById<engine::Button>(shop, "buy"), menu->locked.Get());
}

TEST_F(ViewTestProviderTest, ParkedViewsAreNotShownSoWaitsTimeOutOrEndAtOnce) {
    EXPECT_TRUE(provider.ExistActiveComponent<Menu>());
    // The menu is already visible, yet at least six frames pass: the routine waits 0.1 s before it
    // first looks.
    EXPECT_GE(FramesOf(provider.WaitView<Menu>(1)), 6);
    EXPECT_LE(FramesOf(provider.WaitView<Menu>(0)), 7); // appears by the first check

    Park();
    EXPECT_FALSE(provider.ExistActiveComponent<Menu>());
    // Waiting for a view to go checks first, so an already parked view costs no frame.
    EXPECT_EQ(FramesOf(provider.WaitViewDisappear<Menu>(1)), 0);
    // The error names the menu and not the button, because the lookup already fails at the view.
    EXPECT_EQ(MessageOf([&] { provider.GetElementFromView<Menu, engine::Button>("play"); }),
              "Element of type \"ProviderTests.Menu\" with test id: \"\" not found");
    runtime::LogCapture log;
    const int frames = FramesOf(provider.WaitView<Menu>(0));
    // The range leaves room for rounding when 1/60 s steps are added up to 0.1 s.
    EXPECT_GE(frames, 6); // fails after its first 0.1 s wait
    EXPECT_LE(frames, 8);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "View wait is too long: ProviderTests.Menu"));
}

TEST_F(ViewTestProviderTest, WaitingForAViewToGoUsesTheScaledClock) {
    runtime::LogCapture log;
    world.GetTime().timeScale = 0.5f; // 0.1 s of game time: 12 frames of 1/60 s
    const int frames = FramesOf(provider.WaitViewDisappear<Menu>(0.1f));
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 13);
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "View not dissappeared at expected time: ProviderTests.Menu"));

    auto& host = engine::RoutineHost::Of(world.CreateObject("Runner"));
    // With a limit of 10 s the timeout is far away, so an end within two frames can only come from
    // the view being deactivated.
    const auto handle = host.StartRoutine(provider.WaitViewDisappear<Menu>(10));
    Frame();
    menu->Owner().SetActive(false);
    Frame();
    EXPECT_FALSE(host.IsRunning(handle));
}

TEST_F(ViewTestProviderTest, WithoutTestInputClicksAreRaisedOnInteractableButtonsOnly) {
    // Without injected input a click takes one frame, even where it has no effect. Of the three,
    // only the interactable button reacts; the toggle stays off.
    EXPECT_EQ(FramesOf(provider.ClickButton<Menu>("play", 0)), 1);
    EXPECT_EQ(FramesOf(provider.ClickButton<Menu>("locked", 0)), 1);
    EXPECT_EQ(FramesOf(provider.ClickOn(*menu->sound, 0)), 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    EXPECT_FALSE(menu->sound->IsOn());

    provider.ChooseToggle<Menu>("sound", true);
    // Starts at -1, which is no option index, so the later 2 proves that the change event fired.
    int chosen = -1;
    menu->speed->onValueChanged.SubscribeForever([&](int value) { chosen = value; });
    provider.ChooseDropdown<Menu>("speed", 2);
    EXPECT_TRUE(menu->sound->IsOn());
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(menu->speed->Value(), 2);
}

TEST_F(ViewTestProviderTest, InjectedTestInputTapsTheButtonThroughFakeFingers) {
    provider.InjectTestInput();
    EXPECT_TRUE(provider.TestInputInjected());
    ASSERT_NE(provider.Fingers(), nullptr);
    // The fingers hang under the existing canvas but have a canvas of their own, which overrides
    // sorting to use the system layer.
    EXPECT_EQ(provider.Fingers()->GetTransform().Parent(), &canvas->GetTransform());
    auto* own = provider.Fingers()->Owner().GetComponent<engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingLayer, world.Extension<engine::SortingLayers>().IdOf("SystemLayer"));
    // A frame runs before the modules are counted. Just one pointer module may be found then,
    // although the fixture added one before the injection.
    Frame();
    auto& events = world.FindObjectsOfType<engine::EventSystem>().front()->Owner();
    EXPECT_EQ(events.GetComponents<engine::PointerInputModule>().size(), 1u);
    EXPECT_NE(events.GetComponent<TestInputModule>(), nullptr);

    EXPECT_LT(FramesOf(provider.WaitViewAndClickButton<Menu>("play", 1)), 20);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    FramesOf(provider.ClickButton<Menu>("locked", 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

    world.Destroy(canvas->Owner());
    Frame();
    // Without a canvas there is nothing to put the fingers under, so injection throws. A new
    // provider is needed because the fixture's own already has its input.
    EXPECT_THROW(ViewCanvasTestProvider(world).InjectTestInput(), runtime::InvalidOperationException);
}

TEST_F(ViewTestProviderTest, ScreenshotsAreNumberedPerHelperAndWrittenAfterTheFrame) {
    // Process id and clock ticks keep the folders of parallel or repeated runs apart.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("shots-" + std::to_string(::getpid()) + "-" +
                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    TestFrameworkPathHelper::SetPersistentDataFolder(folder.string());
    TestScreenshotHelper helper("menus", world);
    EXPECT_TRUE(helper.GetNextPath("menu").ends_with("_menus/01-menu.png"));
    // Asking for the next path advances the number, while the capture and real path calls below
    // reuse the current one, here 02.
    EXPECT_TRUE(helper.GetNextPath("menu").ends_with("_menus/02-menu.png"));
    EXPECT_TRUE(helper.GetScreenCapturePath("menu").starts_with("TestScreenshots/"));
    EXPECT_TRUE(helper.GetScreenCapturePath("menu").ends_with("_menus/02-menu.png"));
    EXPECT_TRUE(helper.GetRealFilePath("menu").starts_with(folder.string() + "/TestScreenshots/"));
    EXPECT_TRUE(
        std::filesystem::is_directory(std::filesystem::path(helper.GetRealFilePath("menu")).parent_path()));
    // The count belongs to the helper object, so a second helper with the same name starts at 01
    // again.
    EXPECT_TRUE(TestScreenshotHelper("menus", world).GetNextPath("menu").ends_with("/01-menu.png"));
    EXPECT_THROW(helper.CreateScreenshot("shop"), runtime::InvalidOperationException);

    RuntimeScreenshotMaker::SetScreenSource([] { return engine::Image(2, 2, {255, 0, 0, 255}); });
    TestScreenshotHelper shots("shop", world);
    auto operation = shots.CreateScreenshot("shop");
    EXPECT_EQ(operation->Path, shots.GetRealFilePath("shop"));
    EXPECT_TRUE(operation->Path.ends_with("/01-shop.png"));
    // The operation is passed as a parameter so that the coroutine keeps its own copy. A capture
    // would live in the temporary lambda, which is gone before the routine resumes.
    EXPECT_EQ(
        FramesOf([](std::shared_ptr<ScreenshotOperation> op) -> engine::Routine { co_yield op; }(operation)),
        2);
    EXPECT_TRUE(std::filesystem::exists(operation->Path));

    // Only the length and the separators at positions 4, 7 and 10 are checked, not the date
    // itself.
    const std::string time = TestScreenshotHelper::FormatDateTime(0);
    EXPECT_EQ(time.size(), 19u);
    EXPECT_EQ(time.substr(4, 1) + time.substr(7, 1) + time.substr(10, 1), "___");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace framework
