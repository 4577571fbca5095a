// Development markers. `GizmoView` only carries the settings of a marker drawn around its object in
// a scene editor; the running game does nothing with it. `ViewReferenceAttribute` marks a member as a
// reference to a view; nothing reads it.
#pragma once

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"
#include "runtime/types/attribute.hpp"

#include <string>

namespace toolkit {

class GizmoView final : public engine::Behaviour {
public:
    float size = 1;
    std::string text;
    bool wireframe = true;
    bool selectedOnly = true;
    bool showAxes = false;
    engine::Color color{1, 0.92156863f, 0.015686275f, 1};
};

class ViewReferenceAttribute final : public runtime::Attribute {};

} // namespace toolkit
