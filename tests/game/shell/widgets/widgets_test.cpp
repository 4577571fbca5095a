// Price placements, the animated badge and the hint bubble, frame by frame.
#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/register_types.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/shell/api/price_placement.hpp"
#include "game/shell/api/shadow_tween_extensions.hpp"
#include "game/shell/startup/loader_view.hpp"
#include "game/shell/widgets/badge_widget.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "game/shell/widgets/reset_position_on_create.hpp"
#include "game/shell/widgets/sprite_animation.hpp"
#include "game/shell/widgets/widget_types.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"
#include "toolkit/effects/ui_shadow.hpp"
#include "ui/controls/ui_tweens.hpp"
#include "ui/register_types.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace game {
namespace {

TEST(PricePlacementId, IsANonEmptyIdComparedOrdinally) {
    EXPECT_THROW(PricePlacementId(""), runtime::ArgumentNullException);
    EXPECT_THROW(PricePlacementId::FromString(""), runtime::ArgumentNullException);
    EXPECT_TRUE(PricePlacementIds::FreePrice == PricePlacementId::FromString("FreePrice"));
    EXPECT_TRUE(PricePlacementIds::FreePrice.EqualsIgnoreCase("freeprice"));
    EXPECT_FALSE(PricePlacementIds::FreePrice.Equals("freeprice"));
    EXPECT_NE(PricePlacementIds::AdDoubleReward, PricePlacementIds::AdAdditionalHeart);
    EXPECT_EQ(PricePlacementIds::PaidUpgrade.ToString(), "PaidUpgrade");

    const PricePlacementId none;
    EXPECT_TRUE(none.IsNullOrEmpty());
    EXPECT_FALSE(PricePlacementIds::FreePrice.IsNullOrEmpty());
    // An empty id hashes to a fixed 0, while a set one hashes exactly as its string does, so an id
    // and its text share one hash.
    EXPECT_EQ(none.GetHashCode(), 0u);
    EXPECT_EQ(std::hash<PricePlacementId>{}(PricePlacementIds::PaidUpgrade),
              std::hash<std::string>{}("PaidUpgrade"));
    EXPECT_LT(none, PricePlacementIds::AdAdditionalHeart);
    EXPECT_LT(PricePlacementIds::AdSpeedUpDelivery, PricePlacementIds::FreePrice);
    // Ids sort by character code: Z is 90 and a is 97, so Z comes first. A case-blind or
    // dictionary order would turn this round.
    EXPECT_LT(PricePlacementId("Z"), PricePlacementId("a")) << "ordinal, not alphabetical";
    std::map<PricePlacementId, int> counts{{PricePlacementIds::PaidUpgrade, 1}};
    EXPECT_EQ(counts.count(PricePlacementId("PaidUpgrade")), 1u);
}

// A world with the engine, ui and widget types and an event system reading a test-driven input.
// registry stands before world because members are built in that order and world takes its
// pointer; being destroyed in reverse, world also goes before it.
struct WidgetWorld : ::testing::Test {
    WidgetWorld() {
        engine::RegisterTypes(*registry);
        ui::RegisterTypes(*registry);
        auto m = registry->Module("Game");
        RegisterWidgetTypes(m);
        world.CreateObject("EventSystem").AddComponent<engine::EventSystem>().SetInputSource(&input);
    }
    // One whole frame. Input opens its frame before the world does, so a pointer event sent just
    // before this call is seen by the Update inside it.
    void Frame(float dt = 0.05f) {
        input.BeginFrame();
        world.BeginFrame(dt);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    // Runs whole frames of 0.05 s until the time is covered: 0.35 gives 7 frames, 0.25 gives 5.
    // The 1e-4 slack absorbs the rounding of the summed floats, which could otherwise add a frame.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            Frame();
    }

