/*
 * Registers the two clue systems as single instances, each under its own class, so a caller has to
 * ask for `ClueSystem` or `ClueDisposalSystem` by name and places them in the frame order itself.
 */
#include "game/mission/clues/install_clues.hpp"

#include "game/location/api/play_location_controller.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/clues/clue_disposal_system.hpp"
#include "game/mission/clues/clue_system.hpp"
#include "game/mission_view/api/context_clue_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/container.hpp"

namespace game {

void InstallClueBindings(runtime::di::Container& c) {
    c.Bind<ClueSystem>().AsSingle();
    c.Bind<ClueDisposalSystem>().AsSingle();
}

} // namespace game
