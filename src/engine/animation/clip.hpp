// An animation clip: curves bound to a child by its path below the animated object ("" is the object
// itself, "Body/ArmL" a grandchild) and to one of its properties, plus events at times. A clip is
// plain data, shared by every object that plays it.
#pragma once

#include "engine/animation/curve.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatedProperty : std::uint8_t {
    PositionX, ///< local position
    PositionY,
    RotationZ, ///< local Euler angle about z, degrees
    ScaleX,    ///< local scale
    ScaleY,
    ColorR, ///< colour channels of the object's `IColorTarget`
    ColorG,
    ColorB,
    ColorA,
    Active, ///< the object's active flag (stepped)
    Sprite, ///< a sprite name for the object's `ISpriteTarget` (stepped)
};

/// "position.x", "position.y", "rotation.z", "scale.x", "scale.y", "color.r", "color.g", "color.b",
/// "color.a", "active", "sprite".
std::string_view PropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> ParseProperty(std::string_view name);
/// Active and Sprite take stepped keys; the others float curves.
constexpr bool IsStepped(AnimatedProperty p) {
    return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite;
}

struct CurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

struct StepBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Sprite;
    StepCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string parameter;
};

struct AnimationClip {
    std::string name;
    float length = 1; ///< seconds; at least the last key's time when loaded from a file
    bool loop = false;
    std::vector<CurveBinding> curves;
    std::vector<StepBinding> steps;
    std::vector<AnimationEvent> events; ///< in time order

    /// Clip time for a time since the clip started: wrapped for looping clips, clamped for others.
    float LocalTime(double time) const;
};

} // namespace engine
