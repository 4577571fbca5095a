// An interface image: a sprite drawn over the rectangle: simple (stretched, or fitted with `preserveAspect`),
// sliced by the sprite's borders, tiled, or partly filled (a bar or a clock sweep). Changing any setting
// rebuilds the mesh once, at the next draw.
#pragma once

#include "engine/animation/sprite_target.hpp"
#include "engine/render/image_mesh.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/graphic.hpp"

#include <memory>

namespace engine {

class UiImage final : public Graphic, public ISpriteTarget {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// Swaps in the world's sprite of that name (SpriteCatalog); an unknown name keeps the sprite.
    void SetSpriteByName(std::string_view name) override;
    ImageType Type() const { return _options.type; }
    void SetType(ImageType type);
    bool FillCenter() const { return _options.fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return _options.fillMethod; }
    void SetFillMethod(FillMethod method);
    /// See image_mesh.hpp for what each origin means per method.
    int FillOrigin() const { return _options.fillOrigin; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return _options.fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _options.fillClockwise; }
    void SetFillClockwise(bool value);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    float PixelsPerUnitMultiplier() const { return _options.pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    /// Sizes the rectangle to the sprite's own size in units (nothing without a sprite).
    void SetNativeSize();
    /// Draws through the shared grey-out material (or back to the default one).
    void SetGreyedOut(bool greyed);
    bool IsGreyedOut() const { return _material == GreyMaterial(); }
    /// The one grey-out material every greyed image shares, so they still batch.
    static const std::shared_ptr<const Material>& GreyMaterial();

    const Texture* MainTexture() const override;

    static void Reflect(runtime::ClassBuilder<UiImage>& t);

protected:
    void OnPopulateMesh(MeshBuffer& mesh) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    ImageMeshOptions _options;
    bool _preserveAspect = false;
};

} // namespace engine
