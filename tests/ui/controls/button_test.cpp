// Buttons and toggles pressed through the real pointer path.
#include "../../engine/widgets/ui_test_scene.hpp"
#include "engine/register_types.hpp"
#include "engine/widgets/button.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_button_animation.hpp"
#include "ui/controls/ui_button_sound.hpp"
#include "ui/controls/ui_button_state.hpp"
#include "ui/controls/ui_toggle_button.hpp"
#include "ui/views/ui_globals.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

using engine::Vector2;
using engine::Vector3;

// A clip without sound data of its own. CountingPlayer ignores the clip it is given, so only the
// call matters.
class NoClip final : public engine::AudioClip {
public:
    NoClip()
        : AudioClip("click", 0.1f) {}
};

struct CountingPlayer final : IUISoundPlayer {
    int plays = 0;
    void Play(const engine::AudioClip&) override { ++plays; }
};

// Builds one button with sound, animation and a content child, all driven by simulated taps. Time
// scale is 0 for every test here, so an animation bound to game time would never move.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        UIGlobals::S = &globals;
        globals.SoundPlayer = player.get();
        auto& object = scene.Box("Button", {200, 200}, {100, 60});
        button = &object.AddComponent<engine::Button>();
        ui = &object.AddComponent<UIButton>();
        object.AddComponent<UIButtonSound>()._sound = std::make_shared<NoClip>();
        animation = &object.AddComponent<UIButtonAnimation>();
        content = scene.world.CreateUIObject("Content", &object.GetTransform()).GetRectTransform();
        animation->_content = content;
        // A paused game: the press animations run on real time.
        scene.world.GetTime().timeScale = 0;
    }
    // The global pointer refers to this fixture's member and would dangle once the fixture is
    // gone.
    ~ButtonTest() override { UIGlobals::S = nullptr; }

    void Press() { scene.input.Tap(0, {200, 200}); }
    // Advances in 0.01 s frames. Adding 0.5 rounds to the nearest count, so a product that lands
    // just below 2 for 0.02 s still gives 2 frames and not 1.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i)
            scene.Frame(0.01f);
    }

    // Members are destroyed in reverse order, so the scene and its components go before the
    // globals and the player they use.
    std::shared_ptr<CountingPlayer> player = std::make_shared<CountingPlayer>();
    UIGlobals globals;
    engine::testing::UiScene scene;
    engine::Button* button = nullptr;
    UIButton* ui = nullptr;
    UIButtonAnimation* animation = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ButtonTest, PressEnlargesTheContentAndBringsItBackWhilePaused) {
    int clicks = 0;
    auto c = ui->Click.Subscribe([&] { ++clicks; });
    Press();
    Run(0.1f);
    // After 0.1 s the scale is at its peak of 1.2. At 0.12 s it is already on the way back, and by
    // 0.17 s it is exactly one again.
    EXPECT_NEAR(content->LocalScale().x, 1.2f, 0.01f);
    Run(0.02f);
    float back = content->LocalScale().x;
    EXPECT_GT(back, 1.0f);
    EXPECT_LT(back, 1.2f);
    Run(0.05f);
    EXPECT_EQ(content->LocalScale(), Vector3::One());
    EXPECT_FALSE(animation->IsAnimating());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(player->plays, 1);
}

TEST_F(ButtonTest, DisabledPressShakesPlaysTheSoundAndComesToRest) {
    int clicks = 0;
    auto c = ui->Click.Subscribe([&] { ++clicks; });
    // A button that is not interactable still answers the tap with a sound and a shake, but raises
    // no click. The shake moves the position and leaves the scale alone.
    ui->SetInteractable(false);
    Press();
    Run(0.05f);
    EXPECT_NE(content->AnchoredPosition(), Vector2::Zero());
    EXPECT_EQ(content->LocalScale(), Vector3::One());
    Run(0.2f);
    EXPECT_EQ(content->AnchoredPosition(), Vector2::Zero());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(player->plays, 1);
}

TEST_F(ButtonTest, DisablingTheObjectOrPressingAgainRestartsFromRest) {
    Press();
    Run(0.05f);
    float midway = content->LocalScale().x;
    EXPECT_GT(midway, 1.0f);
    Press(); // restart: back to rest, then up again
    scene.Frame(0.01f);
    // One frame into the new run the scale must be below the value reached after five frames of
    // the first. Without the return to rest it would have gone on from there.
    EXPECT_LT(content->LocalScale().x, midway);
    Run(0.03f);
    ui->Owner().SetActive(false);
    // No frame runs between the deactivation and this check, so the reset has to happen within the
    // call itself.
    EXPECT_EQ(content->LocalScale(), Vector3::One());
    EXPECT_FALSE(animation->IsAnimating());
}

TEST_F(ButtonTest, ButtonWithoutContentOrPresetsIsQuiet) {
    // Only the animation's reference is cleared. The object is still in the scene, so its
    // unchanged scale shows that the press left it alone.
    animation->_content.Reset();
    Press();
    Run(0.1f);
    EXPECT_EQ(content->LocalScale(), Vector3::One());
}

