#include "game/shell/save/game_serialization_system.hpp"

#include "app/persistence/serialization_service.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/timer_extensions.hpp"

namespace game {

void GameSerializationEcsSystem::Execute() {
    ecs::Entity* carrier = _game.GetSingleEntity<CEcsSerialization>();
    if (!carrier || carrier->Get<CTimer>())
        return;
    // The block goes before the write: a permission given while the location plays is stored now, not
    // one countdown later.
    _serialization.EnableTag(app::SerializationTag::DisableByGameplay(), app::Operation::Write, true);
    _serialization.Serialize();
    ResetTimer();
}

void GameSerializationEcsSystem::ResetTimer() {
    ecs::Entity* carrier = _game.GetSingleEntity<CEcsSerialization>();
    _serialization.EnableTag(app::SerializationTag::DisableByGameplay(), app::Operation::Write,
                             carrier != nullptr);
    if (carrier)
        CTimerEntityExtensions::Add<CTimer>(*carrier, DeltaSerialization, std::nullopt, true);
}

} // namespace game
