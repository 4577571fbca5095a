// Creates the economy's components on the game context when the location's logic starts, and gives a
// new profile its starting balances (once: an existing entry, even 0, is kept).
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class GameContext;
class IGameData;

class PlayerInitializeSystem final : public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, IGameData&>;
    PlayerInitializeSystem(GameContext& game, IGameData& data)
        : _game(game)
        , _data(data) {}

    void Initialize() override;

private:
    GameContext& _game;
    IGameData& _data;
};

} // namespace game
