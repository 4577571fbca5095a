/*
 * Declares the cat flag and the global serialization time for the game context alone, in the
 * module builder passed by the caller.
 */
#include "game/shell/api/save_components.hpp"

#include "ecs/context_info.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterSaveComponents(runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<CCatUnlocked>(m, "Game.Shell.CCatUnlocked").Attr<GameCtx>();
    ecs::DeclareComponent<CGlobalSerializationTime>(m, "Game.Shell.CGlobalSerializationTime").Attr<GameCtx>();
}

} // namespace game
