/*
 * Moves upgrades through their states by the components on their entities. `CUpgrade` with
 * `CUpgradeLvl` makes an upgrade, `CUpgradeLocked` keeps it out of the auto-buy, and `CDelivery`
 * holds the level on its way while `CGlobalTimer` runs beside it. A delivery without a timer is
 * due. Both the delivery and the auto-buy raise a level by sending an `UpgradeReward` to the
 * finance processor instead of writing the level themselves.
 */
#include "game/location/systems/upgrade_systems.hpp"

#include "ecs/collector.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/location_windows.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "runtime/text/number_text.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>

namespace game {

namespace {

// Built once on first use, so locking and unlocking pass the same id.
const ScreenLockerId& DeliveryLock() {
    static const ScreenLockerId id(UpgradeDeliverySystem::LockId);
    return id;
}

} // namespace

// ---- initialize

void UpgradeInitializeSystem::Initialize() {
    const LocationModel* location = _locations.Location();
    if (!location)
        return;
    // Upgrades that already have an entity are skipped and keep their level, so a repeated start
    // does not reset them. Entities with a null model are not counted as present.
    std::vector<app::DbEntityId> present;
    for (ecs::Entity* entity : _game.AllOf<CUpgrade>().ToArray())
        if (const UpgradeModel* model = entity->Get<CUpgrade>()->GetValue())
            present.push_back(model->_id);
    for (const UpgradeModel* model : location->Upgrades) {
        if (!model || std::find(present.begin(), present.end(), model->_id) != present.end())
            continue;
        ecs::Entity& entity = _game.CreateEntity();
        entity.Set<CUpgrade>(model);
        entity.Set<CUpgradeLvl>(0);
    }
}

// ---- unlock

UpgradeUnlockSystem::UpgradeUnlockSystem(GameContext& game)
    : _game(game)
    , _upgrades(game.AllOf<CUpgrade, CUpgradeLvl>()) {}

std::vector<ecs::MonitorPtr> UpgradeUnlockSystem::Subscribe() {
    auto process = ecs::EventMonitorProcessor([this] { Process(); });
    return {ecs::GroupExtension::OnAddedOrRemoved(_upgrades, process),
            ecs::GroupExtension::OnAddedOrRemoved(_game.AllOf<CCurrentMissionIndex>(), process)};
}

void UpgradeUnlockSystem::Process() {
    for (ecs::Entity* entity : _upgrades.ToArray()) {
        const UpgradeModel* model = entity->Get<CUpgrade>()->GetValue();
        // The flag is written both ways: it goes when the conditions hold again. An entity with a
        // null model counts as not locked.
        entity->SetFlag<CUpgradeLocked>(model && !UpgradeExtensions::IsUnlocked(*model, _game));
    }
}

// ---- delivery time fix

UpgradeDeliveryTimeFixSystem::UpgradeDeliveryTimeFixSystem(GameContext& game, engine::ITrustedClock& clock)
    : _game(game)
    , _clock(clock)
    , _timed(game.AllOf<CUpgrade, CUpgradeLvl, CDelivery, CGlobalTimer>()) {}

std::vector<ecs::MonitorPtr> UpgradeDeliveryTimeFixSystem::Subscribe() {
    return {ecs::GroupExtension::OnAdded(_game.AllOf<CCurrentMissionIndex>(),
                                         ecs::EventMonitorProcessor([this] { Process(); }))};
}

// The clock is read once, so all timers in a pass are measured against the same moment.
void UpgradeDeliveryTimeFixSystem::Process() {
    const runtime::DateTime now = _clock.UtcNow();
    for (ecs::Entity* entity : _timed.ToArray()) {
        const UpgradeModel* model = entity->Get<CUpgrade>()->GetValue();
        if (!model)
            continue;
        const int level = entity->Get<CDelivery>()->GetValue();
        const CGlobalTimer& timer = *entity->Get<CGlobalTimer>();
        const float remaining = static_cast<float>((timer.End - now).TotalSeconds());
        const double deliveryTime = model->GetLevel(level)._deliveryTime;
        // With a delivery time of 60 seconds, a timer with 45 left is kept and one with 300 left
        // is cut to 60. A timer already past its end gives a negative remainder and is kept as
        // well.
        if (deliveryTime >= remaining)
            continue;
        const runtime::DateTime end = now.AddSeconds(deliveryTime);
        runtime::Log::Warning("Fix delivery time for " + model->ToString() + "/" + std::to_string(level) +
                              ": " + runtime::NumberText::ToFixed(remaining, 2) + " sec (" +
                              timer.ToString() + ") -> " + runtime::NumberText::ToString(deliveryTime) +
                              " sec (end=" + end.ToString() + ")");
        // The start moves to now together with the end, so the new timer spans exactly the
        // configured delivery time.
        EntityEx::Set<CGlobalTimer>(*entity, now, end);
    }
}

// ---- delivery

UpgradeDeliverySystem::UpgradeDeliverySystem(GameContext& game, ui::IScreenManager& screens,
                                             LockScreenView& lockScreen, ITutorialController& tutorial,
                                             IFinanceProcessor& finance, runtime::TaskScope& tasks)
    : _game(game)
    , _screens(screens)
    , _lockScreen(lockScreen)
    , _tutorial(tutorial)
    , _finance(finance)
    , _deliveries(game.AllOf<CUpgrade, CUpgradeLvl, CDelivery>())
    , _tasks(tasks.Token()) {}

void UpgradeDeliverySystem::Execute() {
    if (_isProcessing || !ui::ScreenManagerExtensions::IsOnTop<ILocationScreen>(_screens))
        return;
    for (ecs::Entity* entity : _deliveries.ToArray()) {
        // A timer still on the entity means the delivery is under way; only its absence makes the
        // delivery due.
        if (entity->Has<CGlobalTimer>())
            continue;
        const UpgradeModel* model = entity->Get<CUpgrade>()->GetValue();
        if (!model)
            continue;
        // Set before the task starts, because the task's guard clears it at the end: set
        // afterwards, it could stay true after a task that finished at once and block all later
        // deliveries.
        _isProcessing = true;
        (void)_tasks.Start(&UpgradeDeliverySystem::ProcessUpgradeAsync, this, model,
                           entity->Get<CDelivery>()->GetValue());
        // One delivery per call; the others stay in the group until a later `Execute` finds the
        // flag cleared.
        return;
    }
}

runtime::Task<> UpgradeDeliverySystem::ProcessUpgradeAsync(const UpgradeModel* model, int level) {
    // Runs when the task ends in any way, while the system is still alive: the system's own scope
    // ends the task before the system's members go.
    struct Finally {
        UpgradeDeliverySystem& system;
        ~Finally() {
            // The view is fetched again because it may have gone during the waits.
            if (auto* view = system._lockScreen.Get())
                view->Unlock(DeliveryLock());
            system._isProcessing = false;
        }
    } finally{*this};
    // The guard already exists here, so an exception from locking still clears the processing
    // flag.
    if (auto* view = _lockScreen.Get())
        view->Lock(DeliveryLock());

    // Copied so that the entity can be looked up anew after the waits, when an entity pointer
    // might be stale.
    const app::DbEntityId id = model->_id;
    co_await _tutorial.WaitForActiveStepFinishedAsync();
    try {
        // The delivered popup below is the notice: a reward popup first would show an empty box.
        co_await _finance.ProcessAsync(std::make_shared<UpgradeReward>(id, level),
                                       RewardViewData(RewardViewOptions::DisableNotify));
    } catch (const runtime::OperationCanceledException&) {
        // Cancellation is not a failed grant: `CDelivery` stays on the entity, so the delivery
        // remains due.
        throw;
    } catch (...) {
        // A grant that failed for good loses its level rather than being retried every frame.
        if (ecs::Entity* upgrade = CUpgradeExtensions::GetUpgrade(_game, id))
            upgrade->Remove<CDelivery>();
        throw;
    }
    // Awaited inside the task, so the lock and the processing flag last until the popup is gone
    // and a second delivery cannot start over it.
    co_await ui::ScreenManagerExtensions::ShowAndWaitAsync<IDeliveredOrderScreen>(
        _screens, std::make_shared<DeliveredOrderScreenArgs>(model, level));
}

// ---- auto-buy

UpgradeAutoBuySystem::UpgradeAutoBuySystem(GameContext& game, IUpgradesController& upgrades,
                                           IFinanceProcessor& finance, runtime::TaskScope& tasks)
    : _game(game)
    , _upgradesController(upgrades)
    , _finance(finance)
    , _tasks(tasks)
    , _upgrades(game.AllOf<CUpgrade, CUpgradeLvl>()) {}

std::vector<ecs::MonitorPtr> UpgradeAutoBuySystem::Subscribe() {
    auto start = ecs::EventMonitorProcessor([this] { Start(); });
    return {ecs::GroupExtension::OnAdded(_upgrades, start),
            ecs::GroupExtension::OnAddedOrRemoved(_game.AllOf<CCurrentMissionIndex>(), start)};
}

void UpgradeAutoBuySystem::Start() {
    (void)_tasks.Start(&UpgradeAutoBuySystem::TryUpgradeAsync, this);
}

runtime::Task<> UpgradeAutoBuySystem::TryUpgradeAsync() {
    // Held until the pass ends. A pass started by a monitor while this one awaits a grant queues
    // here, so two passes cannot buy the same level at once.
    auto hold = co_await _lock.LockAsync();
    // Ids are gathered first because each grant below suspends, and entities may change meanwhile.
    std::vector<app::DbEntityId> ids;
    for (ecs::Entity* entity : _upgrades.ToArray())
        if (!entity->Has<CUpgradeLocked>())
            if (const UpgradeModel* model = entity->Get<CUpgrade>()->GetValue())
                ids.push_back(model->_id);
    for (const app::DbEntityId& id : ids) {
        // An earlier grant in this pass may have let the upgrade disappear or become locked, so
        // both are checked again.
        ecs::Entity* entity = CUpgradeExtensions::GetUpgrade(_game, id);
        if (!entity || entity->Has<CUpgradeLocked>())
            continue;
        const UpgradeLevelModel* next = _upgradesController.GetNextLevel(*entity);
        // Only a level with no delivery time and an empty price list passes: a free level that
        // takes 30 seconds is left alone, as is an immediate one with a price.
        if (!next || next->_deliveryTime > 0 || !next->_prices.empty())
            continue;
        const int level = next->_level;
        // The reward is sent only after the controller accepts the upgrade; a refusal skips this
        // upgrade and the pass goes on with the next.
        if (!_upgradesController.BeginUpgrade(*entity, level))
            continue;
        co_await _finance.ProcessAsync(std::make_shared<UpgradeReward>(id, level), RewardViewData{});
    }
}

} // namespace game
