/*
 * Enters three character view components in the type registry under fixed string names, and binds
 * the two systems of the characters in the container. Each registration chain states the base
 * class, the interfaces and the fields that can be reached by name.
 */
#include "game/mission_view/characters/register_character_types.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/characters/character_scene_views.hpp"
#include "game/mission_view/characters/character_systems.hpp"
#include "game/mission_view/characters/helper_character_view.hpp"
#include "game/mission_view/characters/player_animator_view.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterCharacterTypes(runtime::ModuleBuilder& m) {
    // The strings stand apart from the C++ identifiers: renaming a member changes only the pointer
    // on the right, while the quoted name stays until it is edited too.
    m.Class<PlayerAnimatorEcsComponent>("Game.MissionView.PlayerAnimatorEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IPlayerAnimatorEcsComponent>()
        .Implements<IAnimatorEcsComponent>()
        .Field("Root", &PlayerAnimatorEcsComponent::Root)
        .Field("CraftingVfx", &PlayerAnimatorEcsComponent::CraftingVfx)
        .Field("CuttingVfx", &PlayerAnimatorEcsComponent::CuttingVfx)
        .Field("VfxRoot", &PlayerAnimatorEcsComponent::VfxRoot)
        .Field("SpeedVfxTemplate", &PlayerAnimatorEcsComponent::SpeedVfxTemplate);
    m.Class<HelperCharacterEcsComponent>("Game.MissionView.HelperCharacterEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IHelperCharacterEcsComponent>()
        .Implements<IAnimatorEcsComponent>()
        .Field("Body", &HelperCharacterEcsComponent::Body)
        .Field("DefaultPosition", &HelperCharacterEcsComponent::DefaultPosition);
    // Unlike the two views above, this one lists no animator interface, only `IEcsComponent`.
    m.Class<HelperCharacterUnlockEcsComponent>("Game.MissionView.HelperCharacterUnlockEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("HelperCharacter", &HelperCharacterUnlockEcsComponent::HelperCharacter);
}

void InstallCharacterBindings(runtime::di::Container& c) {
    // The order of these two lines is not the order in which the systems run:
    // `TimeoutVisualSystem` has its place between them.
    c.Bind<PlayerVisualSystem>().AsSingle();
    c.Bind<HelperCharacterVisualSystem>().AsSingle();
}

} // namespace game