TEST_F(ButtonTest, HandlersThatClearThemselvesDuringTheClick) {
    auto count = std::make_shared<int>(0);
    runtime::Connection self;
    // The increment after the disconnect reads a captured value, so the handler has to stay alive
    // until its call returns. The second tap then must not reach it.
    self = ui->Click.Subscribe([&self, count] {
        self.Disconnect(); // ends this very subscription while it runs
        ++*count;
    });
    Press();
    Run(0.05f);
    Press();
    Run(0.05f);
    EXPECT_EQ(*count, 1);

    auto& toggleObject = scene.Box("Toggle", {600, 200}, {100, 60});
    toggleObject.AddComponent<engine::Button>();
    auto& toggle = toggleObject.AddComponent<UIToggleButton>();
    auto toggled = std::make_shared<int>(0);
    // The same rule for a single stored action: it assigns null to itself and then still uses its
    // capture `toggled`.
    toggle.Click = [&toggle, toggled] {
        toggle.Click = nullptr; // destroys the stored action while it runs
        ++*toggled;
    };
    scene.input.Tap(0, {600, 200});
    Run(0.05f);
    EXPECT_EQ(*toggled, 1);
    EXPECT_FALSE(toggle.IsOn); // the owner decides
}

TEST_F(ButtonTest, StateLookFollowsEveryInteractableWrite) {
    auto& normal = scene.world.CreateUIObject("Normal", &ui->GetTransform());
    auto& disabled = scene.world.CreateUIObject("Disabled", &ui->GetTransform());
    auto& state = ui->Owner().AddComponent<UIButtonState>();
    state._normalState = &normal;
    state._disabledState = &disabled;
    std::vector<bool> raised;
    auto c = ui->InteractableChanged.Subscribe([&](bool v) { raised.push_back(v); });
    normal.SetActive(false); // someone else hid it; an unchanged write shows it again
    ui->SetInteractable(true);
    EXPECT_TRUE(normal.ActiveSelf());
    EXPECT_FALSE(disabled.ActiveSelf());
    ui->SetInteractable(false);
    EXPECT_FALSE(normal.ActiveSelf());
    EXPECT_TRUE(disabled.ActiveSelf());
    // The first entry comes from a write that changed nothing, so an equal write raises the event
    // too. The state look relies on this to show the normal object again.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST(UIButtonStateTest, WithoutAButtonFailsWithThePath) {
    runtime::ScopedTypeRegistry registry;
    engine::RegisterTypes(*registry);
    registry->Module("Ui").Class<UIButton>("Ui.UIButton").Base<engine::Behaviour>();
    engine::World world(&*registry);
    auto& object = world.CreateUIObject("Panel");
    auto& child = world.CreateUIObject("Ok", &object.GetTransform());
    runtime::LogCapture log;
    // The object is active, so the state component wakes inside this call. Its error is logged
    // with the path from the root and does not leave AddComponent.
    child.AddComponent<UIButtonState>();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Panel/Ok: required component not found: UIButton"));
}

TEST(UIToggleButtonTest, LookByStateAndInteractable) {
    // The first three fields set up the toggle, and the last three say which containers must be
    // active afterwards.
    struct Case {
        bool withDisabled, isOn, interactable, on, off, disabled;
    };
    // A toggle that is not interactable shows only the disabled container, whatever its state. If
    // it has none, as in the last case, on and off are hidden and nothing takes their place.
    for (const Case& c :
         {Case{true, true, true, true, false, false}, Case{true, false, true, false, true, false},
          Case{true, true, false, false, false, true}, Case{false, true, false, false, false, false}}) {
        engine::World world;
        auto& object = world.CreateUIObject("Toggle");
        object.AddComponent<engine::Button>();
        auto& toggle = object.AddComponent<UIToggleButton>();
        toggle._toggleOnContainer = &world.CreateUIObject("On", &object.GetTransform());
        toggle._toggleOffContainer = &world.CreateUIObject("Off", &object.GetTransform());
        engine::SceneObject* disabled = &world.CreateUIObject("Disabled", &object.GetTransform());
        if (c.withDisabled)
            toggle._toggleDisabledContainer = disabled;
        // Starts from the opposite state, so that the look applied by SetInteractable differs from
        // the final one. In the second case the on container shows first and stays after IsOn is
        // written as false, until SetToggleState swaps it for the off container.
        toggle.IsOn = !c.isOn;
        toggle.SetInteractable(c.interactable);
        toggle.IsOn = c.isOn; // writing alone changes no look
        EXPECT_EQ(toggle._toggleOnContainer->ActiveSelf(), !c.isOn && c.interactable);
        toggle.SetToggleState(c.isOn);
        EXPECT_EQ(toggle._toggleOnContainer->ActiveSelf(), c.on);
        EXPECT_EQ(toggle._toggleOffContainer->ActiveSelf(), c.off);
        // An unassigned container is unknown to the toggle, so its activity says nothing and is
        // not checked.
        if (c.withDisabled)
            EXPECT_EQ(disabled->ActiveSelf(), c.disabled);
    }
}

} // namespace
} // namespace ui
