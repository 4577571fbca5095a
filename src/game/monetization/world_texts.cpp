/*
 * Walks from the container to the world, its text services and their localization, stopping at the
 * first missing link.
 */
#include "game/monetization/world_texts.hpp"

#include "engine/scene/world.hpp"
#include "engine/widgets/text_services.hpp"
#include "runtime/di/container.hpp"

namespace game {

const engine::Localization* WorldTexts(runtime::di::Container& container) {
    auto world = container.TryResolve<engine::World>();
    auto* text = world ? engine::TextServices::Find(*world) : nullptr;
    return text ? text->GetLocalization() : nullptr;
}

} // namespace game
