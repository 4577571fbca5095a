/*
 * Registers the timer behaviour with its base under a text name that is separate from the C++
 * name, so renaming the class leaves it unchanged.
 */
#include "engine/scene/component.hpp"
#include "game/monetization/analytics/analytics_facade.hpp"
#include "game/monetization/analytics/analytics_timer_behaviour.hpp"
#include "game/monetization/api/analytics_service.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterAnalyticsTypes(runtime::ModuleBuilder& m) {
    m.Class<AnalyticsTimerBehaviour>("Game.Monetization.AnalyticsTimerBehaviour").Base<engine::Behaviour>();
}

} // namespace game
