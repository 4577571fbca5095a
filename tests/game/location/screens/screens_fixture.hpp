// The location's test contexts and configuration plus a world, a frame scheduler and a screen manager,
// with doubles of the upgrades controller, the locations service and the purchase tracker, for the
// location's screens over views built in code.
#pragma once

#include "../location_fixture.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/button.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/screens/register_location_screen_types.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "ui/register_types.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/close_title_widgets.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace screens_test {

/// Names the upgrades of one location; everything else answers as for a campaign location.
class OneLocation final : public game::ILocationsService {
public:
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _loaded; }
    // Points at the public model below, so a test can fill it in and the screens see the change at
    // once.
    const game::LocationModel* Location() const override { return &model; }
    game::LevelType GetLevelType() const override { return game::LevelType::Campaign; }
    const std::string& LocationId() const override { return _id; }
    std::string GetSceneName() const override { return "Location01"; }
    // The level type is ignored: each type gets the same location.
    std::optional<std::string> GetActiveLocationId(game::LevelType) const override { return _id; }
    bool IsUnlocked(const app::DbEntityId&) override { return true; }
    void SwitchToLocation(const std::string&) override {}
    const game::MissionModel* GetCurrentMission() const override { return nullptr; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return 0; }
    bool IsOnInfinityMission() const override { return false; }

    game::LocationModel model;

private:
    runtime::Event<> _loaded;
    std::string _id = "Location01";
};

/// The next level is the one after `CUpgradeLvl`; `BeginUpgrade` records its call and starts a delivery.
class RecordingUpgrades final : public game::IUpgradesController {
public:
    // Only the overload taking an id is recorded. Both return false and leave the entities
    // untouched, so a test reads the request from begun and sets up any delivery itself.
    bool BeginUpgrade(ecs::Entity&, int) override { return false; }
    bool BeginUpgrade(const app::DbEntityId& id, int level) override {
        begun.emplace_back(id.ToString(), level);
        return false;
    }
    const game::UpgradeLevelModel* GetNextLevel(const ecs::Entity& upgrade) const override {
        const auto* model = upgrade.Get<game::CUpgrade>()->GetValue();
        // A delivery on its way counts as a level already taken: level 1 gives 2, but level 1 with
        // a delivery gives 3. Levels count from one and the list from zero, hence the minus one;
        // past the last level the result is null. The entity must carry CUpgrade, which is read
        // without a check.
        const int next = upgrade.Get<game::CUpgradeLvl>(0) + (upgrade.Has<game::CDelivery>() ? 1 : 0) + 1;
        return next <= model->MaxLevel() ? &model->_levels[static_cast<std::size_t>(next - 1)] : nullptr;
    }
    bool IsMaxLvl() const override { return false; }
    std::vector<std::pair<std::string, int>> begun;
};

/// Pays through the finance processor after an optional gate, recording each placement.
class GatedTracker final : public game::IPurchaseTracker {
public:
    // Keeps a reference, so the finance processor must outlive the tracker.
    explicit GatedTracker(game::IFinanceProcessor& finance)
        : _finance(finance) {}
    // The handler is dropped and the connection is empty, so a test can't wait for a completion
    // event from this double.
    runtime::Connection SubscribeCompletedPriceProcessing(game::CompletedPriceProcessing) override {
        return {};
    }
    runtime::Connection SubscribeCompletedBankItemProcessing(game::CompletedBankItemProcessing) override {
        return {};
    }
    // Throws so that a screen taking the bank item path by surprise fails its test instead of
    // seeming to pay.
    runtime::Task<> ProcessBankItemAsync(const game::BankItemModel*, game::RewardViewData) override {
        throw runtime::NotSupportedException("bank items");
    }
    runtime::Task<> ProcessPaidBankItemAsync(const game::BankItemModel*, game::RewardViewData,
                                             std::function<void()>) override {
        throw runtime::NotSupportedException("bank items");
    }
    // The placement is recorded last: while the gate is closed, or if the finance processor
    // throws, paid stays as it was. A test can thus look at a screen in the middle of a purchase.
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IPrice> price,
                                 game::PricePlacementId placement) override {
        if (gate)
            co_await gate->GetTask();
        co_await _finance.ProcessAsync(price);
        paid.push_back(placement.ToString());
    }
    // Must be filled before the purchase starts, as it is checked once on entry; left empty,
    // payment goes straight to the finance processor.
    std::optional<runtime::TaskCompletionSource<void>> gate;
    std::vector<std::string> paid;

private:
    game::IFinanceProcessor& _finance;
};

// Base of the screen tests: registers the engine, interface and location screen types, offers
// helpers that build views in code, and drives scheduler and world together through Frames.
class ScreensTest : public location_test::LocationTest {
protected:
    ScreensTest() {
        engine::RegisterTypes(*registry);
        ui::RegisterTypes(*registry);
        auto m = registry->Module("Game.LocationScreens");
        game::RegisterLocationScreenTypes(m);
    }

    // Without a parent the object is created with no parent transform. The fixed size gives each
    // object a non-zero area.
    engine::SceneObject& Ui(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto& o = world.CreateUIObject(name, parent ? &parent->GetTransform() : nullptr);
        o.GetRectTransform()->SetSizeDelta({100, 100});
        return o;
    }
    /// A popup's parts on `root`: an instant animation and a close button.
    template <typename TView>
    TView& Popup(engine::SceneObject& root) {
        // Switched off before the parts are added, so the popup is not active while its view still
        // lacks the closeable and title widgets wired at the end.
        root.SetActive(false);
        auto& animation = root.AddComponent<engine::AnimatedView>();
        animation.startVisible = false;
        animation.showDuration = animation.hideDuration = 0;
        auto& closeable = root.AddComponent<ui::CloseableWidget>();
        closeable._closeButtons.push_back(&Ui("Close", &root).AddComponent<engine::Button>());
        auto& title = root.AddComponent<ui::TitleWidget>();
        auto& view = root.AddComponent<TView>();
        view._closeableView = &closeable;
        view._titleView = &title;
        return view;
    }
    /// Frames of `dt` real seconds while the game's time stands still.
    void Frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            // Set again on each pass, so a change of time scale made during one frame can't start
            // the game's time in the next.
            world.GetTime().timeScale = 0;
            world.BeginFrame(static_cast<float>(dt));
            // Game time advances by 0 and real time by dt, so only waits on real time make
            // progress: 120 frames at the default step are two seconds.
            frames.Tick(0, dt);
            // Stands in for the per-frame call a mediator would get; it runs after the scheduler's
            // tasks and before the world's update.
            if (tick)
                tick();
            world.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }

    engine::World world;
    engine::Input input;
    runtime::FrameScheduler frames;
    // Declared after the scheduler and the input it is built from, so it is also destroyed before
    // them.
    ui::ScreenManager screens{frames, input};
    // Frames does not move this clock, so a countdown read from it stays the same however many
    // frames run.
    engine::ManualTrustedClock clock{runtime::DateTime(2024, 5, 1, runtime::DateTimeKind::Utc)};
    std::function<void()> tick;
};

} // namespace screens_test
