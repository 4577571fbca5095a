// The serializers of the location records. `CurrentLocationDataSerializer` belongs to the loaded
// location (bound in its container) and writes and reads that location's part; `LocationsGlobalData
// Serializer` lives with the application and writes and reads the passive-income times of every
// location. Ids the configuration no longer knows are skipped on reading.
#pragma once

#include "app/persistence/serialization_types.hpp"
#include "game/location/save/location_records.hpp"
#include "runtime/di/inject.hpp"

namespace engine {
class ITrustedClock;
}

namespace game {

class GameContext;
class IGameData;

/// Writing stamps `CLocationSerializationTime` with the trusted clock's now. Reading adds one new
/// upgrade entity per known saved upgrade (a delivery timer only together with its level) and always
/// sets the mission index; a record without replay count leaves the current one.
class CurrentLocationDataSerializer final : public app::ProfileSegmentSerializer<LocationData> {
public:
    using Inject = runtime::di::Inject<GameContext&, engine::ITrustedClock&, IGameData&>;
    CurrentLocationDataSerializer(GameContext& game, engine::ITrustedClock& clock, IGameData& data)
        : _game(game)
        , _clock(clock)
        , _data(data) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::Client; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Location; }
    std::string_view Name() const override { return "CurrentLocationDataSerializer"; }

protected:
    std::shared_ptr<LocationData> DoSerialize() override;
    void DoDeserialize(const LocationData& data) override;

private:
    GameContext& _game;
    engine::ITrustedClock& _clock;
    IGameData& _data;
};

/// Reading finds the entity of each known location (or makes one) and sets its last collection time,
/// removing it for ticks below 1.
class LocationsGlobalDataSerializer final : public app::ProfileSegmentSerializer<LocationsGlobalData> {
public:
    using Inject = runtime::di::Inject<GameContext&, IGameData&>;
    LocationsGlobalDataSerializer(GameContext& game, IGameData& data)
        : _game(game)
        , _data(data) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::Client; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "LocationsGlobalDataSerializer"; }

protected:
    std::shared_ptr<LocationsGlobalData> DoSerialize() override;
    void DoDeserialize(const LocationsGlobalData& data) override;

private:
    GameContext& _game;
    IGameData& _data;
};

} // namespace game
