// The world's sprites by name ("atlas/name"), for what picks a sprite by name at run time (animation
// keys that swap a sprite). Whoever loads the atlases sets `find` on the world's instance:
// `world.Extension<SpriteCatalog>().find = ...`.
#pragma once

#include "engine/render/sprite.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

struct SpriteCatalog {
    std::function<std::shared_ptr<const Sprite>(std::string_view name)> find;

    /// The sprite of that name; null (with one warning per call) when it is unknown or nothing was set.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
};

} // namespace engine
