// Writes the collection and card entities of the game context into the saved record, and makes them
// again from it. Counts beyond a field's range are clamped to it when written, with a warning.
#pragma once

#include "app/persistence/serialization_types.hpp"
#include "game/economy/collections/collections_data.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class GameContext;

class CollectionsSerializer final : public app::ProfileSegmentSerializer<CollectionsData> {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit CollectionsSerializer(GameContext& game)
        : _game(game) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::GameModule; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "CollectionsSerializer"; }

protected:
    std::shared_ptr<CollectionsData> DoSerialize() override;
    void DoDeserialize(const CollectionsData& record) override;

private:
    GameContext& _game;
};

} // namespace game
