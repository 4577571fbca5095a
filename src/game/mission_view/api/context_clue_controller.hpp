// The hint hand as the mission's clues drive it. One instance serves the whole location: the clue
// systems and the pause window share it. Each call supersedes the previous one at once, so a fade or
// loop still running from an older call never overrides the newest.
#pragma once

#include "engine/math/vector.hpp"

namespace game {

class IContextClueController {
public:
    virtual ~IContextClueController() = default;
    /// Loops a tap over a world point (x, y of the mission's world).
    virtual void ShowTap(engine::Vector2 position) = 0;
    /// Loops a swipe that starts at a world point.
    virtual void ShowSwipe(engine::Vector2 startPosition) = 0;
    /// Fades the hand out.
    virtual void HideClue() = 0;
};

} // namespace game
