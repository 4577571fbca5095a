#include "engine/device/native_notice.hpp"

#include <SDL.h>
#include <string_view>

namespace engine {

bool ShowNativeNotice(const std::string& title, const std::string& message) {
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER")) {
        const std::string_view name = driver;
        if (name == "offscreen" || name == "dummy")
            return false;
    }
    // Allowed before the video system is started: the box opens a display of its own.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace engine
