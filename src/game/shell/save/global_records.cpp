/*
 * Moves game-wide flags and instants between the game context and two profile records. Serializing
 * reads components into a fresh record, and deserializing sets or removes the same components from
 * it. Instants travel as ticks, with 0 standing for an absent component, so absence survives a
 * save and a load. Saving also writes to the context: it stamps the save time and settles the
 * game's start time.
 */
#include "game/shell/save/global_records.hpp"

#include "app/persistence/profile_type_keys.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/states/game_start_time.hpp"

namespace game {

namespace {

template <typename T>
std::int64_t TicksOf(GameContext& game) {
    // The 0 for a missing component is what `SetInstant` turns back into a removal.
    const T* component = game.Get<T>();
    return component ? component->Value.Ticks() : 0;
}

/// Sets the instant from ticks, or removes it for 0 or less.
template <typename T>
void SetInstant(GameContext& game, std::int64_t ticks) {
    // Ticks carry no time zone kind, so UTC has to be stated when the instant is rebuilt.
    if (ticks > 0)
        game.Set<T>(runtime::DateTime(ticks, runtime::DateTimeKind::Utc));
    else
        game.Remove<T>();
}

} // namespace

std::shared_ptr<SystemData> SystemDataSerializer::DoSerialize() {
    auto data = std::make_shared<SystemData>();
    data->AllowEcsSerialization = _game.Has<CEcsSerialization>();
    return data;
}

void SystemDataSerializer::DoDeserialize(const SystemData& data) {
    // Sets or clears the flag, so a loaded `false` also ends a permission the running game had.
    _game.SetFlag<CEcsSerialization>(data.AllowEcsSerialization);
}

std::shared_ptr<GlobalData> GlobalDataSerializer::DoSerialize() {
    GameContext& game = _contexts.Game();
    auto data = std::make_shared<GlobalData>();
    const runtime::DateTime now = _clock.UtcNow();
    // The context and the record get the same instant because the clock is read once.
    game.Set<CGlobalSerializationTime>(now);
    data->SerializationTime = now.Ticks();
    // A missing start time reads as 0, and the record then keeps its own initial value. Writing
    // the result back below makes the context agree with what is saved.
    const std::int64_t start = game.Get<CGameStartTime>(std::int64_t{0});
    if (start > 0)
        data->GameStartTime = start;
    game.Set<CGameStartTime>(data->GameStartTime);
    data->AppliedGDPR = game.Has<CGDPRApplied>();
    data->RateUsShowed = game.Has<CRateUsShowed>();
    data->CatUnlocked = game.Has<CCatUnlocked>();
    data->LastLivesSpentTime = TicksOf<CLastSpentLivesTime>(game);
    data->InfinityLivesBooster = TicksOf<CInfinityLivesBooster>(game);
    return data;
}

void GlobalDataSerializer::DoDeserialize(const GlobalData& data) {
    GameContext& game = _contexts.Game();
    // A stored 0 removes the component, so an instant from before the load does not linger.
    SetInstant<CGlobalSerializationTime>(game, data.SerializationTime);
    // Unlike the other instants, a start time of 0 or less leaves the context's current value
    // alone instead of removing it.
    if (data.GameStartTime > 0)
        game.Set<CGameStartTime>(data.GameStartTime);
    game.SetFlag<CGDPRApplied>(data.AppliedGDPR);
    game.SetFlag<CRateUsShowed>(data.RateUsShowed);
    SetInstant<CLastSpentLivesTime>(game, data.LastLivesSpentTime);
    SetInstant<CInfinityLivesBooster>(game, data.InfinityLivesBooster);
    game.SetFlag<CCatUnlocked>(data.CatUnlocked);
}

// Binds each record member to the name it is registered under. A member added to either struct
// needs its own `Field` entry here to take part.
void RegisterGlobalRecords(runtime::ModuleBuilder& module) {
    app::RegisterProfileRecord<SystemData>(module, "Serialization.SystemData")
        .Field("AllowEcsSerialization", &SystemData::AllowEcsSerialization);
    app::RegisterProfileRecord<GlobalData>(module, "Serialization.GlobalData")
        .Field("GameStartTime", &GlobalData::GameStartTime)
        .Field("SerializationTime", &GlobalData::SerializationTime)
        .Field("AppliedGDPR", &GlobalData::AppliedGDPR)
        .Field("RateUsShowed", &GlobalData::RateUsShowed)
        .Field("CatUnlocked", &GlobalData::CatUnlocked)
        .Field("LastLivesSpentTime", &GlobalData::LastLivesSpentTime)
        .Field("InfinityLivesBooster", &GlobalData::InfinityLivesBooster);
}

} // namespace game
