// A plain message box of the system's own, for what must be said before the game has a window.
#pragma once

#include <string>

namespace engine {

/// Shows an error box with one button and returns when it is closed. Gives false, showing nothing,
/// when there is no display to show it on or the video driver draws off screen (no one would see it).
bool ShowNativeNotice(const std::string& title, const std::string& message);

} // namespace engine
