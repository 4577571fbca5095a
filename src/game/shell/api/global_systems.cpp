/*
 * Drives per-frame upkeep of the contexts: frame time goes in, ended timers and marked entities go
 * out. The systems share no state of their own and meet only through components. Cleanup works on
 * the groups that Initialize collected, so Initialize has to run first.
 */
#include "game/shell/api/global_systems.hpp"

#include "engine/device/trusted_clock.hpp"
#include "engine/scene/time.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/ecs_contexts.hpp"

namespace game {

GlobalTickSystem::GlobalTickSystem(IEcsContexts& contexts, const engine::Time& time)
    : _contexts(contexts)
    , _time(time) {}

void GlobalTickSystem::Initialize() {
    for (auto* context : _contexts.Contexts())
        context->Set<CTick>(0.0f);
}

void GlobalTickSystem::Execute() {
    for (auto* context : _contexts.Contexts())
        if (!context->Has<CPaused>())
            context->Set<CTick>(_time.deltaTime);
}

GlobalTimerSystem::GlobalTimerSystem(const engine::ITrustedClock& clock, GameContext& game)
    : _clock(clock)
    , _timers(game.AllOf<CGlobalTimer>())
    , _walk("GlobalTimerSystem", 15) {}

void GlobalTimerSystem::Execute() {
    if (_timers.count() == 0)
        return;
    // One reading serves the whole walk, so all timers are judged against the same instant.
    runtime::DateTime now = _clock.UtcNow();
    _walk.Each(_timers, [&](ecs::Entity& entity) {
        const auto* timer = entity.Get<CGlobalTimer>();
        if (timer && timer->End <= now)
            entity.Remove<CGlobalTimer>(true);
    });
}

GlobalCleanupSystem::GlobalCleanupSystem(IEcsContexts& contexts)
    : _contexts(contexts)
    , _walk("GlobalCleanupSystem", 32) {}

void GlobalCleanupSystem::Initialize() {
    auto contexts = _contexts.Contexts();
    // `_groups` has four slots, so `Contexts()` must not return more than four.
    for (std::size_t i = 0; i < contexts.size(); ++i)
        _groups[i] = &contexts[i]->AllOf<CCleanup>();
}

void GlobalCleanupSystem::Cleanup() {
    for (auto* group : _groups) {
        // Slots without a context stay null.
        if (!group || group->count() == 0)
            continue;
        _walk.Each(*group, [](ecs::Entity& entity) { entity.Destroy(); });
    }
}

} // namespace game
