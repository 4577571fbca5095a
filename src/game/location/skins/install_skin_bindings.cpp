/*
 * Registers the skin system as a single shared instance; the container builds it when first
 * needed, so its dependencies may be bound in any order before that.
 */
#include "game/location/skins/install_skin_bindings.hpp"

#include "app/assets/asset_provider.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/skins/visual_skin_system.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/di/container.hpp"

namespace game {

void InstallSkinBindings(runtime::di::Container& c) {
    c.Bind<VisualSkinSystem>().AsSingle();
}

} // namespace game
