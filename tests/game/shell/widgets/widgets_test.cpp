// Price placements, the animated badge and the hint bubble, frame by frame.
#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/register_types.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"
#include "game/shell/api/price_placement.hpp"
#include "game/shell/widgets/badge_widget.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "game/shell/widgets/widget_types.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"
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
    EXPECT_EQ(none.GetHashCode(), 0u);
    EXPECT_EQ(std::hash<PricePlacementId>{}(PricePlacementIds::PaidUpgrade),
              std::hash<std::string>{}("PaidUpgrade"));
    EXPECT_LT(none, PricePlacementIds::AdAdditionalHeart);
    EXPECT_LT(PricePlacementIds::AdSpeedUpDelivery, PricePlacementIds::FreePrice);
    EXPECT_LT(PricePlacementId("Z"), PricePlacementId("a")) << "ordinal, not alphabetical";
    std::map<PricePlacementId, int> counts{{PricePlacementIds::PaidUpgrade, 1}};
    EXPECT_EQ(counts.count(PricePlacementId("PaidUpgrade")), 1u);
}

struct WidgetWorld : ::testing::Test {
    WidgetWorld() {
        engine::RegisterTypes(*registry);
        ui::RegisterTypes(*registry);
        auto m = registry->Module("Game");
        RegisterWidgetTypes(m);
        world.CreateObject("EventSystem").AddComponent<engine::EventSystem>().SetInputSource(&input);
    }
    void Frame(float dt = 0.05f) {
        input.BeginFrame();
        world.BeginFrame(dt);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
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
        object.SetActive(false);
        badge = &object.AddComponent<BadgeWidget>();
        badge->_badgeIcon = icon;
        object.SetActive(true); // wakes with its marker set, and hides it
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
    badge->SetCount(0); // the show animation still runs
    EXPECT_EQ(badge->Count(), 0);
    Seconds(0.25f);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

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
        const std::string stem(name.substr(name.find('/') + 1));
        return engine::SceneFile::Parse(std::string(name) + ".json", ShippedTemplate(stem));
    }
};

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

} // namespace
} // namespace game
