// The four entity contexts of the game and the markers by which components are assigned to them.
// Components are listed once, in the type registry, by `RegisterShellTypes` and by each feature's own
// registration; the shared context registry is built from that list when `EcsContexts` is made.
#pragma once

#include "ecs/contexts.hpp"
#include "ecs/group.hpp"

namespace game {

class GameCtx final : public ecs::ContextAttribute {};
class SystemCtx final : public ecs::ContextAttribute {};
class MissionCtx final : public ecs::ContextAttribute {};
class VisualCtx final : public ecs::ContextAttribute {};

/// The long-lived state of the game: resources, progress, tutorial, bank, locations.
class GameContext final : public ecs::ContextWrapper<GameCtx> {};

/// Holds only the components shared by every context.
class SystemContext final : public ecs::ContextWrapper<SystemCtx> {};

class MissionContext final : public ecs::ContextWrapper<MissionCtx> {
public:
    /// The first member of the live group of `CPlayer` (the mission's player component);
    /// `InvalidOperationException` "Player Entity missing" when it is empty.
    template <typename CPlayer>
    ecs::Entity& GetPlayer() {
        auto members = AllOf<CPlayer>().ToArray();
        if (members.empty())
            ThrowPlayerMissing();
        return *members[0];
    }

private:
    [[noreturn]] static void ThrowPlayerMissing();
};

} // namespace game
