// The location scene's camera bounds: the area in which missions are played and the whole location,
// both in world coordinates.
#pragma once

#include "engine/scene/component.hpp"
#include "game/shell/camera/camera_bounds.hpp"

namespace game {

class LocationCameraSettings final : public engine::Behaviour {
public:
    BoundsRect MissionBounds;
    BoundsRect LocationBounds;
};

} // namespace game
