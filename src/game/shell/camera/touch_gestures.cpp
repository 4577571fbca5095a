/*
 * Turns raw touches into a filtered list of fingers and averages their positions. `Refresh`
 * remembers for each finger id whether its touch began over the interface, and `GetFingers` reads
 * that memory, so `Refresh` has to run first for each new input state. For an id not yet recorded,
 * the current position is tested instead.
 */
#include "game/shell/camera/touch_gestures.hpp"

#include <set>

namespace game {

TouchGestures::TouchGestures(const engine::IInputSource& input, std::function<bool(engine::Vector2)> overGui)
    : _input(input)
    , _overGui(std::move(overGui)) {}

void TouchGestures::Refresh() {
    std::set<int> seen;
    for (int i = 0; i < _input.TouchCount(); ++i) {
        auto touch = _input.GetTouch(i);
        seen.insert(touch.fingerId);
        // A new touch may reuse an old id, so `Began` overwrites the stored answer.
        if (touch.phase == engine::TouchPhase::Began || !_startedOverGui.contains(touch.fingerId))
            _startedOverGui[touch.fingerId] = OverGui(touch.position);
    }
    std::erase_if(_startedOverGui, [&](const auto& entry) { return !seen.contains(entry.first); });
}

std::vector<Finger> TouchGestures::GetFingers(const FingerFilter& filter) const {
    std::vector<Finger> fingers;
    for (int i = 0; i < _input.TouchCount(); ++i) {
        auto touch = _input.GetTouch(i);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
            continue;
        auto started = _startedOverGui.find(touch.fingerId);
        bool startedOverGui = started != _startedOverGui.end() ? started->second : OverGui(touch.position);
        if (filter.IgnoreStartedOverGui && startedOverGui)
            continue;
        if (filter.IgnoreOverGui && OverGui(touch.position))
            continue;
        fingers.push_back({i, touch.position, touch.position - touch.deltaPosition, startedOverGui});
    }
    // The count must match exactly: with 1 required, two fingers give an empty list.
    if (filter.RequiredFingerCount > 0 && static_cast<int>(fingers.size()) != filter.RequiredFingerCount)
        fingers.clear();
    return fingers;
}

engine::Vector2 TouchGestures::ScreenCenter(const std::vector<Finger>& fingers) {
    engine::Vector2 sum;
    for (const auto& f : fingers)
        sum += f.ScreenPosition;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

// Averaging the same list as `ScreenCenter` means that a finger joining or leaving shifts both
// centres, so their difference stays pure movement.
engine::Vector2 TouchGestures::LastScreenCenter(const std::vector<Finger>& fingers) {
    engine::Vector2 sum;
    for (const auto& f : fingers)
        sum += f.LastScreenPosition;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

} // namespace game
