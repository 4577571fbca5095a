/*
 * Keeps scenes and their objects alive and drives behaviour callbacks. Creation funnels into Make,
 * which registers the object in _objects and attaches its transform to a parent or to a scene's
 * roots. Enable puts a behaviour in _updating and Disable blanks its slot, so indices hold until
 * EndFrame compacts the list. Destroy only queues into _pending; EndFrame drains what is due
 * through DestroyNow or DestroyComponentNow, then drops unloaded scenes whose roots are gone.
 * DestroyAllNow bypasses the queue.
 */
#include "engine/scene/world.hpp"

#include "engine/scene/rect_transform.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

World::World(runtime::TypeRegistry* registry)
    : _registry(registry) {
    _active = &CreateScene("Main");
    _persistent = &CreateScene("DontDestroyOnLoad");
}

World::~World() {
    DestroyAllNow();
    // DestroyAllNow puts the flag back to its earlier value, so it is raised again before any
    // remaining objects are freed.
    _tearingDown = true;
    _objects.clear();
}

void World::DestroyAllNow() {
    const bool tearingDown = std::exchange(_tearingDown, true);
    for (auto& scene : _scenes) {
        // Walks a copy, because destroying a root takes it out of scene->_roots.
        auto roots = scene->_roots;
        for (auto* root : roots)
            DestroyNow(root->Owner());
    }
    _tearingDown = tearingDown;
}

runtime::TypeRegistry& World::Registry() const {
    return _registry ? *_registry : runtime::TypeRegistry::Current();
}

// ---- objects -------------------------------------------------------------------------------------

SceneObject& World::Make(std::string name, Transform* parent, Scene* scene, bool rect) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), rect));
    object->_instanceId = NextInstanceId();
    auto& ref = *object;
    _objects.emplace(ref._instanceId, std::move(object));
    Transform& t = ref.GetTransform();
    // The parent's scene wins over an explicit one, and the active scene is the last resort. It
    // must be set before Attach, since a root's index is read from this scene's root list.
    t._scene = parent ? parent->_scene : (scene ? scene : _active);
    t.Attach(parent, parent ? parent->ChildCount() : static_cast<int>(t._scene->_roots.size()));
    if (rect)
        static_cast<RectTransform&>(t).Relayout();
    ref.RefreshActive(!parent || parent->Owner().ActiveInHierarchy());
    return ref;
}

SceneObject& World::CreateObject(std::string name, Scene* scene) {
    return Make(std::move(name), nullptr, scene, false);
}

SceneObject& World::CreateObject(std::string name, Transform& parent) {
    return Make(std::move(name), &parent, nullptr, false);
}

SceneObject& World::CreateUIObject(std::string name, Transform* parent) {
    return Make(std::move(name), parent, nullptr, true);
}

SceneObject& World::CreateUIObject(std::string name, Scene& scene) {
    return Make(std::move(name), nullptr, &scene, true);
}

// Queues the target with its due time: at time 10 a delay of 2 gives 12, and a negative delay
// counts as 0. The first request sets the mark, so a later one with a shorter delay does not bring
// it forward.
void World::Destroy(Object& target, float delaySeconds) {
    if (!target.Life()->alive || target.Life()->destroyRequested)
        return;
    if (dynamic_cast<Transform*>(&target))
        throw runtime::InvalidOperationException("A transform cannot be destroyed; destroy its scene object");
    target.Life()->destroyRequested = true;
    // The shared life record outlives the target, so EndFrame can tell from it whether the raw
    // pointer may still be used.
    _pending.push_back({&target, target.Life(), _time.time + std::max(0.0f, delaySeconds)});
}

