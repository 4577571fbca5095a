// A graphic that draws nothing but is hit by pointer rays over its rectangle: invisible tap areas.
#pragma once

#include "engine/widgets/graphic.hpp"

namespace engine {

class EmptyGraphic final : public Graphic {
protected:
    void OnPopulateMesh(MeshBuffer&) override {}
};

} // namespace engine
