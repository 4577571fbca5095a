// Work that an action leaves for after its step: it runs once the step is passed and the action lock is
// released (or once the closing chain has run), so that what it does (leaving the location, for one)
// cannot lose the step's pass. One per location container.
#pragma once

#include <functional>
#include <vector>

namespace game {

class TutorialAfterStepQueue {
public:
    void Add(std::function<void()> work) { _work.push_back(std::move(work)); }
    /// Takes everything queued, oldest first.
    std::vector<std::function<void()>> Take() { return std::exchange(_work, {}); }
    /// Drops everything queued (a step that ended without being passed).
    void Clear() { _work.clear(); }

private:
    std::vector<std::function<void()>> _work;
};

} // namespace game
