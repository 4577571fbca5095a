// The location's bank systems, in "Location.Logic" after the player initialization: one decides when
// the active bank items are recomputed, one watches popup offers whose time ran out.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class IBankItemsController;

/// Recomputes the bank items once at start, after every committed change of what the filters read
/// (display tags, purchase, timeout and offer times, the enter-location action), when a tutorial step
/// ends, on an explicit request, and at once when a screen closes leaving only the location screen.
class BankItemsUpdateSystem final : public ecs::ReactiveSystem,
                                    public ecs::IInitializeSystem,
                                    public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, IBankItemsController&, ui::IScreenManager&>;
    BankItemsUpdateSystem(GameContext& game, IBankItemsController& bank, ui::IScreenManager& screens);

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;
    void TearDown() override;

private:
    GameContext& _game;
    IBankItemsController& _bank;
    ui::IScreenManager& _screens;
    runtime::Connection _screenRemoved;
};

/// Once per frame (and at start): requests an update when an active popup offer's time has run out
/// and no offer window is open.
class BankItemsWithTimersSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, IBankItemsController&, ui::IScreenManager&>;
    BankItemsWithTimersSystem(GameContext& game, IBankItemsController& bank, ui::IScreenManager& screens);

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Check();

    GameContext& _game;
    IBankItemsController& _bank;
    ui::IScreenManager& _screens;
};

} // namespace game
