/*
 * Divides the patience left by its maximum; the negated comparison keeps zero, negative and NaN
 * maximums out of the division.
 */
#include "game/mission/customers/patience.hpp"

#include "ecs/entity.hpp"
#include "game/shell/api/core_components.hpp"

namespace game {

float PatienceRatio(const ecs::Entity& counter) {
    const CTimeoutTimer* patience = counter.Get<CTimeoutTimer>();
    if (!patience || !(patience->Max > 0))
        return 0;
    return patience->Current / patience->Max;
}

} // namespace game
