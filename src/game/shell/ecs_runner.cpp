/*
 * Runs named groups of systems, called features, in the order in which their ids were first added.
 * `_features` owns the groups and fixes the order, while `_map` finds them by id. A feature must
 * be started before a tick runs it, and after a stop it can be started again. Deleting takes the
 * id out of the map at once, but the object stays in the list, marked, while a tick is under way.
 * `_ticking` counts nested ticks and forced updates, so that the outermost one does the freeing.
 */
#include "game/shell/ecs_runner.hpp"

#include "ecs/systems.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

namespace FeatureIds {
const app::FeatureId LocationGlobal{"Location.Global"};
const app::FeatureId LocationLogic{"Location.Logic"};
const app::FeatureId LocationVisual{"Location.Visual"};
const app::FeatureId MissionLogic{"Mission.Logic"};
const app::FeatureId MissionVisual{"Mission.Visual"};

} // namespace FeatureIds

struct EcsRunner::Feature {
    explicit Feature(const app::FeatureId& id)
        : Id(id)
        , Systems(std::make_unique<ecs::Systems>(id.ToString())) {}
    app::FeatureId Id;
    std::unique_ptr<ecs::Systems> Systems;
    bool Started = false;
    // Set once the id has left the map. Until the object is freed, a new feature may already exist
    // under the same id, as a separate entry at the end of the list.
    bool Deleted = false;
};

namespace {
// Keeps the tick depth right however the tick is left.
struct TickScope {
    int& depth;
    explicit TickScope(int& d)
        : depth(d) {
        ++depth;
    }
    // Runs on an exception too. Without it the depth would stay above zero and deleted features
    // would never be freed.
    ~TickScope() { --depth; }
};
} // namespace

EcsRunner::EcsRunner() {
    _features.reserve(8);
    _map.reserve(8);
}

EcsRunner::~EcsRunner() = default;

EcsRunner::Feature* EcsRunner::Find(const app::FeatureId& id) const {
    auto it = _map.find(id);
    return it == _map.end() ? nullptr : it->second;
}

void EcsRunner::Add(const app::FeatureId& id, std::vector<std::shared_ptr<ecs::ISystem>> systems) {
    // The whole list is checked before anything changes, so a null system leaves the runner as it
    // was. An empty list passes and still creates the feature, which fixes its place in the order.
    for (const auto& system : systems)
        if (!system)
            throw runtime::ArgumentNullException("systems");
    Feature* feature = Find(id);
    if (!feature) {
        // Each feature has its own heap object, so the raw pointers in `_map` stay valid when the
        // vector grows.
        _features.push_back(std::make_unique<Feature>(id));
        feature = _features.back().get();
        _map.emplace(id, feature);
    }
    for (auto& system : systems) {
        auto* init = dynamic_cast<ecs::IInitializeSystem*>(system.get());
        feature->Systems->Add(system);
        // A system that joins a running feature has missed the call in `StartFeature`, so it is
        // initialized here on its own.
        if (feature->Started && init)
            init->Initialize();
    }
}

void EcsRunner::Register(app::FeatureId featureId, std::vector<std::shared_ptr<ecs::ISystem>> systems) {
    Add(featureId, std::move(systems));
}

void EcsRunner::Start(const app::FeatureId& id) {
    Feature* feature = Find(id);
    if (!feature)
        return;
    runtime::Log::Info("[EcsRunner] Start " + id.ToString());
    StartFeature(*feature);
}

void EcsRunner::Stop(const app::FeatureId& id) {
    Feature* feature = Find(id);
    if (!feature)
        return;
    runtime::Log::Info("[EcsRunner] Stop " + id.ToString());
    StopFeature(*feature);
}

void EcsRunner::ForceUpdate(const app::FeatureId& id) {
    Feature* feature = Find(id);
    if (!feature)
        return;
    runtime::Log::Info("[EcsRunner] ForceUpdate " + id.ToString());
    // Neither the pause nor `Started` is checked, so a stopped feature runs as well. The scope
    // keeps the feature alive if one of its own systems deletes it.
    TickScope scope(_ticking);
    feature->Systems->Execute();
    feature->Systems->Cleanup();
    // The scope is still open here, so 1 means the outermost run. Inside a `Tick` the depth is 2
    // and the freeing is left to that tick.
    if (_ticking == 1)
        Compact();
}

void EcsRunner::Delete(const app::FeatureId& id) {
    Feature* feature = Find(id);
    if (!feature)
        return;
    StopFeature(*feature);
    _map.erase(id);
    feature->Deleted = true;
    _pendingRemoval = true;
    if (_ticking == 0)
        Compact();
}

void EcsRunner::StartFeature(Feature& feature) {
    if (feature.Started)
        return;
    // Set before the systems are called, so a system that starts its own feature again returns at
    // the check above instead of recursing.
    feature.Started = true;
    // Reactive systems are activated first, so that they are already listening when the initialize
    // steps make changes.
    feature.Systems->ActivateReactiveSystems();
    feature.Systems->Initialize();
}

void EcsRunner::StopFeature(Feature& feature) {
    if (!feature.Started)
        return;
    feature.Started = false;
    feature.Systems->DeactivateReactiveSystems();
    // Dropping what was collected keeps a later start from reacting to changes of the previous
    // run.
    feature.Systems->ClearReactiveSystems();
    feature.Systems->TearDown();
}

void EcsRunner::Tick() {
    if (_isPaused)
        return;
    {
        TickScope scope(_ticking);
        // By index: the list may grow meanwhile and is never shortened while a tick runs.
        for (std::size_t i = 0; i < _features.size(); ++i) {
            Feature* feature = _features[i].get();
            if (!feature->Started || feature->Deleted)
                continue;
            feature->Systems->Execute();
            if (!feature->Deleted) // deleted by one of its own execute steps
                feature->Systems->Cleanup();
        }
    }
    // The block above has closed its scope, so 0 means that no outer tick or forced update is
    // still walking the list.
    if (_ticking == 0)
        Compact();
}

void EcsRunner::Compact() {
    if (!_pendingRemoval)
        return;
    _pendingRemoval = false;
    std::erase_if(_features, [](const std::unique_ptr<Feature>& f) { return f->Deleted; });
}

void EcsRunner::Dispose() {
    runtime::Log::Info("[EcsRunner] Dispose");
    // Pausing first makes a `Tick` called from a teardown step return at once.
    _isPaused = true;
    for (std::size_t i = 0; i < _features.size(); ++i)
        if (!_features[i]->Deleted)
            StopFeature(*_features[i]);
    // If a system disposes the runner during a tick, these marks make the tick skip the remaining
    // features, and the list is freed when it ends.
    for (auto& feature : _features)
        feature->Deleted = true;
    _map.clear();
    _pendingRemoval = true;
    if (_ticking == 0)
        Compact();
}

std::vector<app::FeatureId> EcsRunner::Features() const {
    std::vector<app::FeatureId> ids;
    for (const auto& f : _features)
        if (!f->Deleted)
            ids.push_back(f->Id);
    return ids;
}

bool EcsRunner::IsStarted(const app::FeatureId& id) const {
    const Feature* feature = Find(id);
    return feature && feature->Started;
}

} // namespace game
