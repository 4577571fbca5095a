// The processors of the orders aimed at one entity. Nothing in a mission makes these orders; the
// processors exist so the orders can be run without failing, and have no effect.
#pragma once

#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"

namespace game {

/// Reads the ordered station's model and leaves everything as it is.
class StationOrderCommandProcessor final : public BaseOrderCommandProcessor<StationOrderCommand> {
protected:
    void DoProcess(const StationOrderCommand& command, ecs::Entity& player) override;
};

/// Does nothing; it has no place in the dispatch table.
class TrashCanOrderCommandProcessor final : public BaseOrderCommandProcessor<TrashCanOrderCommand> {
protected:
    void DoProcess(const TrashCanOrderCommand&, ecs::Entity&) override {}
};

} // namespace game
