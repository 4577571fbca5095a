#include "game/shell/api/ecs_contexts.hpp"

namespace game {

EcsContexts::Registry::Registry() {
    ecs::Contexts::CreateInstance();
}

EcsContexts::EcsContexts() = default;

} // namespace game
