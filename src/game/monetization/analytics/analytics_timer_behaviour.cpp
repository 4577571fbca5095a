/*
 * Passes frame updates and destruction on to the play-time timer. It holds the timer weakly, so
 * once the timer is gone both calls do nothing.
 */
#include "game/monetization/analytics/analytics_timer_behaviour.hpp"

#include "engine/scene/world.hpp"
#include "game/monetization/analytics/analytics_timer_service.hpp"

namespace game {

void AnalyticsTimerBehaviour::Update() {
    if (auto timer = _timer.lock())
        timer->Tick(GetWorld().GetTime().unscaledTime);
}

void AnalyticsTimerBehaviour::OnDestroy() {
    if (auto timer = _timer.lock())
        timer->Shutdown();
}

} // namespace game
