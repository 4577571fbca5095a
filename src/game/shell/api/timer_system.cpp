/*
 * Steps the countdowns of one context. The constructor finds the component classes derived from
 * `CTimer` and makes a group for each, and `Execute` walks these groups and lowers `Current` by
 * the tick. Pausing is part of the matcher, so a paused entity is simply not in the group. The two
 * subclasses differ only in the context they pass on.
 */
#include "game/shell/api/timer_system.hpp"

#include "ecs/context.hpp"
#include "ecs/group.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

TimerSystem::TimerSystem(ecs::IContextWrapper& context)
    : _context(context)
    , _walk("TimerSystem", 32) {
    _groups.reserve(32);
    ecs::Context& raw = context.Raw();
    const auto& info = raw.contextInfo();
    int paused = ecs::ComponentIndex<CTimerPaused>::FindIn(&info);
    const auto& timerType = runtime::TypeRegistry::Current().Get<CTimer>();
    const auto& types = info.componentTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (!types[i].type || !types[i].type->IsAssignableTo(timerType))
            continue;
        int index = static_cast<int>(i);
        // Each kind gets its own group, so an entity carrying two kinds of countdown has both
        // stepped.
        auto matcher = ecs::Matcher::AllOf({index}).NoneOf({paused});
        matcher.SetComponentNames(info.sharedComponentNames());
        _groups.push_back(TimerGroup{&raw.GetGroup(matcher), index});
    }
}

void TimerSystem::Execute() {
    for (const auto& timers : _groups) {
        if (timers.group->count() == 0)
            continue;
        const auto* tick = _context.Get<CTick>();
        // Without a `CTick` the delta is 0, so running timers keep their value but are still
        // committed.
        float delta = tick ? tick->Value : 0.0f;
        _walk.Each(*timers.group, [&](ecs::Entity& entity) {
            if (!timers.group->ContainsEntity(entity))
                return; // finished or paused by a listener during this walk
            auto* timer = static_cast<CTimer*>(entity.GetComponent(timers.index));
            float rest = timer->Current - delta;
            // With 0.05 left and a tick of 0.1 the rest is negative, so the component is removed,
            // or stays at 0 when `RemoveOnComplete` is off. A rest of exactly 0 counts as finished
            // too.
            if (rest > 0 || !timer->RemoveOnComplete) {
                timer->Current = rest > 0 ? rest : 0.0f;
                entity.CommitChanges(timers.index);
            } else {
                entity.RemoveComponent(timers.index);
            }
        });
    }
}

LocationTimerSystem::LocationTimerSystem(GameContext& context)
    : TimerSystem(context) {}

MissionTimerSystem::MissionTimerSystem(MissionContext& context)
    : TimerSystem(context) {}

} // namespace game
