// The world's animation controllers and clips by name, for animators and timelines that scene files
// give only names. Whoever can load them sets `find` and `findClip` on the world's instance:
// `world.Extension<AnimatorCatalog>().find = ...`.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

struct AnimatorController;
struct AnimationClip;

struct AnimatorCatalog {
    std::function<std::shared_ptr<const AnimatorController>(std::string_view name)> find;

    /// The controller of that name; null (with one warning per call) when it is unknown or nothing was
    /// set.
    std::shared_ptr<const AnimatorController> Find(std::string_view name) const;

    /// Clips by "<animation file>/<clip>".
    std::function<std::shared_ptr<const AnimationClip>(std::string_view name)> findClip;

    /// The clip of that name; null (with one warning per call) when it is unknown or nothing was set.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
};

} // namespace engine
