#include "app/modules/module_marks.hpp"
#include "engine/scene/component.hpp"
#include "game/monetization/analytics/analytics_facade.hpp"
#include "game/monetization/analytics/analytics_modules.hpp"
#include "game/monetization/analytics/analytics_timer_behaviour.hpp"
#include "game/monetization/api/analytics_service.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterAnalyticsTypes(runtime::ModuleBuilder& m) {
    m.Class<AnalyticsTimerBehaviour>("Game.Monetization.AnalyticsTimerBehaviour").Base<engine::Behaviour>();
    m.Class<GameAnalyticsModuleInstaller>("Game.Monetization.GameAnalyticsModuleInstaller")
        .Implements<app::IModuleInstaller>()
        .Attr<app::StaticModule>();
    m.Class<GameAnalyticsModuleInitializer>("Game.Monetization.GameAnalyticsModuleInitializer")
        .Implements<app::IModuleInitializer>()
        .Attr<app::StaticModule>()
        .Attr<app::ContainerFactory>(app::ContainerFactory::Of<GameAnalyticsModuleInitializer>());
    m.Class<GameAnalyticsDynamicModuleInstaller>("Game.Monetization.GameAnalyticsDynamicModuleInstaller")
        .Implements<app::IModuleInstaller>()
        .Attr<app::DynamicModule>();
}

} // namespace game
