// Views of contexts and entities as scene objects, for inspecting a running game in the editor. A
// context observer names its object after the context's counts and gives every entity a view object
// under it; a released entity's view goes back to a pool and serves the next entity.
#pragma once

#include "ecs/context.hpp"
#include "ecs/debug/debug_scene.hpp"
#include "ecs/object_cache.hpp"

#include <memory>
#include <string>
#include <vector>

namespace ecs {

class EntityBehaviour;

class ContextObserver {
public:
    ContextObserver(Context& context, IDebugScene& scene);
    ~ContextObserver();
    ContextObserver(const ContextObserver&) = delete;
    ContextObserver& operator=(const ContextObserver&) = delete;

    Context& context() const { return *_context; }
    DebugObject gameObject() const { return _object; }
    std::vector<Group*> groups() const { return _groups; }
    void Deactivate();

    /// "[Context] Game (3 entities, 1 reusable, 2 groups)", with "n retained, " when some are.
    std::string ToString() const;

private:
    void OnEntityCreated(Context&, Entity& entity);
    void OnGroupCreated(Context&, Group& group);

    Context* _context;
    IDebugScene* _scene;
    std::vector<Group*> _groups;
    DebugObject _object;
    ObjectPool<EntityBehaviour*> _pool;
    bool _active = true;
};

/// Keeps its object named after its observer; destroys the object once the observer is gone.
class ContextObserverBehaviour final : public DebugBehaviour {
public:
    ContextObserverBehaviour(IDebugScene& scene, std::unique_ptr<ContextObserver> observer);
    void Update() override;
    void OnDestroy() override;
    ContextObserver* contextObserver() const { return _contextObserver.get(); }
    void Forget() { _contextObserver.reset(); }

private:
    IDebugScene* _scene;
    std::unique_ptr<ContextObserver> _contextObserver;
};

class EntityBehaviour final : public DebugBehaviour {
public:
    explicit EntityBehaviour(IDebugScene& scene)
        : _scene(&scene) {}
    void Init(Context& context, Entity& entity, ObjectPool<EntityBehaviour*>& pool);
    void Update() override;
    void OnDestroy() override { _released.Unsubscribe(); }
    Entity* entity() const { return _entity; }

private:
    void OnEntityReleased(Entity& entity);

    IDebugScene* _scene;
    Context* _context = nullptr;
    Entity* _entity = nullptr;
    std::string _cachedName;
    ObjectPool<EntityBehaviour*>* _pool = nullptr;
    runtime::Connection _released;
};

namespace ContextObserverExtension {
/// The first observer behaviour in the scene that watches the context, or null.
ContextObserverBehaviour* FindContextObserver(IDebugScene& scene, const Context& context);
} // namespace ContextObserverExtension

/// Each operation does nothing unless the program is playing inside the editor.
namespace ContextObserverHelper {
void ObserveAll(IDebugScene& scene);
void ObserveAll(IDebugScene& scene, const std::vector<Context*>& contexts);
/// A new observer whose object survives scene loads.
void Observe(IDebugScene& scene, Context& context);
/// Destroys every observer's object.
void ClearAll(IDebugScene& scene);
} // namespace ContextObserverHelper

/// Ties a scene object to an entity, retaining it while linked.
class EntityLink final : public DebugBehaviour, public RetainOwner {
public:
    explicit EntityLink(IDebugScene& scene)
        : _scene(&scene) {}
    ~EntityLink() override;
    /// Fails with "EntityLink is already linked to <entity>!" when linked.
    void Link(Entity& entity, Context& context);
    /// Fails with "EntityLink is already unlinked!" when not linked.
    void Unlink();
    Entity* entity() const { return _entity; }
    Context* context() const { return _context; }
    std::string ToString() const override { return "EntityLink(" + _scene->Name(object()) + ")"; }

private:
    IDebugScene* _scene;
    Entity* _entity = nullptr;
    Context* _context = nullptr;
};

namespace EntityLinkExtension {
EntityLink* GetEntityLink(IDebugScene& scene, DebugObject object);
/// Adds the behaviour when the object has none.
EntityLink& Link(IDebugScene& scene, DebugObject object, Entity& entity, Context& context);
void Unlink(IDebugScene& scene, DebugObject object);
} // namespace EntityLinkExtension

} // namespace ecs
