// The ids of the tutorial's own steps (step nodes marked as part of the main tutorial), read from the
// shipped tutorial document in document order. For the profile migration, which passes them all.
#pragma once

#include "runtime/tasks/task.hpp"

#include <string>
#include <vector>

namespace app {
class IAssetProvider;
}

namespace game {

/// Loads "MainTutorialDocument" (kept for the whole run); a failure to load or read it is passed on.
runtime::Task<std::vector<std::string>> LoadTutorialStepIdsAsync(app::IAssetProvider& assets);

} // namespace game
