/*
 * Translates numeric debug handles into scene objects of the world through one map, which
 * CreateObject fills and Destroy erases from. Calls that need a live object go through Get, which
 * throws when there is none, while Find answers null. Behaviours arrive through Adopt, which wraps
 * each in a host component; from then on the host passes frames on to them, and AllBehaviours
 * reads them back from the host list.
 */
#include "toolkit/debug/world_debug_scene.hpp"

namespace toolkit {

namespace {

/// Carries one debug behaviour on a scene object and forwards the frame to it.
class DebugBehaviourHost final : public engine::Behaviour {
public:
    explicit DebugBehaviourHost(std::unique_ptr<ecs::DebugBehaviour> behaviour)
        : _behaviour(std::move(behaviour)) {}
    ecs::DebugBehaviour& Hosted() const { return *_behaviour; }

protected:
    void Update() override { _behaviour->Update(); }
    void OnDestroy() override { _behaviour->OnDestroy(); }

private:
    std::unique_ptr<ecs::DebugBehaviour> _behaviour;
};

} // namespace

WorldDebugScene::WorldDebugScene(engine::World& world, bool editor)
    : _world(world)
    , _editor(editor) {}

WorldDebugScene::~WorldDebugScene() = default;

engine::SceneObject& WorldDebugScene::Get(ecs::DebugObject object) const {
    if (auto* found = Find(object))
        return *found;
    throw runtime::InvalidOperationException("No debug object " + std::to_string(object));
}

engine::SceneObject* WorldDebugScene::Find(ecs::DebugObject object) const {
    auto it = _objects.find(object);
    return it == _objects.end() ? nullptr : it->second.object.Get();
}

ecs::DebugObject WorldDebugScene::CreateObject(const std::string& name) {
    auto& made = _world.CreateObject(name);
    // The counter is raised before use, so the first handle is 1 and 0 stays free to mean "no
    // parent" in SetParent.
    _objects[++_last] = Entry{engine::Ref<engine::SceneObject>(made)};
    return _last;
}

void WorldDebugScene::Destroy(ecs::DebugObject object, bool) {
    // An unknown handle, or one whose object is already gone, is accepted quietly. The entry is
    // erased at once, so Get throws for this handle from here on.
    if (auto* found = Find(object))
        _world.Destroy(*found);
    _objects.erase(object);
}

std::string WorldDebugScene::Name(ecs::DebugObject object) const {
    return Get(object).Name();
}

void WorldDebugScene::SetName(ecs::DebugObject object, const std::string& name) {
    Get(object).SetName(name);
}

void WorldDebugScene::SetParent(ecs::DebugObject child, ecs::DebugObject parent) {
    Get(child).GetTransform().SetParent(parent ? &Get(parent).GetTransform() : nullptr, false);
}

void WorldDebugScene::SetActive(ecs::DebugObject object, bool active) {
    Get(object).SetActive(active);
}

void WorldDebugScene::SetHideFlags(ecs::DebugObject object, ecs::HideFlags flags) {
    // Called only for its throw: without it, operator[] below would insert an empty entry for an
    // unknown handle.
    Get(object);
    _objects[object].flags = flags;
}

ecs::HideFlags WorldDebugScene::HideFlagsOf(ecs::DebugObject object) const {
    auto it = _objects.find(object);
    return it == _objects.end() ? ecs::HideFlags::None : it->second.flags;
}

void WorldDebugScene::DontDestroyOnLoad(ecs::DebugObject object) {
    _world.DontDestroyOnLoad(Get(object));
}

std::vector<ecs::DebugBehaviour*> WorldDebugScene::AllBehaviours() const {
    std::vector<ecs::DebugBehaviour*> all;
    // The cast to the host type holds because only Adopt fills this list, and only with
    // DebugBehaviourHost components.
    for (const auto& host : _hosts)
        if (auto* live = host.Get(); live && !live->IsDestroyRequested())
            all.push_back(&static_cast<DebugBehaviourHost*>(live)->Hosted());
    return all;
}

int WorldDebugScene::frameCount() const {
    return static_cast<int>(_world.GetTime().frameCount);
}

double WorldDebugScene::ElapsedMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

void WorldDebugScene::Adopt(ecs::DebugObject object, std::unique_ptr<ecs::DebugBehaviour> behaviour) {
    auto& host = Get(object).AddComponent<DebugBehaviourHost>(std::move(behaviour));
    // Dead references are dropped at each adoption, so the list does not keep growing as hosts
    // come and go.
    std::erase_if(_hosts, [](const auto& h) { return !h; });
    _hosts.emplace_back(&host);
}

} // namespace toolkit
