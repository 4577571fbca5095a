#include "game/shell/save/game_serialization_system.hpp"

#include "app/persistence/serialization_service.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/tutorial/api/tutorial_components.hpp"

namespace game {

void GameSerializationEcsSystem::Initialize() {
    const auto markDirty = [this](auto&&...) { _dirty = true; };
    _changes += _game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(markDirty);
    // A tutorial step passed is kept as soon as what it asked for: a stop right after a purchase the
    // tutorial asked for must not replay the step.
    auto& passed = _game.AllOf<CPassedTutorialSteps>();
    _changes += passed.OnEntityUpdated.Subscribe(markDirty);
    _changes += passed.OnEntityAdded.Subscribe(markDirty);
    // So is a timer started, shortened or ended: a delivery hurried along by a video changes no
    // balance, and a stop before the next countdown would give the video's time back.
    auto& timers = _game.AllOf<CGlobalTimer>();
    _changes += timers.OnEntityAdded.Subscribe(markDirty);
    _changes += timers.OnEntityUpdated.Subscribe(markDirty);
    _changes += timers.OnEntityRemoved.Subscribe(markDirty);
    // The first frame writes: what came before the location played (a consent given) is kept too.
    _dirty = true;
    ResetTimer();
}

void GameSerializationEcsSystem::Execute() {
    ecs::Entity* carrier = _game.GetSingleEntity<CEcsSerialization>();
    if (!carrier || (carrier->Get<CTimer>() && !_dirty))
        return;
    _dirty = false;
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
