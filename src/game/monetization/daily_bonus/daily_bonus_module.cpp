/*
 * Binds the daily bonus in two stages. The application-level installer provides only the profile
 * serializer; the location-level one provides the controller and, when the scene holds the popup's
 * view, the mediator and the screen that drives it.
 */
#include "game/monetization/daily_bonus/daily_bonus_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/persistence/serialization_types.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/text_services.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/monetization/daily_bonus/daily_bonus_controller.hpp"
#include "game/monetization/daily_bonus/daily_bonus_screen.hpp"
#include "game/monetization/daily_bonus/daily_bonus_serializer.hpp"
#include "game/monetization/world_texts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace di = runtime::di;

void DailyBonusInstaller::Bind(di::Container& c) {
    c.Bind<DailyBonusSerializer, app::IProfileSegmentSerializer>().AsSingle();
}

void DailyBonusDynamicInstaller::Bind(di::Container& c) {
    c.Bind<DailyBonusController, IDailyBonusController>().AsSingle();
    // The view is a scene object found at bind time; without it neither mediator nor screen is
    // bound.
    DailyBonusView* view = FindLoadedView<DailyBonusView>(c);
    if (!view) {
        runtime::Log::Warning("[DailyBonus] No daily bonus view among the loaded scene objects");
        return;
    }
    // The mediator keeps references to the view and the services, so these must outlive it. The
    // lock screen and the texts are passed as pointers, and the mediator tests both before use.
    c.Bind<DailyBonusMediator>()
        .FromMethod([view](di::Container& k) {
            return std::make_shared<DailyBonusMediator>(DailyBonusMediator::Services{
                .View = *view,
                .Game = *k.Resolve<GameContext>(),
                .Data = *k.Resolve<IGameData>(),
                .Finance = *k.Resolve<IFinanceProcessor>(),
                .Assets = *k.Resolve<app::IAssetProvider>(),
                .LockScreen = FindLoadedView<LockScreenView>(k),
                .Texts = WorldTexts(k),
            });
        })
        .AsSingle();
    // Bound under the screen base type, eagerly, rather than waiting for somebody to ask for it.
    c.Bind<DailyBonusScreen, ui::IUIScreenBase>().AsEager();
}

} // namespace game
