/*
 * Turns an entity's wall-clock timer into two tick counts for saving and sets it again from them.
 */
#include "game/shell/api/timer_extensions.hpp"

namespace game::GlobalTimerDataSerialization {

std::optional<GlobalTimerData> Serialize(const ecs::Entity& entity) {
    const auto* timer = entity.Get<CGlobalTimer>();
    if (!timer)
        return std::nullopt;
    GlobalTimerData data;
    data.StartUTC = timer->Start.Ticks();
    data.EndUTC = timer->End.Ticks();
    return data;
}

void Deserialize(const std::optional<GlobalTimerData>& data, ecs::Entity& entity) {
    if (!data)
        return;
    // Only ticks are saved, not the kind, so both ends are rebuilt as UTC; `Set` overwrites a
    // timer already present.
    EntityEx::Set<CGlobalTimer>(entity, runtime::DateTime(data->StartUTC, runtime::DateTimeKind::Utc),
                                runtime::DateTime(data->EndUTC, runtime::DateTimeKind::Utc));
}

} // namespace game::GlobalTimerDataSerialization
