// How a batch is drawn: a plain record of values that an effect reads when it draws. Nothing here
// touches the GPU. The renderer batches by material identity (the address), so sprites meant to batch
// share one `Material` object; a material must outlive the frame it was submitted in.
//
// Effects and the values they read (anything else is stored and ignored):
//   "Default"      texture x vertex colour
//   "GreyOut"      "_Saturation" (0 grey .. 1 unchanged; default 0), "_Color" (a tint; default white)
//   "Blur"         "_Radius" in texels (default 2; at most 32), two passes through render targets
//   "CircleCutout" "_CenterX", "_CenterY", "_Radius", "_Softness" in world units: clear inside the
//                  circle, fading to the drawn colour over the softness (a tutorial's spotlight)
// Every effect applies `textureScale` and `textureOffset` to texture coordinates.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "runtime/ordered_map.hpp"

#include <string>

namespace engine {

namespace EffectNames {
inline constexpr const char* Default = "Default";
inline constexpr const char* GreyOut = "GreyOut";
inline constexpr const char* Blur = "Blur";
inline constexpr const char* CircleCutout = "CircleCutout";
} // namespace EffectNames

struct Material {
    /// Empty means the default effect; an unknown name draws with the default and logs a warning once.
    std::string effect;
    runtime::OrderedMap<std::string, Color> colors;
    runtime::OrderedMap<std::string, float> floats;
    runtime::OrderedSet<std::string> keywords;
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{0, 0};

    Material() = default;
    explicit Material(std::string effectName)
        : effect(std::move(effectName)) {}

    void SetColor(const std::string& name, Color value) { colors.Set(name, value); }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const {
        const Color* c = colors.Find(name);
        return c ? *c : fallback;
    }
    bool HasColor(const std::string& name) const { return colors.Contains(name); }
    void SetFloat(const std::string& name, float value) { floats.Set(name, value); }
    float GetFloat(const std::string& name, float fallback = 0) const {
        const float* f = floats.Find(name);
        return f ? *f : fallback;
    }
    bool HasFloat(const std::string& name) const { return floats.Contains(name); }
    void EnableKeyword(const std::string& keyword) { keywords.Add(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords.Erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.Contains(keyword); }

    bool operator==(const Material&) const = default;
};

} // namespace engine
