// The world's animation controllers by name, for animators that scene files give only a controller
// name. Whoever can load them sets `find` on the world's instance:
// `world.Extension<AnimatorCatalog>().find = ...`.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

struct AnimatorController;

struct AnimatorCatalog {
    std::function<std::shared_ptr<const AnimatorController>(std::string_view name)> find;

    /// The controller of that name; null (with one warning per call) when it is unknown or nothing was
    /// set.
    std::shared_ptr<const AnimatorController> Find(std::string_view name) const;
};

} // namespace engine
