#include "engine/widgets/raycast_blocking.hpp"

#include "engine/scene/scene_object.hpp"

namespace engine {

bool RaycastPassesParents(const SceneObject&, Vector2, const Camera*) {
    return true;
}

} // namespace engine

namespace engine {
bool GroupsAllowInteraction(const SceneObject&) {
    return true;
}
} // namespace engine

namespace engine {
void SetGroupAlpha(SceneObject&, float) {}
} // namespace engine
