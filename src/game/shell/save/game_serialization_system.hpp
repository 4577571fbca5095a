// The autosave of the location's logic feature. While the game context has `CEcsSerialization`, the
// whole profile is written every 7 seconds of scaled game time (a countdown on the flag's carrier, so
// it stands still at time scale 0); without the flag nothing is written and the "Global.Tutorial"
// write block is set. A flag added while the location plays has no countdown yet, so the next frame
// lifts the block and writes at once. A change of the player's balances (a purchase paid, a payout, a
// heart spent), a tutorial step passed or a game-wide timer started, shortened or ended (a delivery
// hurried along by a video) is written on the next frame, and so is the first frame the location
// plays, so a game that stops right after loses none of it. A write costs a full profile
// build and a synchronous file write.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

namespace app {
class ISerializationService;
}

namespace game {

class GameContext;

class GameSerializationEcsSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    static constexpr float DeltaSerialization = 7.0f;

    using Inject = runtime::di::Inject<GameContext&, app::ISerializationService&>;
    GameSerializationEcsSystem(GameContext& game, app::ISerializationService& serialization)
        : _game(game)
        , _serialization(serialization) {}

    /// Sets or lifts the write block by the flag and, with the flag, starts the countdown.
    void Initialize() override;
    /// Writes when the flag's carrier has no countdown left or the balances, passed tutorial steps or
    /// game-wide timers changed since the last frame, then starts the next countdown.
    void Execute() override;
    void ResetTimer();

private:
    GameContext& _game;
    app::ISerializationService& _serialization;
    /// The balances, the passed tutorial steps and the game-wide timers, watched for `_dirty`.
    runtime::ConnectionSet _changes;
    /// Something to keep changed since the last write.
    bool _dirty = false;
};

} // namespace game
