// What a clip's sprite keys drive: a sprite renderer or image implements it, and picks the named
// sprite from its atlas.
#pragma once

#include <string_view>

namespace engine {

class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual void SetSpriteByName(std::string_view name) = 0;
};

} // namespace engine
