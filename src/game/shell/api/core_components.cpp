/*
 * Formats a wall-clock timer's two ends as text, start first.
 */
#include "game/shell/api/core_components.hpp"

namespace game {

std::string CGlobalTimer::ToString() const {
    return "[start=" + Start.ToString() + " end=" + End.ToString() + "]";
}

} // namespace game
