// The hint hand's built-in loops, for a hand figure whose scene gives none. They move the figure's
// children "Hand" (the hand picture, its fingertip at the figure's origin) and "Ring" (the ripple
// under the fingertip), in canvas units:
// - "tap" (1.2 s): the hand presses down, a ripple spreads, the hand lifts;
// - "swipe_motion" (1.6 s): the hand presses, drags down and to the left, lifts and returns;
// - "idle" (1.6 s): the hand bobs gently, no ripple.
#pragma once

#include "engine/animation/clip.hpp"

#include <memory>
#include <vector>

namespace game {

/// Shared by every hand; made once.
const std::vector<std::shared_ptr<const engine::AnimationClip>>& HintHandClips();

} // namespace game
