/*
 * Holds the settings of an interface image and turns them into a mesh when asked to populate one.
 * The setters store a value and mark the vertices dirty only if it really changed, so repeated
 * assignments cost no rebuild. OnPopulateMesh then fits the rectangle to the sprite if wanted and
 * hands a copy of the options to BuildImageMesh. Greying out works through the material instead
 * and leaves these options alone.
 */
#include "engine/widgets/ui_image.hpp"

#include "engine/render/sprite_catalog.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace engine {

namespace {

// Stores the value and tells whether it differed, which lets each setter decide if the mesh is
// stale.
template <typename T>
bool Change(T& slot, T value) {
    if (slot == value)
        return false;
    slot = value;
    return true;
}

} // namespace

void UiImage::SetSpriteByName(std::string_view name) {
    if (auto found = GetWorld().Extension<SpriteCatalog>().Find(name))
        SetSprite(std::move(found));
}

void UiImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Compares pointers, not contents: another Sprite object with equal data still counts as a
    // change.
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
}
void UiImage::SetType(ImageType type) {
    if (Change(_options.type, type))
        SetVerticesDirty();
}
void UiImage::SetFillCenter(bool value) {
    if (Change(_options.fillCenter, value))
        SetVerticesDirty();
}
void UiImage::SetFillMethod(FillMethod method) {
    if (Change(_options.fillMethod, method))
        SetVerticesDirty();
}
void UiImage::SetFillOrigin(int origin) {
    if (Change(_options.fillOrigin, origin))
        SetVerticesDirty();
}
void UiImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on an image already at 1 marks nothing dirty.
    if (Change(_options.fillAmount, std::clamp(amount, 0.0f, 1.0f)))
        SetVerticesDirty();
}
void UiImage::SetFillClockwise(bool value) {
    if (Change(_options.fillClockwise, value))
        SetVerticesDirty();
}
void UiImage::SetPreserveAspect(bool value) {
    if (Change(_preserveAspect, value))
        SetVerticesDirty();
}
void UiImage::SetPixelsPerUnitMultiplier(float value) {
    // The floor of 0.01 keeps the multiplier positive, which SetNativeSize needs because it
    // divides by it.
    if (Change(_options.pixelsPerUnitMultiplier, std::max(value, 0.01f)))
        SetVerticesDirty();
}

void UiImage::SetNativeSize() {
    if (!_sprite || _sprite->pixelsPerUnit <= 0)
        return;
    // A 200 x 100 sprite at 100 pixels per unit with a multiplier of 2 becomes 1 x 0.5 units.
    Vector2 size = _sprite->rect.Size() / (_sprite->pixelsPerUnit * _options.pixelsPerUnitMultiplier);
    // Axis 0 is the width and axis 1 the height.
    Rect().SetSizeWithCurrentAnchors(0, size.x);
    Rect().SetSizeWithCurrentAnchors(1, size.y);
}

const std::shared_ptr<const Material>& UiImage::GreyMaterial() {
    // Built on the first call and shared from then on. IsGreyedOut compares against this very
    // pointer, so an equal copy of the material would not count as greyed.
    static const std::shared_ptr<const Material> grey = [] {
        auto m = std::make_shared<Material>(EffectNames::GreyOut);
        m->SetFloat("_Saturation", 0);
        m->SetColor("_Color", Color::White());
        return std::shared_ptr<const Material>(std::move(m));
    }();
    return grey;
}

void UiImage::SetGreyedOut(bool greyed) {
    if (greyed)
        SetMaterial(GreyMaterial());
    else if (IsGreyedOut())
        SetMaterial(nullptr);
}

const Texture* UiImage::MainTexture() const {
    return _sprite ? _sprite->texture.get() : nullptr;
}

void UiImage::OnPopulateMesh(MeshBuffer& mesh) {
    // Qualified because the inherited Rect() accessor hides the type of that name inside this
    // class.
    engine::Rect r = Rect().GetRect();
    // Sliced and tiled images ignore preserveAspect and cover the whole rectangle.
    bool fits = _options.type == ImageType::Simple || _options.type == ImageType::Filled;
    // The size tests keep the divisions below away from zero.
    if (_preserveAspect && fits && _sprite && _sprite->rect.width > 0 && _sprite->rect.height > 0 &&
        r.width > 0 && r.height > 0) {
        float spriteAspect = _sprite->rect.width / _sprite->rect.height;
        Vector2 pivot = Rect().Pivot();
        // The rectangle is wider than the sprite, so the width shrinks and the pivot shares out
        // the spare space. A square sprite in a 200 x 100 rectangle gets w = 100, and a pivot of
        // 0.5 moves x by 50.
        if (r.width / r.height > spriteAspect) {
            float w = r.height * spriteAspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        } else {
            // Here the height shrinks: an aspect of 2 in a 100 x 200 rectangle gives h = 50, and a
            // pivot y of 0.5 moves y by 75.
            float h = r.width / spriteAspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        }
    }
    // The colour goes into a copy, so the stored options never hold a stale tint.
    ImageMeshOptions options = _options;
    options.color = ToColor32(_color);
    BuildImageMesh(_sprite.get(), r, options, mesh);
}

void UiImage::Reflect(runtime::ClassBuilder<UiImage>& t) {
    // Properties are written through the setters, so reflected values get the same clamping and
    // dirty marking as calls from code.
    t.Property("sprite", &UiImage::GetSprite, &UiImage::SetSprite)
        // "type" names the component's class in scene files, so the image's type is "imageType".
        .Property("imageType", &UiImage::Type, &UiImage::SetType)
        .Property("fillCenter", &UiImage::FillCenter, &UiImage::SetFillCenter)
        .Property("fillMethod", &UiImage::GetFillMethod, &UiImage::SetFillMethod)
        .Property("fillOrigin", &UiImage::FillOrigin, &UiImage::SetFillOrigin)
        .Property("fillAmount", &UiImage::FillAmount, &UiImage::SetFillAmount)
        .Property("fillClockwise", &UiImage::FillClockwise, &UiImage::SetFillClockwise)
        .Property("preserveAspect", &UiImage::PreserveAspect, &UiImage::SetPreserveAspect)
        .Property("pixelsPerUnitMultiplier", &UiImage::PixelsPerUnitMultiplier,
                  &UiImage::SetPixelsPerUnitMultiplier)
        .Property("greyedOut", &UiImage::IsGreyedOut, &UiImage::SetGreyedOut);
}

} // namespace engine
