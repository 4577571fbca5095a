// The built-in effects as compiled GL programs, and the choice of one for a material. Owned by a
// `Renderer2D`; callers name effects through `Material::effect` (see material.hpp).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct Material;

enum class EffectKind : std::uint8_t { Default, GreyOut, Blur, CircleCutout };

/// Uniform locations of one program (-1 where the program has no such uniform).
struct EffectProgram {
    std::uint32_t id = 0;
    int viewProjection = -1;
    int textureST = -1;
    int texture = -1;
    int saturation = -1;
    int color = -1;
    int center = -1;
    int radius = -1;
    int softness = -1;
    int step = -1;
};

class EffectLibrary {
public:
    /// Compiles every program; needs a current GL context.
    EffectLibrary();
    ~EffectLibrary();
    EffectLibrary(const EffectLibrary&) = delete;
    EffectLibrary& operator=(const EffectLibrary&) = delete;

    /// The effect a material asks for: the default for none or an empty name; an unknown name is
    /// logged (once per name) and drawn with the default.
    EffectKind Resolve(const Material* material);
    const EffectProgram& Program(EffectKind kind) const;
    /// One direction of the separable blur, over a full-target quad.
    const EffectProgram& BlurPass() const { return _blurPass; }

private:
    EffectProgram _programs[4];
    EffectProgram _blurPass;
    std::set<std::string, std::less<>> _reported;
};

} // namespace engine
