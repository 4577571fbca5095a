// Plays a flip-book on the sprite renderer of the same object: one cell of a grid texture at a time,
// advancing at `_fps` on scaled time, looping; a long frame skips as many cells as it covers. The
// component gives the renderer its own material instance and sets its texture scale and offset.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string>

namespace toolkit {

class TextureSheetAnimation final : public engine::Behaviour {
public:
    /// The texture property animated (the sprite's texture; kept for the material's sake).
    std::string _texName = "_Texture";
    /// Columns and rows; values below 1 count as 1.
    engine::Vector2Int _dimensions{2, 2};
    float _fps = 30;
    int _startFrame = 0;

    int NumFrames() const;
    int Frame() const { return _frame; }
    const engine::Material& GetMaterial() const { return *_material; }

    void Initialize();
    /// Frame 0 is the cell at offset (0, 0); frames run along a row, then to the next row up in v.
    void UpdateFrame(const std::string& texId, engine::Material& material, int frame) const;
    /// One step of `deltaTime` seconds (Update calls it with the frame's scaled time).
    void Step(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector2Int Dimensions() const;

    std::string _textureId;
    std::shared_ptr<engine::Material> _material;
    float _frameTime = 0;
    float _animationTime = 0;
    int _frame = 0;
};

} // namespace toolkit
