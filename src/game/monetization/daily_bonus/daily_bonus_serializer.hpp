// Writes and reads the daily bonus's last claim (global part of the profile).
#pragma once

#include "app/persistence/serialization_types.hpp"
#include "game/monetization/daily_bonus/daily_bonus_data.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class GameContext;

/// Without `CDailyBonusProgress` it writes zeros; reading sets the component (made when absent) and
/// commits it.
class DailyBonusSerializer final : public app::ProfileSegmentSerializer<DailyBonusData> {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit DailyBonusSerializer(GameContext& game)
        : _game(game) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::GameModule; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "DailyBonusSerializer"; }

protected:
    std::shared_ptr<DailyBonusData> DoSerialize() override;
    void DoDeserialize(const DailyBonusData& record) override;

private:
    GameContext& _game;
};

} // namespace game
