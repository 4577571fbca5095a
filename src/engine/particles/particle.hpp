// The live state of one particle and the value types that configure a particle system.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

#include <vector>

namespace engine {

/// Positions and velocities are in the system's simulation space (see `SimulationSpace`).
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color = Color::White(); ///< the current colour (start colour times the colour over lifetime)
    Color startColor = Color::White();
    float size = 1; ///< the current size (start size times the size over lifetime)
    float startSize = 1;
    float rotation = 0;        ///< degrees
    float angularVelocity = 0; ///< degrees per second
    float remainingLifetime = 0;
    float startLifetime = 1;
};

/// A constant, or a value drawn uniformly between two for each particle.
struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float constant)
        : min(constant)
        , max(constant) {}
    constexpr MinMax(float a, float b)
        : min(a)
        , max(b) {}
};

struct MinMaxColor {
    Color min = Color::White(), max = Color::White();
    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(const Color& constant)
        : min(constant)
        , max(constant) {}
    constexpr MinMaxColor(const Color& a, const Color& b)
        : min(a)
        , max(b) {}
};

/// Colours at times 0..1, blended linearly between; white without keys.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys; ///< in time order
    Color Evaluate(float t) const;
};

} // namespace engine
