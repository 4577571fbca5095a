/*
 * Ties the shared context registry's lifetime to the `EcsContexts` that built it.
 */
#include "game/shell/api/ecs_contexts.hpp"

namespace game {

EcsContexts::Registry::Registry()
    : owner(ecs::Contexts::SharedInstance() == nullptr) {
    // `owner` is settled before this call, since afterwards an instance exists either way.
    ecs::Contexts::CreateInstance();
}

EcsContexts::Registry::~Registry() {
    if (owner)
        ecs::Contexts::DestroyInstance();
}

EcsContexts::EcsContexts() = default;

} // namespace game
