// A small finger list over the input source, for the camera's pan: filters for fingers over the user
// interface, the screen centre of a set of fingers now and one frame ago, and a swipe threshold.
// `Refresh` must run once a frame before the fingers are read, so that a finger's start is seen.
#pragma once

#include "engine/input/input_source.hpp"

#include <functional>
#include <map>
#include <vector>

namespace game {

struct Finger {
    int Index = 0;
    engine::Vector2 ScreenPosition;
    engine::Vector2 LastScreenPosition;
    bool StartedOverGui = false;
};

struct FingerFilter {
    bool IgnoreStartedOverGui = true;
    bool IgnoreOverGui = true;
    /// 0: any number; otherwise exactly that many fingers must pass the other filters, or none are given.
    int RequiredFingerCount = 0;
};

class TouchGestures {
public:
    /// `overGui` tells whether a screen point lies over the user interface (none: never).
    explicit TouchGestures(const engine::IInputSource& input,
                           std::function<bool(engine::Vector2)> overGui = nullptr);

    /// Squared world distance under which a drag counts as still.
    float SwipeThreshold = 0;

    void Refresh();
    std::vector<Finger> GetFingers(const FingerFilter& filter) const;

    static engine::Vector2 ScreenCenter(const std::vector<Finger>& fingers);
    static engine::Vector2 LastScreenCenter(const std::vector<Finger>& fingers);

private:
    bool OverGui(engine::Vector2 p) const { return _overGui && _overGui(p); }

    const engine::IInputSource& _input;
    std::function<bool(engine::Vector2)> _overGui;
    std::map<int, bool> _startedOverGui; ///< by finger id
};

} // namespace game
