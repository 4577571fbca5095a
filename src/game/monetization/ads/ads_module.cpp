#include "game/monetization/ads/ads_module.hpp"

#include "engine/app/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/localized_label.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/monetization/ads/desktop_video_service.hpp"
#include "game/monetization/ads/mediation_ads_controller.hpp"
#include "game/monetization/ads/mute_sound_on_ads.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/ads/video_panel.hpp"
#include "game/monetization/ads/video_price_processors.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace di = runtime::di;

void RewardedAdsModuleInstaller::Bind(di::Container& c) {
    if (!c.TryResolve<IRewardedVideoService>())
        c.Bind<DesktopVideoService, IRewardedVideoService>().AsSingle();
    c.Bind<MediationAdsController, IAdsController, di::ITickable>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<MediationAdsController>(*k.Resolve<IRewardedVideoService>(),
                                                            *k.Resolve<runtime::FrameScheduler>(),
                                                            &k.Resolve<engine::World>()->GetTime());
        })
        .AsSingle();
    c.Bind<MuteSoundOnAds>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<MuteSoundOnAds>(*k.Resolve<IAdsController>(),
                                                    k.Resolve<engine::Application>()->Audio(),
                                                    *k.Resolve<runtime::FrameScheduler>());
        })
        .AsEager();
    c.Bind<RewardedAdsSerializer, app::IProfileSegmentSerializer>().AsSingle();
    c.Bind<NoAdsRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<RewardedVideoPriceProcessor, IPriceProcessor>().AsSingle();
}

VideoPanelBinder::VideoPanelBinder(engine::World& world, std::shared_ptr<IRewardedVideoService> service)
    : _world(world)
    , _service(std::move(service)) {}

runtime::Task<> VideoPanelBinder::InitializeAsync() {
    if (auto* desktop = dynamic_cast<DesktopVideoService*>(_service.get())) {
        auto panels = _world.FindObjectsOfType<VideoPanel>(true);
        desktop->SetPanel(panels.empty() ? nullptr : panels.front());
    }
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> VideoPanelBinder::ShutdownAsync() {
    if (auto* desktop = dynamic_cast<DesktopVideoService*>(_service.get()))
        desktop->SetPanel(nullptr);
    return runtime::Task<>::CompletedTask();
}

void RegisterVideoPanelTypes(runtime::ModuleBuilder& m) {
    m.Class<VideoPanel>("Game.Monetization.Ads.VideoPanel")
        .Base<engine::Behaviour>()
        .Field("_panel", &VideoPanel::_panel)
        .Field("_countdown", &VideoPanel::_countdown)
        .Field("_closeButton", &VideoPanel::_closeButton);
}

} // namespace game
