// What the player's movement needs of the mission's scene: the world point under a screen point, the
// scene position of a logic entity's scene object, and where the player stands to water a station's
// plants. The views of the mission implement it; headless runs give a fake.
#pragma once

#include "engine/math/vector.hpp"

#include <optional>

namespace ecs {
class Entity;
}

namespace game {

/// Where to stand to water a plant station, and whether the player then faces right.
struct WateringStandPoint {
    engine::Vector2 position;
    bool facesRight = false;
};

class IMovementScene {
public:
    virtual ~IMovementScene() = default;
    /// The world point (x, y at depth 0) under a screen position; none without a world camera.
    virtual std::optional<engine::Vector2> ScreenToWorld(engine::Vector2 screenPos) const = 0;
    /// The position of the scene object linked to the logic entity; none when it has none.
    virtual std::optional<engine::Vector2> ScenePosition(const ecs::Entity& logicEntity) const = 0;
    /// Moves that scene object (z = 0); nothing when it has none.
    virtual void SetScenePosition(const ecs::Entity& logicEntity, engine::Vector2 position) = 0;
    /// The stand point of the station's plants view; none when the station shows no plants.
    virtual std::optional<WateringStandPoint> WateringStand(const ecs::Entity& station) const = 0;
};

} // namespace game
