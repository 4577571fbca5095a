/*
 * Looks up controllers and clips through replaceable callbacks, treating an unset callback and a
 * null result alike: one warning, then null.
 */
#include "engine/animation/animator_catalog.hpp"

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/clip.hpp"
#include "runtime/log.hpp"

#include <string>

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorCatalog::Find(std::string_view name) const {
    // The callback is tested first because calling an empty std::function throws
    // std::bad_function_call.
    auto controller = find ? find(name) : nullptr;
    if (!controller)
        runtime::Log::Warning("[Animation] No controller '" + std::string(name) + "'");
    return controller;
}

std::shared_ptr<const AnimationClip> AnimatorCatalog::FindClip(std::string_view name) const {
    auto clip = findClip ? findClip(name) : nullptr;
    if (!clip)
        runtime::Log::Warning("[Animation] No clip '" + std::string(name) + "'");
    return clip;
}

} // namespace engine
