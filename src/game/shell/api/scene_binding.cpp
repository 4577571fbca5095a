/*
 * Finds the entity objects of a scene view and the behaviours that build each one.
 * `SceneView::Awake` collects the objects once and keeps references; `EcsObjects` resolves these
 * and adds a new search of the additional roots.
 */
#include "game/shell/api/scene_binding.hpp"

#include "ecs/value_component.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"

namespace game {

namespace {

const char* TypeName(LogicEcsObjectType type) {
    switch (type) {
    case LogicEcsObjectType::None:
        return "None";
    case LogicEcsObjectType::Station:
        return "Station";
    case LogicEcsObjectType::Player:
        return "Player";
    case LogicEcsObjectType::Item:
        return "Item";
    case LogicEcsObjectType::Group:
        return "Group";
    case LogicEcsObjectType::Visual:
        return "Visual";
    case LogicEcsObjectType::Upgrade:
        return "Upgrade";
    case LogicEcsObjectType::BaseGroup:
        return "BaseGroup";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Depth first, parents before children. Only children are tested for being active, so `Awake` can
// hide the view and still search it; an inactive child cuts off its whole subtree.
void CollectInto(const engine::SceneObject& object, std::vector<SceneEcsEntity*>& out) {
    for (auto* e : object.GetComponents<SceneEcsEntity>())
        out.push_back(e);
    for (auto* child : object.GetTransform().Children())
        if (child->Owner().ActiveSelf())
            CollectInto(child->Owner(), out);
}

} // namespace

const std::vector<IEcsComponent*>& SceneEcsEntity::Components() {
    // An empty list also means "not searched yet", so an object without behaviours is searched
    // again on each call.
    if (_components.empty())
        _components = IncludeChildren ? Owner().GetComponentsInChildren<IEcsComponent>(true)
                                      : Owner().GetComponents<IEcsComponent>();
    return _components;
}

void SceneEcsEntity::Awake() {
    Components();
}

std::string SceneEcsEntity::ToString() const {
    return "[" + Owner().GetScene().Name() + "/" + Owner().GetTransform().Path() + ": " +
           TypeName(LogicType) + " " + LogicId.ToString() + "]";
}

std::string SceneEcsEntity::LogicName() const {
    std::string name;
    if (LogicType != LogicEcsObjectType::None)
        name = TypeName(LogicType);
    // Type Item with id "rose" gives "Item rose"; with the single-row id it gives just "Item".
    if (!LogicId.IsEmpty() && LogicId != app::DbEntityId::Single) {
        name += " ";
        name += LogicId.ToString();
    }
    return name;
}

void SceneView::Awake() {
    Owner().SetActive(false);
    std::vector<engine::Ref<SceneEcsEntity>> own;
    for (auto* e : Collect(Owner()))
        own.emplace_back(e);
    // Set only when the list is complete; a view without objects then yields an empty list, not
    // `nullopt`.
    _own = std::move(own);
}

void SceneView::SetActive(bool active) {
    Owner().SetActive(active);
}

std::optional<std::vector<SceneEcsEntity*>> SceneView::EcsObjects() const {
    if (!_own)
        return std::nullopt;
    std::vector<SceneEcsEntity*> all;
    // A reference that no longer resolves is left out.
    for (const auto& ref : *_own)
        if (auto* e = ref.Get())
            all.push_back(e);
    // Appended without a duplicate check: an object found both ways is listed twice.
    for (const auto& extra : AdditionalObjects)
        if (auto* root = extra.Get())
            CollectInto(root->Owner(), all);
    return all;
}

std::vector<SceneEcsEntity*> SceneView::Collect(const engine::SceneObject& root) {
    std::vector<SceneEcsEntity*> out;
    CollectInto(root, out);
    return out;
}

} // namespace game