void World::DestroyNow(SceneObject& object) {
    // Gather the subtree first: callbacks must not see half-destroyed children.
    std::vector<SceneObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto* child : subtree[i]->GetTransform().Children())
            subtree.push_back(&child->Owner());
    // The whole subtree is disabled before the first OnDestroy runs in it.
    for (auto* o : subtree) {
        o->_life->destroyRequested = true;
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                Disable(*b);
    }
    for (auto* o : subtree)
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_awake) {
                b->_awake = false;
                RunCallback(*b, &Behaviour::OnDestroy, "OnDestroy");
            }
    object.GetTransform().Detach();
    // Backwards, so children are freed before their parents. When a parent's turn comes, its
    // _children holds pointers to freed transforms, hence the clear before the erase.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        auto* o = *it;
        o->_life->alive = false;
        o->GetTransform()._children.clear();
        _objects.erase(o->_instanceId);
    }
}

void World::DestroyComponentNow(Component& component) {
    auto& owner = component.Owner();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Disable(*b);
        if (b->_awake) {
            b->_awake = false;
            RunCallback(*b, &Behaviour::OnDestroy, "OnDestroy");
        }
    }
    component._life->alive = false;
    auto& list = owner._components;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }),
               list.end());
}

// ---- scenes --------------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name) {
    auto& scene = _scenes.emplace_back(new Scene(std::move(name)));
    return *scene;
}

Scene* World::FindScene(std::string_view name) const {
    // An unloaded scene stays in the list until EndFrame at the earliest, so _loaded hides it from
    // lookups.
    for (auto& s : _scenes)
        if (s->_loaded && s->_name == name)
            return s.get();
    return nullptr;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    auto& t = object.GetTransform();
    if (t.Parent())
        throw runtime::InvalidOperationException("Only a root object can survive scene loads: '" + t.Path() +
                                                 "'");
    if (t._scene == _persistent)
        return;
    // Detached while _scene still names the old scene; the whole subtree is switched over before
    // the root joins the persistent list.
    t.Detach();
    std::vector<Transform*> stack{&t};
    while (!stack.empty()) {
        auto* at = stack.back();
        stack.pop_back();
        at->_scene = _persistent;
        for (auto* child : at->_children)
            stack.push_back(child);
    }
    t.Attach(nullptr, static_cast<int>(_persistent->_roots.size()));
}

void World::UnloadScene(Scene& scene) {
    if (&scene == _persistent)
        throw runtime::InvalidOperationException("The persistent scene cannot be unloaded");
    if (!scene._loaded)
        return;
    for (auto* root : scene._roots)
        Destroy(root->Owner());
    scene._loaded = false;
    _unloading.push_back(&scene);
    // ActiveScene dereferences _active, so a replacement is picked at once: the first loaded scene
    // that is not the persistent one, or else a new one.
    if (_active == &scene) {
        _active = nullptr;
        for (auto& s : _scenes)
            if (s->_loaded && s.get() != _persistent) {
                _active = s.get();
                break;
            }
        if (!_active)
            _active = &CreateScene("Untitled");
    }
}

// For "UiRoot/Popup/Title" the root name is "UiRoot" and "Popup/Title" is looked up below it. A
// matching root without that child does not end the search, since another root may share its name.
SceneObject* World::Find(std::string_view path) const {
    auto slash = path.find('/');
    auto rootName = path.substr(0, slash);
    for (auto& scene : _scenes)
        for (auto* root : scene->_roots)
            if (root->Owner().Name() == rootName) {
                if (slash == std::string_view::npos)
                    return &root->Owner();
                if (auto* hit = root->Find(path.substr(slash + 1)))
                    return &hit->Owner();
            }
    return nullptr;
}

// ---- behaviours ----------------------------------------------------------------------------------

void World::RunCallback(Behaviour& behaviour, void (Behaviour::*callback)(), const char* name) {
    // An exception from one behaviour is logged and the frame goes on; one not derived from
    // std::exception still propagates.
    try {
        (behaviour.*callback)();
    } catch (const std::exception&) {
        runtime::Log::Failure(std::string("[World] ") + name + " of '" + behaviour.GetTransform().Path() +
                              "' failed: ");
    }
}

void World::Wake(Behaviour& behaviour) {
    if (behaviour._awake || !behaviour._life->alive)
        return;
    behaviour._awake = true;
    RunCallback(behaviour, &Behaviour::Awake, "Awake");
}

