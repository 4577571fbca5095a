// Draws the graphic on the same object once more beneath itself, moved by `effectDistance` and tinted
// with `effectColor`; with `useGraphicAlpha` each shadow vertex takes the shadow's alpha times the
// graphic's own, so a half-faded image casts a half-faded shadow. The colour is a tween target (its
// alpha fades with `TweenManager::Fade`). A rebuild copies the vertex list once and doubles it.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/color_target.hpp"
#include "toolkit/effects/triangle_list_modifier.hpp"

#include <vector>

namespace toolkit {

class UIShadow final : public TriangleListModifier, public engine::IColorTarget {
public:
    engine::Color EffectColor() const { return _effectColor; }
    /// Rebuilds the graphic's mesh.
    void SetEffectColor(const engine::Color& color);
    engine::Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(engine::Vector2 distance);

    engine::Color GetColor() const override { return _effectColor; }
    void SetColor(const engine::Color& color) override { SetEffectColor(color); }

    /// The shadow's copies first, then the vertices as they were; nothing when inactive.
    void ModifyVertices(std::vector<engine::Vertex>& vertices) const override;

    engine::Color _effectColor{0, 0, 0, 0.5f};
    engine::Vector2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

} // namespace toolkit
