// A designer's spotlight for a station: a circle in world units that replaces the station's collider
// when `OverrideShading` is set.
#pragma once

#include "engine/math/vector.hpp"

namespace game {

class ShadingData {
public:
    bool OverrideShading() const { return _overrideShading; }
    /// The circle's centre in world units.
    engine::Vector2 Center() const { return {_x, _y}; }
    /// The circle's radius in world units.
    float Radius() const { return _radius; }

    bool _overrideShading = false;
    float _x = 0.5f;
    float _y = 0.5f;
    float _radius = 0;
};

} // namespace game
