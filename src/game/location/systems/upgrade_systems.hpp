// The systems of "Location.Logic" that keep the active location's upgrades alive between missions, in
// the order they run: entities for upgrades the save lacks, lock flags, delivery timers cut back to the
// configured time, finished deliveries granted with their popup, and free immediate levels bought.
//
// The delivery and the auto-buy work across awaits in the location's task scope: they hold ids, not
// entities, and look the upgrade up again after each wait.
#pragma once

#include "ecs/systems.hpp"
#include "engine/scene/object.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/tasks/async_lock.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace engine {
class ITrustedClock;
}
namespace ecs {
class Entity;
class Group;
} // namespace ecs
namespace runtime {
class TaskScope;
}
namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class IFinanceProcessor;
class ILocationsService;
class ITutorialController;
class IUpgradesController;
class LockScreenView;
struct UpgradeModel;

/// Gives every upgrade of the active location without an entity one at level 0, in table order.
class UpgradeInitializeSystem final : public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, ILocationsService&>;
    UpgradeInitializeSystem(GameContext& game, ILocationsService& locations)
        : _game(game)
        , _locations(locations) {}
    void Initialize() override;

private:
    GameContext& _game;
    ILocationsService& _locations;
};

/// Keeps `CUpgradeLocked` equal to "the unlock conditions do not hold", on start and whenever upgrades
/// or the mission index change.
class UpgradeUnlockSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit UpgradeUnlockSystem(GameContext& game);
    void Initialize() override { Process(); }
    std::vector<ecs::MonitorPtr> Subscribe() override;
    void Process();

private:
    GameContext& _game;
    ecs::Group& _upgrades;
};

/// Cuts a running delivery back to its level's delivery time from now when more is left (a timer set
/// under an older configuration, or a clock that went back), with a warning; on start and whenever the
/// mission index is written.
class UpgradeDeliveryTimeFixSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, engine::ITrustedClock&>;
    UpgradeDeliveryTimeFixSystem(GameContext& game, engine::ITrustedClock& clock);
    void Initialize() override { Process(); }
    std::vector<ecs::MonitorPtr> Subscribe() override;
    void Process();

private:
    GameContext& _game;
    engine::ITrustedClock& _clock;
    ecs::Group& _timed;
};

/// Finishes one delivery at a time whose timer has ended, only while the location screen is on top:
/// locks the input, waits for a running tutorial step, grants the level (which ends the delivery) and
/// waits until the delivered-order popup has left the stack. The delivery stays recorded until the
/// grant, so a save made meanwhile keeps it; a failed grant drops it.
class UpgradeDeliverySystem final : public ecs::IExecuteSystem, public ecs::IInitializeSystem {
public:
    static constexpr const char* LockId = "UpgradeDeliverySystem";

    using Inject = runtime::di::Inject<GameContext&, ui::IScreenManager&, LockScreenView&,
                                       ITutorialController&, IFinanceProcessor&, runtime::TaskScope&>;
    UpgradeDeliverySystem(GameContext& game, ui::IScreenManager& screens, LockScreenView& lockScreen,
                          ITutorialController& tutorial, IFinanceProcessor& finance,
                          runtime::TaskScope& tasks);
    void Initialize() override { Execute(); }
    void Execute() override;
    bool IsProcessing() const { return _isProcessing; }

private:
    runtime::Task<> ProcessUpgradeAsync(const UpgradeModel* model, int level);

    GameContext& _game;
    ui::IScreenManager& _screens;
    engine::Ref<LockScreenView> _lockScreen;
    ITutorialController& _tutorial;
    IFinanceProcessor& _finance;
    ecs::Group& _deliveries;
    bool _isProcessing = false;
    /// A child of the location's scope that ends with the system: a delivery waiting on its popup
    /// when the game shuts down unwinds while the members it touches are still there.
    runtime::TaskScope _tasks;
};

/// Buys, one level per upgrade and pass, every unlocked upgrade's next level that is free and comes at
/// once; passes run one after another, on start and after upgrades or the mission index change.
class UpgradeAutoBuySystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject =
        runtime::di::Inject<GameContext&, IUpgradesController&, IFinanceProcessor&, runtime::TaskScope&>;
    UpgradeAutoBuySystem(GameContext& game, IUpgradesController& upgrades, IFinanceProcessor& finance,
                         runtime::TaskScope& tasks);
    void Initialize() override { Start(); }
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Start();
    runtime::Task<> TryUpgradeAsync();

    GameContext& _game;
    IUpgradesController& _upgradesController;
    IFinanceProcessor& _finance;
    runtime::TaskScope& _tasks;
    ecs::Group& _upgrades;
    runtime::AsyncLock _lock;
};

} // namespace game
