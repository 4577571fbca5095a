// The feature runner of a location: systems grouped into named features, run once per frame while the
// runner is not paused, started features in the order each feature was first registered; for each,
// every execute step and then every cleanup step. A failing step ends that frame's run and reaches the
// caller. Operations on an unknown id do nothing.
#pragma once

#include "app/modules/ecs_systems.hpp"
#include "app/modules/feature_id.hpp"

#include <memory>
#include <vector>

namespace game {

namespace FeatureIds {
extern const app::FeatureId LocationGlobal; // "Location.Global"
extern const app::FeatureId LocationLogic;  // "Location.Logic"
extern const app::FeatureId LocationVisual; // "Location.Visual"
extern const app::FeatureId MissionLogic;   // "Mission.Logic"
extern const app::FeatureId MissionVisual;  // "Mission.Visual"
} // namespace FeatureIds

class IEcsRunner {
public:
    virtual ~IEcsRunner() = default;
    virtual bool IsPaused() const = 0;
    virtual void IsPaused(bool value) = 0;
    /// Appends the systems to the feature (made at the end of the order when new). A started feature
    /// initializes each new system at once; its reactive subscriptions wait for the next start.
    virtual void Add(const app::FeatureId& id, std::vector<std::shared_ptr<ecs::ISystem>> systems) = 0;
    /// Stops the feature and forgets it.
    virtual void Delete(const app::FeatureId& id) = 0;
    /// Activates the reactive systems and runs every initialize step; nothing when already started.
    virtual void Start(const app::FeatureId& id) = 0;
    /// One run of the execute and then the cleanup steps, started or not, paused or not.
    virtual void ForceUpdate(const app::FeatureId& id) = 0;
    /// Deactivates and clears the reactive systems and runs every tear-down step; nothing when stopped.
    virtual void Stop(const app::FeatureId& id) = 0;
};

} // namespace game
