// The development tools in the running game: the console behind --developer, the development store and
// videos behind --dev-store and --dev-ads, and none of them in normal play; and the picture a simulated
// tap shows. With PETAL_SHOTS set the console and the finger are shot into shots/ beside the content.
#include "app/native/debug_console.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/widgets/ui_image.hpp"
#include "framework/testing/fake_fingers.hpp"
#include "framework/testing/test_input.hpp"
#include "game/monetization/ads/editor_ads_controller.hpp"
#include "game/monetization/ads/mediation_ads_controller.hpp"
#include "game/monetization/api/ads_controller.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/monetization/purchases/editor_inapp_controller.hpp"
#include "game/monetization/purchases/store_inapp_controller.hpp"
#include "game/shell/startup/developer_console_view.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"
#include "toolkit/scene/routine_extensions.hpp"

#include <cstdlib>

namespace {

using engine::Key;

// Tests fill in `developer` before Start() and then go through ToTheHub() before they look at the
// tools; the normal-play test leaves it untouched.
class DeveloperToolsTest : public play::PlayFixture {
protected:
    // The tutorial is only tried once consent was accepted, so a false result can come from either
    // step; callers print Stack() to show where it stopped.
    bool ToTheHub() { return AcceptConsent() && FinishTutorial(); }

    // Null means the world holds no console view, which is what normal play must show. If there
    // were several, the first would be used.
    game::DeveloperConsoleView* ConsoleView() {
        auto views = host->GetWorld().FindObjectsOfType<game::DeveloperConsoleView>(true);
        return views.empty() ? nullptr : views.front();
    }
    // Does nothing unless PETAL_SHOTS is set. When it is, the game moves two frames on and drawing
    // stays on afterwards, so checks after a call must not depend on an exact frame.
    void Shot(const std::string& name) {
        if (!std::getenv("PETAL_SHOTS"))
            return;
        const auto shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
        std::filesystem::create_directories(shots);
        // Drawing goes on before the two steps, so that they give the screenshot something drawn
        // to save.
        host->SetDrawing(true);
        host->Step(2);
        host->SaveScreenshot((shots / (name + ".png")).string());
    }
    /// Types `line` into the open console and presses Return.
    void Enter(const std::string& line) {
        host->TypeText(line);
        host->PressKey(Key::Return);
    }
    // Call it only after a line was entered: back() needs a transcript that is not empty. Compare
    // the result before the next Enter(), which adds to the transcript.
    const std::string& LastAnswer() { return App().Resolve<app::DebugConsole>()->Transcript().back().text; }
};

TEST_F(DeveloperToolsTest, TheConsoleTakesLinesWhileTheGameSeesNoKeysAndGivesThemBackWhenClosed) {
    developer.console = true;
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(ToTheHub()) << Stack();
    game::DeveloperConsoleView* view = ConsoleView();
    ASSERT_NE(view, nullptr);
    auto& input = host->App().GetInput();
    EXPECT_FALSE(view->IsOpen());

    host->PressKey(Key::F1);
    ASSERT_TRUE(view->IsOpen());
    EXPECT_TRUE(input.KeyboardCaptured());
    Enter("set #Amount 250");
    EXPECT_EQ(App().Resolve<app::DebugConsole>()->Variable("#Amount"), "250");
    EXPECT_EQ(LastAnswer(), "#Amount = 250");
    Enter("set #Amount lots");
    EXPECT_EQ(LastAnswer(), "error: #Amount must be a whole number, not \"lots\"");
    // ToTheHub() has already finished the tutorial, so the command finds no step to act on.
    Enter("tutorial");
    EXPECT_EQ(LastAnswer(), "no tutorial step is running");
    // Up brings back the last line entered, and Backspace then takes one letter off it: "tutorial"
    // becomes "tutoria".
    host->PressKey(Key::Up);
    EXPECT_EQ(view->Typing(), "tutorial");
    host->PressKey(Key::Backspace);
    EXPECT_EQ(view->Typing(), "tutoria");
    Shot("developer_console");

    // Escape closes the console and nothing else: the hub stays as it was.
    const std::string stack = Stack();
    host->PressKey(Key::Escape);
    // Thirty frames give a screen that had also taken the Escape time to close, which the stack
    // comparison below would then catch.
    host->Step(30);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(input.KeyboardCaptured());
    EXPECT_EQ(Stack(), stack);
}

TEST_F(DeveloperToolsTest, TheDevelopmentStoreAndVideosReplaceTheDesktopOnes) {
    developer = {.console = true, .store = true, .ads = true};
    // A static call, so it can come before Start(), when there is no controller to resolve yet.
    game::EditorAdsController::SetAvailable(true);
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(ToTheHub()) << Stack();
    // The game asks for the interface; the cast tells which implementation the switches put behind
    // it.
    EXPECT_NE(dynamic_cast<game::EditorInappController*>(App().Resolve<game::IInAppController>().get()),
              nullptr);
    auto console = App().Resolve<app::DebugConsole>();
    // Nothing was entered in the console in this run, so these are the values it starts with.
    EXPECT_TRUE(console->YesNo("Internet Enabled"));
    EXPECT_FALSE(console->YesNo("AlwaysFailPurchase"));

    auto ads = App().Resolve<game::IAdsController>();
    ASSERT_NE(dynamic_cast<game::EditorAdsController*>(ads.get()), nullptr);
    const std::string watch = "DevelopmentVideo/Content/Window/Watch";
    const std::string skip = "DevelopmentVideo/Content/Window/Skip";
    EXPECT_TRUE(Gone("DevelopmentVideo/Content"));
    auto watched = ads->ShowAdAsync();
    ASSERT_TRUE(Until([&] { return !Gone("DevelopmentVideo/Content"); }));
    Shot("development_video");
    ASSERT_TRUE(TapWhenThere(watch));
    // A cancelled task counts as completed too, so the wait ends either way and the next check
    // tells success from cancelling.
    ASSERT_TRUE(Until([&] { return watched.IsCompleted(); }));
    EXPECT_TRUE(watched.IsCompletedSuccessfully());
    auto skipped = ads->ShowAdAsync();
    ASSERT_TRUE(TapWhenThere(skip));
    ASSERT_TRUE(Until([&] { return skipped.IsCompleted(); }));
    EXPECT_TRUE(skipped.IsCanceled()) << "a skipped video pays nothing and shows no error";
    EXPECT_TRUE(Gone("DevelopmentVideo/Content"));
}

TEST_F(DeveloperToolsTest, NormalPlayHasNoToolsAndASimulatedTapShowsTheFinger) {
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(ToTheHub()) << Stack();
    EXPECT_EQ(App().TryResolve<app::DebugConsole>(), nullptr);
    EXPECT_EQ(ConsoleView(), nullptr);
    EXPECT_NE(dynamic_cast<game::StoreInappController*>(App().Resolve<game::IInAppController>().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<game::MediationAdsController*>(App().Resolve<game::IAdsController>().get()),
              nullptr);
    // The root itself must be missing. Checking only its Content would prove little, as that is
    // also gone in a development run while no video shows.
    EXPECT_EQ(host->GetWorld().Find("DevelopmentVideo"), nullptr);

    engine::World& world = host->GetWorld();
    world.CreateObject("TestInput").AddComponent<framework::TestInput>();
    engine::SceneObject* root = world.Find("UiRoot");
    ASSERT_NE(root, nullptr);
    auto& fingers =
        world.CreateUIObject("Fingers", &root->GetTransform()).AddComponent<framework::FakeFingers>();
    // The new component gets one frame before its sprite is read.
    host->Step(1);
    ASSERT_NE(fingers.Sprite(), nullptr) << "the finger picture is in the interface atlas";
    EXPECT_EQ(fingers.Sprite()->name, "fake_finger");
    toolkit::RoutineExtensions::StartRoutine(fingers, fingers.Tap({640, 360}, 1.0f));
    host->Step(2);
    engine::SceneObject* finger = world.Find("UiRoot/Fingers/FakeFinger");
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->GetRectTransform()->SizeDelta(), (engine::Vector2{64, 64}));
    // Compares pointers: the finger shows the very sprite that `fingers` holds, not just one of
    // the same name.
    EXPECT_EQ(finger->GetComponent<engine::UiImage>()->GetSprite(), fingers.Sprite());
    Shot("fake_finger");
}

} // namespace
