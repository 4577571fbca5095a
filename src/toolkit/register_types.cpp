#include "toolkit/register_types.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/debug/gizmo_view.hpp"
#include "toolkit/effects/animator_events_broadcast.hpp"
#include "toolkit/effects/animator_state_status.hpp"
#include "toolkit/effects/bezier_spline.hpp"
#include "toolkit/effects/letter_spacing.hpp"
#include "toolkit/effects/particle_gravity_point.hpp"
#include "toolkit/effects/rt_manager.hpp"
#include "toolkit/effects/texture_sheet_animation.hpp"
#include "toolkit/effects/ui_curved_label.hpp"
#include "toolkit/effects/ui_empty_graphic.hpp"
#include "toolkit/effects/ui_gradient.hpp"
#include "toolkit/effects/ui_material_replace.hpp"
#include "toolkit/effects/ui_mesh_slicer.hpp"
#include "toolkit/effects/ui_shadow.hpp"
#include "toolkit/effects/ui_vector_graphics.hpp"
#include "toolkit/render/texture_tiling.hpp"
#include "toolkit/scene/routine_extensions.hpp"
#include "toolkit/scene/scene_behaviours.hpp"

namespace toolkit {

void RegisterTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Velmora.Morvek");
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

    // effects; materials, textures and curves are set by code (scene files do not name them)
    m.Class<BezierSpline>("Toolkit.BezierSpline")
        .Base<engine::Behaviour>()
        .Field("points", &BezierSpline::points);
    m.Class<UICurvedLabel>("Toolkit.UICurvedLabel")
        .Base<engine::Behaviour>()
        .Field("_spline", &UICurvedLabel::_spline);
    m.Class<LetterSpacing>("Toolkit.LetterSpacing")
        .Base<engine::Behaviour>()
        .Field("_spacing", &LetterSpacing::_spacing);
    m.Class<UIShadow>("Toolkit.UIShadow")
        .Base<engine::Behaviour>()
        .Field("_effectColor", &UIShadow::_effectColor)
        .Field("_effectDistance", &UIShadow::_effectDistance)
        .Field("_useGraphicAlpha", &UIShadow::_useGraphicAlpha);
    m.Class<UIGradient>("Toolkit.UIGradient")
        .Base<engine::Behaviour>()
        .Field("_topRightColor", &UIGradient::_topRightColor)
        .Field("_topLeftColor", &UIGradient::_topLeftColor)
        .Field("_botRightColor", &UIGradient::_botRightColor)
        .Field("_botLeftColor", &UIGradient::_botLeftColor);
    m.Class<UIMeshSlicer>("Toolkit.UIMeshSlicer")
        .Base<engine::Behaviour>()
        .Field("_sliceLocalAngle", &UIMeshSlicer::_sliceLocalAngle)
        .Field("_invert", &UIMeshSlicer::_invert);
    m.Struct<UIMaterialReplace::ReplaceData>("Toolkit.UIMaterialReplace.ReplaceData")
        .Field("root", &UIMaterialReplace::ReplaceData::root)
        .Field("includeChildren", &UIMaterialReplace::ReplaceData::includeChildren);
    m.Class<UIMaterialReplace>("Toolkit.UIMaterialReplace")
        .Base<engine::Behaviour>()
        .Field("_objects", &UIMaterialReplace::_objects)
        .Field("_excludeObjects", &UIMaterialReplace::_excludeObjects);
    m.Class<UIEmptyGraphic>("Toolkit.UIEmptyGraphic").Base<engine::Graphic>();
    m.Class<UIVectorGraphics>("Toolkit.UIVectorGraphics").Base<engine::Graphic>();
    m.Class<TextureSheetAnimation>("Toolkit.TextureSheetAnimation")
        .Base<engine::Behaviour>()
        .Field("_texName", &TextureSheetAnimation::_texName)
        .Field("_dimensions", &TextureSheetAnimation::_dimensions)
        .Field("_fps", &TextureSheetAnimation::_fps)
        .Field("_startFrame", &TextureSheetAnimation::_startFrame);
    m.Class<RtManager>("Toolkit.RtManager")
        .Base<engine::Behaviour>()
        .Field("_blurInterpolation", &RtManager::_blurInterpolation)
        .Field("_blurIterations", &RtManager::_blurIterations)
        .Field("_blurScale", &RtManager::_blurScale);
    m.Class<ParticleGravityPoint>("Toolkit.ParticleGravityPoint")
        .Base<engine::Behaviour>()
        .Field("_forceScale", &ParticleGravityPoint::_forceScale)
        .Field("_ps", &ParticleGravityPoint::_ps);
    m.Class<ParticleGravityPointTemp>("Toolkit.ParticleGravityPointTemp").Base<ParticleGravityPoint>();
    m.Class<AnimatorEventsBroadcast>("Toolkit.AnimatorEventsBroadcast").Base<engine::Behaviour>();
    m.Class<AnimatorStateStatus>("Toolkit.AnimatorStateStatus")
        .Base<engine::Behaviour>()
        .Field("_animatorEvents", &AnimatorStateStatus::_animatorEvents);
}

} // namespace toolkit
