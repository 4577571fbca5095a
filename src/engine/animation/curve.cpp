/*
 * Keeps keys sorted by time and finds the segment around a time by binary search. The constructors
 * sort and `AddKey` inserts in place; `Evaluate` and `At` depend on that order and do not check
 * it.
 */
#include "engine/animation/curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
    : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so their tangents become flat.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // The two end checks above leave a time strictly inside the curve, so `it` is neither the
    // first key nor the end and `it - 1` exists. Where inner keys share a time, the last of them
    // starts the segment, which makes the value jump there.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0 || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    // Tangents are per second, so they are scaled by `dt` to fit the 0..1 segment. Flat keys (0,
    // 0) and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and a value of 1.5625.
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key at a time already present goes after the existing ones, as in the stable sort.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

void AnimationCurve::SmoothTangents(int index) {
    const int n = static_cast<int>(_keys.size());
    if (index < 0 || index >= n)
        return;
    float slope = 0;
    if (index > 0 && index < n - 1) {
        const auto& prev = _keys[static_cast<size_t>(index - 1)];
        const auto& next = _keys[static_cast<size_t>(index + 1)];
        if (next.time > prev.time)
            slope = (next.value - prev.value) / (next.time - prev.time);
    }
    _keys[static_cast<size_t>(index)].inTangent = slope;
    _keys[static_cast<size_t>(index)].outTangent = slope;
}

StepCurve::StepCurve(std::vector<StepKey> keys)
    : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

const StepKey* StepCurve::At(float time) const {
    if (_keys.empty())
        return nullptr;
    auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const StepKey& k) { return t < k.time; });
    // A key counts from its own time on: with keys at 0 and 1, time 1 gives the second.
    return it == _keys.begin() ? &_keys.front() : &*(it - 1);
}

} // namespace engine
