#include "toolkit/register_types.hpp"

#include "runtime/types/type_registry.hpp"
#include "toolkit/debug/gizmo_view.hpp"
#include "toolkit/render/texture_tiling.hpp"
#include "toolkit/scene/routine_extensions.hpp"
#include "toolkit/scene/scene_behaviours.hpp"

namespace toolkit {

void RegisterTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Toolkit");
    m.Class<RoutineRunner>("Toolkit.RoutineRunner").Base<engine::Behaviour>();
    m.Class<PersistentObject>("Toolkit.PersistentObject").Base<engine::Behaviour>();
    m.Class<DestroyOnAwake>("Toolkit.DestroyOnAwake").Base<engine::Behaviour>();
    m.Class<DragThresholdUtil>("Toolkit.DragThresholdUtil")
        .Base<engine::Behaviour>()
        .Field("_mediumSizedScreenDevicesDpi", &DragThresholdUtil::_mediumSizedScreenDevicesDpi);
    m.Class<TextureTiling>("Toolkit.TextureTiling")
        .Base<engine::Behaviour>()
        .Field("_textureSize", &TextureTiling::_textureSize);
    m.Class<GizmoView>("Toolkit.GizmoView")
        .Base<engine::Behaviour>()
        .Field("size", &GizmoView::size)
        .Field("text", &GizmoView::text)
        .Field("wireframe", &GizmoView::wireframe)
        .Field("selectedOnly", &GizmoView::selectedOnly)
        .Field("showAxes", &GizmoView::showAxes)
        .Field("color", &GizmoView::color);
}

} // namespace toolkit
