/*
 * Looks a sprite up through the settable `find` callback and logs a warning whenever the result is
 * null.
 */
#include "engine/render/sprite_catalog.hpp"

#include "runtime/log.hpp"

#include <string>

namespace engine {

std::shared_ptr<const Sprite> SpriteCatalog::Find(std::string_view name) const {
    auto sprite = find ? find(name) : nullptr;
    if (!sprite)
        runtime::Log::Warning("[Sprites] No sprite '" + std::string(name) + "'");
    return sprite;
}

} // namespace engine
