// What colour and alpha tweens (and animation clips) drive: anything with a tint, such as an image or
// a sprite renderer, implements it.
#pragma once

#include "engine/math/color.hpp"

namespace engine {

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

} // namespace engine
