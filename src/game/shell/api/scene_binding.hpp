// Scene behaviours that turn marked scene objects into visual entities.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/shell/api/binding_components.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ecs {
class Entity;
}

namespace engine {
class SceneObject;
}

namespace game {

/// A scene behaviour that contributes components to the visual entity of its object.
class IEcsComponent {
public:
    virtual ~IEcsComponent() = default;
    virtual ScopeBindType BindType() const = 0;
    virtual void AddToEntity(ecs::Entity& entity) = 0;
};

/// Marks an object as an entity object: what logic object it shows, and which behaviours build it.
class SceneEcsEntity final : public engine::Behaviour {
public:
    /// Only such objects are converted by a whole-view conversion.
    bool Autobind = true;
    LogicEcsObjectType LogicType = LogicEcsObjectType::None;
    app::DbEntityId LogicId;
    /// Collect the behaviours of the children too (inactive ones included).
    bool IncludeChildren = false;

    /// The behaviours found on first use (or at `Awake`) while the list is empty, then kept.
    const std::vector<IEcsComponent*>& Components();
    /// "[<scene>/<path>: <type> <id>]".
    std::string ToString() const;
    /// The name an editor gives the object: the type (unless None), a blank, the id (unless empty or
    /// the single-row id); empty when both are left out.
    std::string LogicName() const;

protected:
    void Awake() override;

private:
    std::vector<IEcsComponent*> _components;
};

/// A scene root of entity objects.
class ISceneView {
public:
    virtual ~ISceneView() = default;
    virtual void SetActive(bool active) = 0;
    /// None until the view has collected its objects.
    virtual std::optional<std::vector<SceneEcsEntity*>> EcsObjects() const = 0;
};

/// At `Awake` hides its object, then collects the entity objects below it. The collection ignores the
/// view's own hidden state (and its parents'): it skips only objects that are themselves inactive
/// below the view. The additional objects are searched the same way each time `EcsObjects` is read.
class SceneView final : public engine::Behaviour, public ISceneView {
public:
    std::vector<engine::Ref<SceneEcsEntity>> AdditionalObjects;

    void SetActive(bool active) override;
    std::optional<std::vector<SceneEcsEntity*>> EcsObjects() const override;

    /// The entity objects on `root` and below it, skipping descendants that are inactive themselves.
    static std::vector<SceneEcsEntity*> Collect(const engine::SceneObject& root);

protected:
    void Awake() override;

private:
    std::optional<std::vector<engine::Ref<SceneEcsEntity>>> _own;
};

} // namespace game
