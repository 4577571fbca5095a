// Starting timers on entities, and the saved form of a wall-clock timer.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "ecs/entity.hpp"
#include "game/shell/api/core_components.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

namespace EntityEx {
/// The entity's T, or a new one (added event); no modified event.
template <typename T>
T& GetOrAdd(ecs::Entity& entity) {
    if (T* present = entity.Get<T>())
        return *present;
    return entity.Add<T>(true);
}
} // namespace EntityEx

namespace CTimerEntityExtensions {
/// Adds the countdown T (or takes the one there), sets its fields and commits: one event.
/// `source` is the short name of the class that starts it, or none.
template <typename T>
T& Add(ecs::Entity& entity, float current, float max, std::optional<std::string> source,
       bool removeOnComplete = true) {
    T& timer = EntityEx::GetOrAdd<T>(entity);
    timer.Current = current;
    timer.Max = max;
    timer.Source = std::move(source);
    timer.RemoveOnComplete = removeOnComplete;
    entity.CommitChanges<T>();
    return timer;
}
/// The same with `Current` = `Max` = max.
template <typename T>
T& Add(ecs::Entity& entity, float max, std::optional<std::string> source, bool removeOnComplete = true) {
    return Add<T>(entity, max, max, std::move(source), removeOnComplete);
}
} // namespace CTimerEntityExtensions

namespace EntityEx {
/// Adds the wall-clock timer T (or takes the one there), sets both ends and commits.
template <typename T>
T& Set(ecs::Entity& entity, runtime::DateTime start, runtime::DateTime end) {
    T& timer = GetOrAdd<T>(entity);
    timer.Start = start;
    timer.End = end;
    entity.CommitChanges<T>();
    return timer;
}
} // namespace EntityEx

/// A wall-clock timer as saved inside other records: both ends in 100 ns ticks since 0001-01-01.
struct GlobalTimerData final : app::IVersionedData {
    std::int32_t Version() const override { return 1; }
    std::int64_t StartUTC = 0;
    std::int64_t EndUTC = 0;
};

namespace GlobalTimerDataSerialization {
/// None when the entity has no `CGlobalTimer`.
std::optional<GlobalTimerData> Serialize(const ecs::Entity& entity);
/// Nothing for none; else sets `CGlobalTimer` from the ticks (UTC).
void Deserialize(const std::optional<GlobalTimerData>& data, ecs::Entity& entity);
} // namespace GlobalTimerDataSerialization

} // namespace game
