#include "engine/register_types.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/data/math_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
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
}

} // namespace engine
