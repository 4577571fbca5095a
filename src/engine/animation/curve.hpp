// Keyframe curves. `AnimationCurve` holds float keys with in and out tangents (value per second) and
// evaluates the cubic Hermite segment between two keys; an infinite tangent on either side holds the
// earlier key's value over the segment (a stepped key). Before the first key and after the last the
// curve holds the end values. `StepCurve` holds keys that switch at their time (sprite names, on/off).
// Evaluation is a binary search: O(log keys), no allocation.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are ordered by time (stably, so keys at one time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Constant(float value);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    /// Inserts a key in time order; returns its index.
    int AddKey(const Keyframe& key);
    /// Gives key `index` the slope through its neighbours (flat at the ends), both sides alike.
    void SmoothTangents(int index);

private:
    std::vector<Keyframe> _keys;
};

struct StepKey {
    float time = 0;
    float number = 0; ///< on/off flags: non-zero is on
    std::string text; ///< sprite names
};

class StepCurve {
public:
    StepCurve() = default;
    explicit StepCurve(std::vector<StepKey> keys);
    /// The last key at or before `time` (the first key before it starts); null without keys.
    const StepKey* At(float time) const;
    const std::vector<StepKey>& Keys() const { return _keys; }

private:
    std::vector<StepKey> _keys;
};

} // namespace engine