void World::Enable(Behaviour& behaviour) {
    if (behaviour._running || !behaviour._enabled || behaviour.IsDestroyRequested())
        return;
    // The flag and the slot are set before OnEnable, so a behaviour that disables itself there is
    // fully taken out by Disable.
    behaviour._running = true;
    Enlist(behaviour);
    RunCallback(behaviour, &Behaviour::OnEnable, "OnEnable");
}

void World::Disable(Behaviour& behaviour) {
    if (!behaviour._running)
        return;
    behaviour._running = false;
    if (behaviour._slot >= 0) {
        // Blanked rather than erased: erasing would shift later behaviours, upsetting their _slot
        // values and any walk in progress.
        _updating[static_cast<std::size_t>(behaviour._slot)] = nullptr;
        behaviour._slot = -1;
    }
    RunCallback(behaviour, &Behaviour::OnDisable, "OnDisable");
}

void World::Enlist(Behaviour& behaviour) {
    if (behaviour._slot >= 0)
        return;
    behaviour._slot = static_cast<int>(_updating.size());
    _updating.push_back(&behaviour);
}

// ---- frame ---------------------------------------------------------------------------------------

void World::BeginFrame(float realDeltaSeconds) {
    // With a maximum of 0.1 and a time scale of 0.5, a 0.3 second hitch advances unscaled time by
    // 0.1 and scaled time by 0.05; a negative delta becomes 0.
    float real = std::clamp(realDeltaSeconds, 0.0f, _time.maximumDeltaTime);
    _time.unscaledDeltaTime = real;
    _time.deltaTime = real * _time.timeScale;
    _time.unscaledTime += real;
    _time.time += _time.deltaTime;
    ++_time.frameCount;
}

void World::Update() {
    // The count is fixed up front, so behaviours enlisted by these callbacks wait for the next
    // frame. Access is by index because enlisting may reallocate the vector.
    const std::size_t count = _updating.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = _updating[i];
        if (!b)
            continue;
        if (!b->_started) {
            b->_started = true;
            RunCallback(*b, &Behaviour::Start, "Start");
            // Start may have disabled the behaviour, which blanks this slot; if enabled again, it
            // now sits at the end of the list.
            if (_updating[i] != b)
                continue;
        }
        RunCallback(*b, &Behaviour::Update, "Update");
    }
}

void World::LateUpdate() {
    const std::size_t count = _updating.size();
    // Behaviours first enabled during Update are listed but have not started yet, so they are
    // passed over.
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = _updating[i]; b && b->_started)
            RunCallback(*b, &Behaviour::LateUpdate, "LateUpdate");
    LateUpdated.Raise();
}

void World::EndFrame() {
    // Destructions that are due; callbacks may ask for more, which are handled in the same pass.
    bool any = true;
    while (any) {
        any = false;
        for (std::size_t i = 0; i < _pending.size(); ++i) {
            auto entry = _pending[i];
            if (entry.at > _time.time)
                continue;
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
            // Steps back so the loop's increment lands on the entry that slid into this place; at
            // index 0 the unsigned wrap-around is undone by that increment.
            --i;
            any = true;
            // The target may already have gone with its parent, so this test comes before the
            // pointer is used.
            if (!entry.life->alive)
                continue;
            if (auto* object = dynamic_cast<SceneObject*>(entry.target))
                DestroyNow(*object);
            else
                DestroyComponentNow(*static_cast<Component*>(entry.target));
        }
    }
    // Transforms keep raw pointers to their scene, so it is freed only once its root list is
    // empty.
    for (auto* scene : _unloading)
        std::erase_if(_scenes, [&](const auto& s) { return s.get() == scene && s->_roots.empty(); });
    _unloading.clear();
    // Compact the update list, keeping its order.
    std::size_t write = 0;
    // [A, null, B] becomes [A, B], and B's _slot goes from 2 to 1 so that Disable still blanks the
    // right entry.
    for (std::size_t read = 0; read < _updating.size(); ++read)
        if (Behaviour* b = _updating[read]) {
            b->_slot = static_cast<int>(write);
            _updating[write++] = b;
        }
    _updating.resize(write);
}

} // namespace engine
