#include "engine/animation/animator_catalog.hpp"

#include "engine/animation/animator_controller.hpp"
#include "runtime/log.hpp"

#include <string>

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorCatalog::Find(std::string_view name) const {
    auto controller = find ? find(name) : nullptr;
    if (!controller)
        runtime::Log::Warning("[Animation] No controller '" + std::string(name) + "'");
    return controller;
}

} // namespace engine
