// A graphic that draws nothing and still takes touches over its rectangle.
#pragma once

#include "engine/widgets/graphic.hpp"

namespace toolkit {

class UIEmptyGraphic final : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::MeshBuffer& mesh) override { mesh.Clear(); }
};

} // namespace toolkit
