/*
 * Mirrors live contexts and entities into scene objects while the program plays in the editor. The
 * helpers build an observer and hand it to a scene-owned behaviour, whose per-frame update
 * rewrites the object's name. The context's creation event takes a view from the pool and binds it
 * to the entity; the entity's release event clears the view and pushes it back. Separately, an
 * entity link retains its entity from linking until unlinking or destruction.
 */
#include "ecs/debug/context_observer.hpp"

#include "ecs/contexts.hpp"

namespace ecs {

ContextObserver::ContextObserver(Context& context, IDebugScene& scene)
    : _context(&context)
    , _scene(&scene)
    , _object(scene.CreateObject(""))
    , _pool([this] {
        // Makes a new view for the pool. The scene owns the behaviour, so the pool holds plain
        // pointers; the captured this stays valid because the observer cannot be copied.
        DebugObject view = _scene->CreateObject("");
        _scene->SetParent(view, _object);
        return &_scene->AddBehaviour(view, std::make_unique<EntityBehaviour>(*_scene));
    }) {
    _context->OnEntityCreated.Add(ContextEntityChanged::Bind<&ContextObserver::OnEntityCreated>(this));
    _context->OnGroupCreated.Add(ContextGroupChanged::Bind<&ContextObserver::OnGroupCreated>(this));
    // Entities created before the subscription raise no event here, so they get their views by a
    // direct call.
    for (Entity* e : _context->GetEntities())
        OnEntityCreated(*_context, *e);
}

ContextObserver::~ContextObserver() {
    Deactivate();
}

void ContextObserver::Deactivate() {
    // Reached from both the behaviour's OnDestroy and the destructor; the flag turns the second
    // call into a no-op.
    if (!_active)
        return;
    _active = false;
    _context->OnEntityCreated.Remove(ContextEntityChanged::Bind<&ContextObserver::OnEntityCreated>(this));
    _context->OnGroupCreated.Remove(ContextGroupChanged::Bind<&ContextObserver::OnGroupCreated>(this));
}

void ContextObserver::OnEntityCreated(Context&, Entity& entity) {
    _pool.Get()->Init(*_context, entity, _pool);
}

void ContextObserver::OnGroupCreated(Context&, Group& group) {
    _groups.push_back(&group);
}

std::string ContextObserver::ToString() const {
    std::string s = "[Context] " + _context->contextInfo().name() + " (" + std::to_string(_context->count()) +
                    " entities, " + std::to_string(_context->reusableEntitiesCount()) + " reusable, ";
    if (_context->retainedEntitiesCount() != 0)
        s += std::to_string(_context->retainedEntitiesCount()) + " retained, ";
    return s + std::to_string(_groups.size()) + " groups)";
}

ContextObserverBehaviour::ContextObserverBehaviour(IDebugScene& scene,
                                                   std::unique_ptr<ContextObserver> observer)
    : _scene(&scene)
    , _contextObserver(std::move(observer)) {}

void ContextObserverBehaviour::Update() {
    if (!_contextObserver) {
        // After Forget the pointer is null, and returning here keeps the ToString call below from
        // dereferencing it.
        SceneObjectDestroyExtension::DestroySceneObject(*_scene, object());
        return;
    }
    _scene->SetName(object(), _contextObserver->ToString());
}

void ContextObserverBehaviour::OnDestroy() {
    if (_contextObserver)
        _contextObserver->Deactivate();
}

void EntityBehaviour::Init(Context& context, Entity& entity, ObjectPool<EntityBehaviour*>& pool) {
    _context = &context;
    _entity = &entity;
    _pool = &pool;
    // The connection is kept so that release or OnDestroy can end it: a view reused for another
    // entity must not hear the former one.
    _released = entity.OnEntityReleased.Subscribe([this](Entity& e) { OnEntityReleased(e); });
    _scene->SetHideFlags(object(), HideFlags::DontSave);
    _scene->SetActive(object(), true);
    _cachedName = entity.ToString();
    _scene->SetName(object(), _cachedName);
}

void EntityBehaviour::Update() {
    // Pooled views have no entity and are skipped. The cached text spares a SetName call in frames
    // where the entity's text is unchanged.
    if (_entity && _entity->ToString() != _cachedName) {
        _cachedName = _entity->ToString();
        _scene->SetName(object(), _cachedName);
    }
}

void EntityBehaviour::OnEntityReleased(Entity&) {
    _released.Unsubscribe();
    _scene->SetActive(object(), false);
    _entity = nullptr;
    _context = nullptr;
    _cachedName.clear();
    _scene->SetName(object(), "");
    _scene->SetHideFlags(object(), HideFlags::HideAndDontSave);
    // Comes last: once pooled, the view may be handed out again, so its old entity, name and
    // subscription must be gone by then.
    _pool->Push(this);
}

namespace ContextObserverExtension {
ContextObserverBehaviour* FindContextObserver(IDebugScene& scene, const Context& context) {
    for (auto* b : scene.FindBehaviours<ContextObserverBehaviour>())
        if (b->contextObserver() && &b->contextObserver()->context() == &context)
            return b;
    return nullptr;
}
} // namespace ContextObserverExtension

namespace ContextObserverHelper {
namespace {
bool InEditor(IDebugScene& scene) {
    return scene.isPlaying() && scene.isEditor();
}
} // namespace

void ObserveAll(IDebugScene& scene) {
    if (!InEditor(scene))
        return;
    std::vector<Context*> contexts;
    for (const auto& c : Contexts::RequireShared().allContexts())
        contexts.push_back(c.get());
    ObserveAll(scene, contexts);
}

void ObserveAll(IDebugScene& scene, const std::vector<Context*>& contexts) {
    if (!InEditor(scene))
        return;
    for (Context* c : contexts)
        Observe(scene, *c);
}

void Observe(IDebugScene& scene, Context& context) {
    if (!InEditor(scene))
        return;
    auto observer = std::make_unique<ContextObserver>(context, scene);
    // The handle is read before the move below leaves observer null; after it, the observer is
    // reached through the behaviour.
    DebugObject object = observer->gameObject();
    auto& behaviour =
        scene.AddBehaviour(object, std::make_unique<ContextObserverBehaviour>(scene, std::move(observer)));
    scene.SetName(object, behaviour.contextObserver()->ToString());
    scene.DontDestroyOnLoad(object);
}

void ClearAll(IDebugScene& scene) {
    if (!InEditor(scene))
        return;
    // The check above means the program is playing, so destruction waits for the end of the frame
    // and the listed pointers stay valid through the loop.
    for (auto* b : scene.FindBehaviours<ContextObserverBehaviour>())
        SceneObjectDestroyExtension::DestroySceneObject(scene, b->object());
}
} // namespace ContextObserverHelper

EntityLink::~EntityLink() {
    if (_entity)
        _entity->Release(this);
}

void EntityLink::Link(Entity& entity, Context& context) {
    if (_entity)
        throw runtime::Exception("EntityLink is already linked to " + _entity->ToString() + "!");
    _entity = &entity;
    _context = &context;
    entity.Retain(this);
}

void EntityLink::Unlink() {
    if (!_entity)
        throw runtime::Exception("EntityLink is already unlinked!");
    // Both fields are cleared before the release, so code run by it already sees no link, and the
    // destructor does not release a second time.
    Entity* e = std::exchange(_entity, nullptr);
    _context = nullptr;
    e->Release(this);
}

namespace EntityLinkExtension {
EntityLink* GetEntityLink(IDebugScene& scene, DebugObject object) {
    for (auto* link : scene.FindBehaviours<EntityLink>())
        if (link->object() == object)
            return link;
    return nullptr;
}
EntityLink& Link(IDebugScene& scene, DebugObject object, Entity& entity, Context& context) {
    // An object that was unlinked keeps its behaviour, which is reused here; if it is still
    // linked, the Link call below throws.
    EntityLink* link = GetEntityLink(scene, object);
    if (!link)
        link = &scene.AddBehaviour(object, std::make_unique<EntityLink>(scene));
    link->Link(entity, context);
    return *link;
}
void Unlink(IDebugScene& scene, DebugObject object) {
    if (EntityLink* link = GetEntityLink(scene, object))
        link->Unlink();
    else
        throw runtime::Exception("EntityLink is already unlinked!");
}
} // namespace EntityLinkExtension

} // namespace ecs
