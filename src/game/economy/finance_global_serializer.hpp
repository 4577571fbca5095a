// Writes and reads the economy's saved record from and to the game context's economy components.
// Reading commits each component on its own. A saved active bank item that the configuration no
// longer holds is skipped with a warning, so the rest of the profile is still read.
#pragma once

#include "app/persistence/serialization_types.hpp"
#include "game/economy/api/finance_global_data.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class GameContext;
class IGameData;

class FinanceGlobalSerializer final : public app::ProfileSegmentSerializer<FinanceGlobalData> {
public:
    using Inject = runtime::di::Inject<GameContext&, IGameData&>;
    FinanceGlobalSerializer(GameContext& game, IGameData& data)
        : _game(game)
        , _data(data) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::GameModule; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "FinanceGlobalSerializer"; }

protected:
    std::shared_ptr<FinanceGlobalData> DoSerialize() override;
    void DoDeserialize(const FinanceGlobalData& record) override;

private:
    GameContext& _game;
    IGameData& _data;
};

} // namespace game
