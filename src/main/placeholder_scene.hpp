// What the window shows until the game's own start-up takes over: a cream screen with a slowly
// turning flower and the game's name in the middle. It draws through the frame loop's draw hook.
#pragma once

#include "runtime/event.hpp"

#include <memory>

namespace engine {
class Application;
}

namespace petal {

class PlaceholderScene {
public:
    /// Hooks itself into `app`'s drawing; `app` must outlive it.
    explicit PlaceholderScene(engine::Application& app);
    ~PlaceholderScene();
    PlaceholderScene(const PlaceholderScene&) = delete;
    PlaceholderScene& operator=(const PlaceholderScene&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace petal
