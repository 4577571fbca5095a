/*
 * Registers the marker component for an active tutorial step under its fixed text name and assigns
 * it to the game context.
 */
#include "game/tutorial/api/tutorial_components.hpp"

#include "ecs/context_info.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterTutorialComponents(runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<CTutorialActive>(m, "Game.Tutorial.CTutorialActive").Attr<GameCtx>();
}

} // namespace game
