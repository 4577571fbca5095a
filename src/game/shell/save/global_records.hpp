// The two game-wide save records and their serializers. `SystemData` (System scope, application
// lifetime) carries whether saving is allowed, so the permission is known before any location loads;
// `GlobalData` (Global scope, one per loaded location) carries the start time, the consent, rate-prompt
// and purchase flags and the lives instants. Missing members read as 0 or false: absent instants,
// cleared flags. Instants are written as 100 ns ticks since 0001-01-01 (UTC), 0 for none.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "app/persistence/serialization_types.hpp"
#include "runtime/di/inject.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class ITrustedClock;
}
namespace runtime {
class ModuleBuilder;
}

namespace game {

class GameContext;
class IEcsContexts;

struct SystemData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    bool AllowEcsSerialization = false;
};

struct GlobalData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::int64_t GameStartTime = 0;
    std::int64_t SerializationTime = 0;
    bool AppliedGDPR = false;
    bool RateUsShowed = false;
    bool CatUnlocked = false;
    std::int64_t LastLivesSpentTime = 0;
    std::int64_t InfinityLivesBooster = 0;
};

/// Writes and reads `CEcsSerialization`.
class SystemDataSerializer final : public app::ProfileSegmentSerializer<SystemData> {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit SystemDataSerializer(GameContext& game)
        : _game(game) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::Client; }
    app::SerializationScope Scope() const override { return app::SerializationScope::System; }
    std::string_view Name() const override { return "SystemDataSerializer"; }

protected:
    std::shared_ptr<SystemData> DoSerialize() override;
    void DoDeserialize(const SystemData& data) override;

private:
    GameContext& _game;
};

/// Writing stamps `CGlobalSerializationTime` with the trusted clock's now; it is asked only while the
/// Global scope is open, so the stamp is the last write that really happened.
class GlobalDataSerializer final : public app::ProfileSegmentSerializer<GlobalData> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&, engine::ITrustedClock&>;
    GlobalDataSerializer(IEcsContexts& contexts, engine::ITrustedClock& clock)
        : _contexts(contexts)
        , _clock(clock) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::Client; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "GlobalDataSerializer"; }

protected:
    std::shared_ptr<GlobalData> DoSerialize() override;
    void DoDeserialize(const GlobalData& data) override;

private:
    IEcsContexts& _contexts;
    engine::ITrustedClock& _clock;
};

/// Registers "Serialization.SystemData" and "Serialization.GlobalData" with their members in order.
void RegisterGlobalRecords(runtime::ModuleBuilder& module);

} // namespace game
