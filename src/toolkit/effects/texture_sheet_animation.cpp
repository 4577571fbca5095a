/*
 * Turns elapsed time into a cell number and shows that cell by moving the material's texture
 * offset. Awake prepares the material, and Initialize the cell scale and frame time. OnEnable then
 * rewinds, and each Update feeds Step, which carries unused time over.
 */
#include "toolkit/effects/texture_sheet_animation.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

#include <algorithm>
#include <cmath>

namespace toolkit {

engine::Vector2Int TextureSheetAnimation::Dimensions() const {
    return {std::max(1, _dimensions.x), std::max(1, _dimensions.y)};
}

int TextureSheetAnimation::NumFrames() const {
    engine::Vector2Int d = Dimensions();
    return d.x * d.y;
}

void TextureSheetAnimation::Awake() {
    auto& renderer = SceneObjectExtensions::GetExistingComponent<engine::SpriteRenderer>(&Owner());
    _material =
        std::make_shared<engine::Material>(renderer.material ? *renderer.material : engine::Material());
    renderer.material = _material;
    Initialize();
}

// Needs the material to be set, as it writes the scale. Later changes to _fps or _dimensions take
// another call to reach the frame time and scale.
void TextureSheetAnimation::Initialize() {
    _textureId = _texName;
    _frameTime = 1 / _fps;
    engine::Vector2Int d = Dimensions();
    _material->textureScale = {1.0f / static_cast<float>(d.x), 1.0f / static_cast<float>(d.y)};
}

void TextureSheetAnimation::OnEnable() {
    _animationTime = 0;
    _frame = _startFrame;
    UpdateFrame(_textureId, *_material, _frame);
}

void TextureSheetAnimation::Update() {
    Step(GetWorld().GetTime().deltaTime);
}

void TextureSheetAnimation::Step(float deltaTime) {
    float t = _animationTime + deltaTime;
    // In float throughout: 0.1 / (1 / 30) is exactly 3 here, and the remainder never goes negative.
    float steps = std::floor(t / _frameTime);
    // At 10 fps, 0.05 s carried plus 0.2 s gives 2 steps with 0.05 s left; in a 2x2 grid, frame 3
    // then wraps to (3 + 2) % 4 = 1.
    _animationTime = std::max(0.0f, t - steps * _frameTime);
    int frames = NumFrames();
    _frame = static_cast<int>((static_cast<long long>(_frame) + static_cast<long long>(steps)) % frames);
    UpdateFrame(_textureId, *_material, _frame);
}

void TextureSheetAnimation::UpdateFrame(const std::string&, engine::Material& material, int frame) const {
    engine::Vector2Int d = Dimensions();
    // In a 2x2 grid, frame 3 is column 1 of row 1, so the offset is (0.5, 0.5).
    material.textureOffset = {static_cast<float>(frame % d.x) / static_cast<float>(d.x),
                              static_cast<float>(frame / d.x) / static_cast<float>(d.y)};
}

} // namespace toolkit
