// Writes and reads the granted progress gifts of the loaded location (its part of the profile).
#pragma once

#include "app/persistence/serialization_types.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class GameContext;

/// Reading replaces `CProgressRewardReceived` (an empty list when the record has none) and commits it.
class ProgressRewardSerializer final : public app::ProfileSegmentSerializer<ProgressRewardData> {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit ProgressRewardSerializer(GameContext& game)
        : _game(game) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::GameModule; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Location; }
    std::string_view Name() const override { return "ProgressRewardSerializer"; }

protected:
    std::shared_ptr<ProgressRewardData> DoSerialize() override;
    void DoDeserialize(const ProgressRewardData& record) override;

private:
    GameContext& _game;
};

} // namespace game
