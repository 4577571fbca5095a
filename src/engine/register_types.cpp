#include "engine/register_types.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/transform.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

void RegisterTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Engine");
    m.Class<Component>("Engine.Component");
    m.Class<Behaviour>("Engine.Behaviour").Base<Component>();
    m.Class<Transform>("Engine.Transform").Base<Component>();
    m.Class<RectTransform>("Engine.RectTransform").Base<Transform>();
}

} // namespace engine
