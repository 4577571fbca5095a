// The feature runner of a location as modules see it: registrators hand it their systems by feature.
// Implemented by the game shell's runner.
#pragma once

#include "app/modules/feature_id.hpp"

#include <memory>
#include <vector>

namespace ecs {
class ISystem;
}

namespace app {

class IEcsSystems {
public:
    virtual ~IEcsSystems() = default;
    /// Adds the systems to the feature `featureId`, after those registered before.
    virtual void Register(FeatureId featureId, std::vector<std::shared_ptr<ecs::ISystem>> systems) = 0;
};

} // namespace app
