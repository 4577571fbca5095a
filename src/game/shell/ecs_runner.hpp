// The runner of one location container (see api/ecs_runner.hpp for the contract). Systems may start,
// stop, add and delete features while the runner ticks: the order list is walked by index and not
// shortened during a tick, a feature added meanwhile runs in that same tick once started, and a
// deleted feature is freed only after the tick has left it.
#pragma once

#include "app/modules/ecs_systems.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "runtime/di/lifecycle.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

namespace ecs {
class Systems;
}

namespace game {

class EcsRunner final : public IEcsRunner,
                        public app::IEcsSystems,
                        public runtime::di::ITickable,
                        public runtime::di::IDisposable {
public:
    EcsRunner();
    ~EcsRunner() override;

    bool IsPaused() const override { return _isPaused; }
    void IsPaused(bool value) override { _isPaused = value; }
    void Add(const app::FeatureId& id, std::vector<std::shared_ptr<ecs::ISystem>> systems) override;
    void Register(app::FeatureId featureId, std::vector<std::shared_ptr<ecs::ISystem>> systems) override;
    void Delete(const app::FeatureId& id) override;
    void Start(const app::FeatureId& id) override;
    void ForceUpdate(const app::FeatureId& id) override;
    void Stop(const app::FeatureId& id) override;

    /// One frame: nothing while paused.
    void Tick() override;
    /// Pauses, stops every feature in order and forgets them all.
    void Dispose() override;

    /// The live features' ids in run order.
    std::vector<app::FeatureId> Features() const;
    bool IsStarted(const app::FeatureId& id) const;

private:
    struct Feature;
    Feature* Find(const app::FeatureId& id) const;
    void StartFeature(Feature& feature);
    void StopFeature(Feature& feature);
    void Compact();

    std::vector<std::unique_ptr<Feature>> _features;   // first-registration order
    std::unordered_map<app::FeatureId, Feature*> _map; // lookup only
    bool _isPaused = true;
    int _ticking = 0;
    bool _pendingRemoval = false;
};

} // namespace game