    runtime::ScopedTypeRegistry registry;
    engine::World world{registry.operator->()};
    engine::Input input;
};

struct Badge : WidgetWorld {
    Badge() {
        auto& object = world.CreateObject("Button");
        icon = &world.CreateObject("Icon", object.GetTransform()).GetTransform();
        icon->SetLocalScale({1, 1, 1});
        // The object sleeps while the badge is added, since _badgeIcon has to be set before the
        // badge wakes and uses it.
        object.SetActive(false);
        badge = &object.AddComponent<BadgeWidget>();
        badge->_badgeIcon = icon;
        object.SetActive(true); // wakes with its marker set, and hides it
        // Seven frames let the waking settle, so that a test starts with nothing playing; SetCount
        // does not change the shown state during an animation.
        Seconds(0.35f);
    }
    float Scale() const { return icon->LocalScale().x; }

    engine::Transform* icon = nullptr;
    BadgeWidget* badge = nullptr;
};

TEST_F(Badge, StartsHiddenAndIgnoresAChangeOfStateWhileAnimating) {
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(badge->IsShown());
    EXPECT_FALSE(badge->IsPlaying());

    badge->SetCount(3);
    EXPECT_TRUE(badge->IsShown());
    Seconds(0.1f);
    // The count is stored at once but the badge stays shown, so Count and IsShown disagree until
    // someone calls again. 0.1 s and 0.25 s together cover the whole show animation, which ends at
    // scale 1.
    badge->SetCount(0); // the show animation still runs
    EXPECT_EQ(badge->Count(), 0);
    Seconds(0.25f);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // The count is already 0 here, so SetCount must act on an unchanged value too; returning early
    // on an equal count would leave an empty badge on screen.
    badge->SetCount(0); // repeated by its caller: now it hides
    EXPECT_FALSE(badge->IsShown());
    Seconds(0.35f);
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(Badge, RemovingDownToZeroHidesAtAnyTime) {
    badge->SetCount(2);
    Seconds(0.35f);
    badge->Remove(1);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_EQ(badge->Count(), 1);

    badge->SetCount(4);
    // Taking 5 from 4 stops at 0 rather than going to -1, and reaching 0 hides in the same call.
    badge->Remove(5);
    EXPECT_EQ(badge->Count(), 0);
    EXPECT_FALSE(badge->IsShown());
    badge->SetCount(1);
    Seconds(0.1f);
    badge->RemoveAll(); // even mid-show
    EXPECT_FALSE(badge->IsShown());
    Seconds(0.35f);
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(Badge, DisabledMidShowItHidesAtOnceAndShowsAgainLater) {
    badge->SetCount(1);
    Seconds(0.1f);
    ASSERT_GT(Scale(), 0.0f);
    // Deactivation resets the scale and both flags within the call, with no frame in between, and
    // drops the running tween. A tween left alive would write to the icon in the frames below.
    badge->Owner().SetActive(false);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(badge->IsShown());
    EXPECT_FALSE(badge->IsPlaying());
    Seconds(0.35f);
    EXPECT_EQ(Scale(), 0.0f) << "the killed tween moves nothing";

    badge->Owner().SetActive(true);
    badge->SetCount(1);
    EXPECT_TRUE(badge->IsShown());
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// Reads a template from the source tree, so hint means content/ui/hint.json under
// PETAL_SOURCE_DIR. A file that cannot be opened gives an empty string, and the caller gets no
// other sign of it.
std::string ShippedTemplate(const std::string& name) {
    std::ifstream in(std::filesystem::path(PETAL_SOURCE_DIR) / "content/ui" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The kit's templates by name, without sprites.
class Templates final : public engine::ISceneAssetResolver {
public:
    std::shared_ptr<const void> ResolveSprite(std::string_view name) override {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::string(name);
        return sprite;
    }
    std::shared_ptr<const engine::SceneFile> ResolveTemplate(std::string_view name) override {
        // Drops the folder part: ui/hint becomes hint. Without a slash find returns npos, and npos
        // + 1 wraps to 0, so the whole name stays.
        const std::string stem(name.substr(name.find('/') + 1));
        return engine::SceneFile::Parse(std::string(name) + ".json", ShippedTemplate(stem));
    }
};

// Instantiates the hint template in a fresh world. The loader is a local that ends with the
// constructor, while the object lives on in world. hint may be null, which the first test rules
// out before using it.
struct Hint : WidgetWorld {
    Hint() {
        engine::SceneLoader loader(world, &templates);
        auto& object = loader.Instantiate("ui/hint");
        hint = object.GetComponent<SimpleHintWidget>();
    }
    Templates templates;
    SimpleHintWidget* hint = nullptr;
};

TEST_F(Hint, TheShippedBubbleHidesItselfWhenCreatedAndClosesOnTheNextTouch) {
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->Owner().ActiveSelf()) << "saved active, it deactivates itself";

    // Opened by a tap: the touch that began in this frame does not close it.
    input.PointerDown(1, {100, 100});
    // The frame is written out by hand because Show has to fall after input.BeginFrame and before
    // world.Update, in the very frame where the touch is new.
    input.BeginFrame();
    world.BeginFrame(0.05f);
    hint->Show("Tap the pot to water it");
    world.Update();
    world.LateUpdate();
    world.EndFrame();
    EXPECT_TRUE(hint->Owner().ActiveSelf());
    EXPECT_EQ(hint->_text->Text(), "Tap the pot to water it");

    input.PointerUp(1, {100, 100});
    Seconds(0.5f);
    EXPECT_TRUE(hint->Owner().ActiveSelf()) << "an ending touch and idle frames leave it open";
    input.PointerDown(2, {900, 500}); // anywhere on the screen
    Frame();
    EXPECT_FALSE(hint->Owner().ActiveSelf());
}

TEST_F(Hint, TheShippedBadgeTemplateStartsHidden) {
    engine::SceneLoader loader(world, &templates);
    auto& object = loader.Instantiate("ui/badge_widget");
    auto* badge = object.GetComponent<BadgeWidget>();
    ASSERT_NE(badge, nullptr);
    Seconds(0.35f);
    EXPECT_EQ(badge->_badgeIcon->LocalScale().x, 0.0f);
    badge->SetCount(1);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(badge->_badgeIcon->LocalScale().x, 1.0f);
}

std::shared_ptr<const engine::Sprite> SpriteNamed(std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

TEST_F(WidgetWorld, SpriteAnimationsStepOnGameTimeRoundTheirFrames) {
    auto& object = world.CreateObject("Flame");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& animation = object.AddComponent<SpriteRendererAnimation>();
    animation._sprites = {SpriteNamed("a"), SpriteNamed("b"), SpriteNamed("c")};
    animation._framePerSeconds = 4; // a frame each 0.25 s, five frames of 0.05 s
    Frame();
    EXPECT_EQ(renderer.sprite, nullptr) << "nothing shows before it starts";
    animation.StartAnimation();
    Frame();
    EXPECT_EQ(renderer.sprite->name, "a");
    Seconds(0.25f);
    EXPECT_EQ(renderer.sprite->name, "b");
    world.GetTime().timeScale = 0;
    // At full speed these 20 frames would be four steps and the sprite would be c.
    Seconds(1);
    EXPECT_EQ(renderer.sprite->name, "b") << "paused with the game";
    world.GetTime().timeScale = 1;
    // Ten frames are two steps, b to c and c to a.
    Seconds(0.5f);
    EXPECT_EQ(renderer.sprite->name, "a") << "round to the first";
    // Two more steps would have moved on to index 2, so a 0 after this wait means the animation
    // has stopped.
    animation.StopAnimation();
    Seconds(0.5f);
    EXPECT_EQ(animation.CurrentFrame(), 0);

    auto& icon = world.CreateUIObject("Icon");
    auto& image = icon.AddComponent<engine::UiImage>();
    auto& flip = icon.AddComponent<SpriteAnimation>();
    flip._sprites = {SpriteNamed("x")};
    flip.StartAnimation();
    Frame();
    EXPECT_EQ(image.GetSprite()->name, "x");
}

TEST_F(WidgetWorld, ResetPositionOnCreatePutsTheObjectAtItsStoredPlace) {
    // No resolver is needed, as the scene names neither sprites nor templates. The saved position
    // differs from _position and no frame runs before the check, so the move must happen during
    // loading.
    engine::SceneLoader loader(world);
    auto roots = loader.Load("test", R"({"objects": [{"name": "Drop", "transform": {"position": [5, 5, 0]},
        "components": [{"type": "Game.ResetPositionOnCreate", "_position": [1, 2, 3]}]}]})");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetTransform().Position(), (engine::Vector3{1, 2, 3}));
}

TEST_F(WidgetWorld, AShadowFadesItsAlphaAsItsOwnTweenTarget) {
    auto& object = world.CreateUIObject("Label");
    object.AddComponent<engine::UiImage>();
    auto& shadow = object.AddComponent<toolkit::UIShadow>();
    ShadowTweenExtensions::FadeAlpha(shadow, 0, 0.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(shadow.EffectColor().a, 0);
    EXPECT_FLOAT_EQ(shadow.EffectColor().r, 0) << "only the alpha moves";
    ShadowTweenExtensions::FadeAlpha(shadow, 1, 1);
    Seconds(0.5f);
    // Exactly 1: the finished fade to 0 no longer counts, and the running fade is found under the
    // shadow itself.
    EXPECT_EQ(ui::UiTweens::Of(world).KillTweensOf(shadow), 1);
    const float stopped = shadow.EffectColor().a;
    EXPECT_GT(stopped, 0.1f);
    EXPECT_LT(stopped, 0.95f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(shadow.EffectColor().a, stopped);
}

// The loading bar: an empty bar up to 0.1, a 0.3 s linear growth on real time whose ease period the
// loading steps wait for, an immediate shrink, and changes under 2 units ignored.
struct LoaderBar : WidgetWorld {
    LoaderBar() {
        // Must come before Load, which meets the component under this name in the JSON.
        registry->Module("Game").Class<LoaderView>("Game.LoaderView").Base<ui::UIView>();
        engine::SceneLoader loader(world);
        auto roots =
            loader.Load("loader", R"({"objects": [{"name": "Loader", "rect": {"sizeDelta": [600, 100]},
            "components": [{"type": "Ui.AnimatedView"}, {"type": "Game.LoaderView", "_barRoot": {"ref": "Loader/Bar"},
                            "_fill": {"ref": "Loader/Bar/Fill"}, "_minWidth": 28}],
            "children": [{"name": "Bar", "rect": {"sizeDelta": [560, 28]}, "children": [
                {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [28, 0]}}]}]}]})");
        view = roots.at(0)->GetComponent<LoaderView>();
    }
    LoaderView* view = nullptr;
};

TEST_F(LoaderBar, GrowthWaitsForTheTweensDefaultPeriodAndSmallStepsChangeNothing) {
    ASSERT_NE(view, nullptr);
    view->SetProgressValue(0.1f);
    EXPECT_FLOAT_EQ(view->FillWidth(), 28) << "0.1 shows an empty bar";
    EXPECT_EQ(view->AnimationDuration(), 0);

    view->SetProgressValue(0.5f);
    EXPECT_FLOAT_EQ(view->AnimationDuration(), engine::DefaultEasePeriod);
    world.GetTime().timeScale = 0; // real time: the bar grows behind a modal window too
    Seconds(0.15f);
    const float halfway = view->FillWidth();
    // The target is 0.5 of 560, so 280, and half way from 28 is 154. A frame moves the bar 252 / 6
    // = 42, so a tolerance of 20 accepts three frames and neither two nor four.
    EXPECT_NEAR(halfway, 28 + (280 - 28) * 0.5f, 20);
    // AnimationDuration speaks of the latest call, so it drops to 0 although the earlier growth is
    // still under way, as the climb to 280 below shows.
    view->SetProgressValue((halfway + 1) / 560); // a unit: no new growth, and the running one goes on
    EXPECT_EQ(view->AnimationDuration(), 0);
    EXPECT_FLOAT_EQ(view->FillWidth(), halfway);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(view->FillWidth(), 280);

    view->SetProgressValue(0.2f);
    EXPECT_FLOAT_EQ(view->FillWidth(), 112) << "shrinking is at once";
    EXPECT_EQ(view->AnimationDuration(), 0);
}

} // namespace
} // namespace game
