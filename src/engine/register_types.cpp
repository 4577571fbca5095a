#include "engine/register_types.hpp"

#include "engine/animation/animated_figure.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/input/pointer/base_input_module.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/input/pointer/physics_2d_raycaster.hpp"
#include "engine/input/pointer/pointer_input_module.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routines/register_routine_types.hpp"
#include "engine/scene/data/math_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/content_size_fitter.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/empty_graphic.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/raw_image.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/widgets/ui_image.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

void RegisterTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Engine");
    RegisterMathTypes(registry);
    m.Class<Object>("Engine.Object");
    m.Class<SceneObject>("Engine.SceneObject").Base<Object>();
    m.Class<Component>("Engine.Component").Base<Object>();
    m.Class<Behaviour>("Engine.Behaviour").Base<Component>();
    m.Class<Transform>("Engine.Transform").Base<Component>();
    m.Class<RectTransform>("Engine.RectTransform").Base<Transform>();
    m.Class<SceneFile>("Engine.SceneFile");
    m.Class<Camera>("Engine.Camera").Base<Behaviour>();
    m.Enum<RenderMode>("Ui.RenderMode")
        .Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .Value("WorldSpace", RenderMode::WorldSpace);
    m.Class<Canvas>("Ui.Canvas").Base<Behaviour>();
    m.Class<Graphic>("Ui.Graphic").Base<Behaviour>();
    m.Class<Sprite>("Engine.Sprite").Attr<SpriteAssetAttribute>();
    m.Class<SpriteRenderer>("Engine.SpriteRenderer").Base<Behaviour>();
    m.Class<CanvasScaler>("Ui.CanvasScaler").Base<Behaviour>();
    m.Class<CanvasGroup>("Ui.CanvasGroup").Base<Behaviour>();
    m.Class<RectMask2D>("Ui.RectMask2D").Base<Behaviour>();
    m.Enum<ImageType>("Ui.ImageType")
        .Value("Simple", ImageType::Simple)
        .Value("Sliced", ImageType::Sliced)
        .Value("Tiled", ImageType::Tiled)
        .Value("Filled", ImageType::Filled);
    m.Enum<FillMethod>("Ui.FillMethod")
        .Value("Horizontal", FillMethod::Horizontal)
        .Value("Vertical", FillMethod::Vertical)
        .Value("Radial90", FillMethod::Radial90)
        .Value("Radial180", FillMethod::Radial180)
        .Value("Radial360", FillMethod::Radial360);
    m.Class<UiImage>("Ui.Image").Base<Graphic>();
    m.Class<RawImage>("Ui.RawImage").Base<Graphic>();
    m.Class<EmptyGraphic>("Ui.EmptyGraphic").Base<Graphic>();
    auto anchors = m.Enum<TextAnchor>("Ui.TextAnchor");
    const char* anchorNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                 "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        anchors.Value(anchorNames[i], static_cast<TextAnchor>(i));
    m.Enum<TextOverflow>("Ui.TextOverflow")
        .Value("Overflow", TextOverflow::Overflow)
        .Value("Truncate", TextOverflow::Truncate);
    m.Class<Label>("Ui.Label").Base<Graphic>();
    m.Class<LocalizedLabel>("Ui.LocalizedLabel").Base<Behaviour>();

    // pointer input and the interaction side of the user interface
    m.Class<EventSystem>("Ui.EventSystem").Base<Behaviour>();
    m.Class<BaseInputModule>("Ui.BaseInputModule").Base<Behaviour>();
    m.Class<PointerInputModule>("Ui.PointerInputModule").Base<BaseInputModule>();
    m.Class<BaseRaycaster>("Ui.BaseRaycaster").Base<Behaviour>();
    m.Class<GraphicRaycaster>("Ui.GraphicRaycaster").Base<BaseRaycaster>();
    m.Class<Physics2DRaycaster>("Engine.Physics2DRaycaster").Base<BaseRaycaster>();
    m.Class<Collider2D>("Engine.Collider2D").Base<Behaviour>();
    m.Class<BoxCollider2D>("Engine.BoxCollider2D").Base<Collider2D>();
    m.Class<CircleCollider2D>("Engine.CircleCollider2D").Base<Collider2D>();
    m.Class<Selectable>("Ui.Selectable").Base<Behaviour>();
    m.Class<Button>("Ui.Button").Base<Selectable>();
    m.Class<Toggle>("Ui.Toggle").Base<Selectable>();
    m.Class<ScrollRect>("Ui.ScrollRect").Base<Behaviour>();
    m.Class<LayoutElement>("Ui.LayoutElement").Base<Behaviour>();
    m.Class<LayoutGroup>("Ui.LayoutGroup").Base<Behaviour>();
    m.Class<HorizontalOrVerticalLayoutGroup>("Ui.HorizontalOrVerticalLayoutGroup").Base<LayoutGroup>();
    m.Class<HorizontalLayoutGroup>("Ui.HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    m.Class<VerticalLayoutGroup>("Ui.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    m.Class<GridLayoutGroup>("Ui.GridLayoutGroup").Base<LayoutGroup>();
    m.Enum<ContentSizeFitter::FitMode>("Ui.FitMode")
        .Value("Unconstrained", ContentSizeFitter::FitMode::Unconstrained)
        .Value("MinSize", ContentSizeFitter::FitMode::MinSize)
        .Value("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);
    m.Class<ContentSizeFitter>("Ui.ContentSizeFitter").Base<Behaviour>();
    m.Enum<ViewAnimationKind>("Ui.ViewAnimationKind")
        .Value("None", ViewAnimationKind::None)
        .Value("Fade", ViewAnimationKind::Fade)
        .Value("ScalePop", ViewAnimationKind::ScalePop)
        .Value("SlideUp", ViewAnimationKind::SlideUp)
        .Value("SlideDown", ViewAnimationKind::SlideDown)
        .Value("SlideLeft", ViewAnimationKind::SlideLeft)
        .Value("SlideRight", ViewAnimationKind::SlideRight);
    m.Enum<ViewEase>("Ui.ViewEase")
        .Value("Linear", ViewEase::Linear)
        .Value("InCubic", ViewEase::InCubic)
        .Value("OutCubic", ViewEase::OutCubic)
        .Value("InOutCubic", ViewEase::InOutCubic)
        .Value("OutBack", ViewEase::OutBack);
    m.Class<AnimatedView>("Ui.AnimatedView").Base<Behaviour>();
    m.Enum<Ease>("Engine.Ease")
        .Value("Unset", Ease::Unset)
        .Value("Linear", Ease::Linear)
        .Value("InQuad", Ease::InQuad)
        .Value("OutQuad", Ease::OutQuad)
        .Value("InOutQuad", Ease::InOutQuad)
        .Value("InCubic", Ease::InCubic)
        .Value("OutCubic", Ease::OutCubic)
        .Value("InOutCubic", Ease::InOutCubic)
        .Value("InQuart", Ease::InQuart)
        .Value("OutQuart", Ease::OutQuart)
        .Value("InOutQuart", Ease::InOutQuart)
        .Value("InExpo", Ease::InExpo)
        .Value("OutExpo", Ease::OutExpo)
        .Value("InOutExpo", Ease::InOutExpo)
        .Value("InCirc", Ease::InCirc)
        .Value("OutCirc", Ease::OutCirc)
        .Value("InOutCirc", Ease::InOutCirc)
        .Value("InBounce", Ease::InBounce)
        .Value("OutBounce", Ease::OutBounce)
        .Value("InOutBounce", Ease::InOutBounce)
        .Value("InElastic", Ease::InElastic)
        .Value("OutElastic", Ease::OutElastic)
        .Value("InOutElastic", Ease::InOutElastic);
    m.Enum<ScrollRect::MovementType>("Ui.ScrollRect.MovementType")
        .Value("Unrestricted", ScrollRect::MovementType::Unrestricted)
        .Value("Elastic", ScrollRect::MovementType::Elastic)
        .Value("Clamped", ScrollRect::MovementType::Clamped);
    m.Enum<GridLayoutGroup::Corner>("Ui.GridLayoutGroup.Corner")
        .Value("UpperLeft", GridLayoutGroup::Corner::UpperLeft)
        .Value("UpperRight", GridLayoutGroup::Corner::UpperRight)
        .Value("LowerLeft", GridLayoutGroup::Corner::LowerLeft)
        .Value("LowerRight", GridLayoutGroup::Corner::LowerRight);
    m.Enum<GridLayoutGroup::Axis>("Ui.GridLayoutGroup.Axis")
        .Value("Horizontal", GridLayoutGroup::Axis::Horizontal)
        .Value("Vertical", GridLayoutGroup::Axis::Vertical);
    m.Enum<GridLayoutGroup::Constraint>("Ui.GridLayoutGroup.Constraint")
        .Value("Flexible", GridLayoutGroup::Constraint::Flexible)
        .Value("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount)
        .Value("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount);
    m.Enum<SimulationSpace>("Engine.SimulationSpace")
        .Value("Local", SimulationSpace::Local)
        .Value("World", SimulationSpace::World)
        .Value("Custom", SimulationSpace::Custom);
    m.Enum<ParticleShape>("Engine.ParticleShape")
        .Value("Point", ParticleShape::Point)
        .Value("Circle", ParticleShape::Circle)
        .Value("Cone", ParticleShape::Cone)
        .Value("Rectangle", ParticleShape::Rectangle);
    m.Class<ParticleSystem>("Engine.ParticleSystem").Base<Behaviour>();
    m.Class<ParticleRenderer>("Engine.ParticleRenderer").Base<Behaviour>();
    m.Class<AnimatedFigure>("Engine.AnimatedFigure").Base<Behaviour>();
    m.Class<Animator>("Engine.Animator").Base<Behaviour>();
    m.Class<TimelineTrack>("Engine.TimelineTrack")
        .Field("clip", &TimelineTrack::clipName)
        .Field("start", &TimelineTrack::start)
        .Field("path", &TimelineTrack::path);
    m.Class<Timeline>("Engine.Timeline")
        .Base<Behaviour>()
        .Field("tracks", &Timeline::tracks)
        .Field("loop", &Timeline::loop)
        .Field("playOnAwake", &Timeline::playOnAwake)
        .Field("unscaledTime", &Timeline::unscaledTime);
    m.Class<Dropdown>("Ui.Dropdown").Base<Selectable>();
    m.Class<Slider>("Ui.Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers);
    RegisterRoutineTypes(registry);
}

} // namespace engine
