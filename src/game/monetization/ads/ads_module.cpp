/*
 * Wires the rewarded videos into the container and connects them to a panel of the loaded
 * location. The installer puts one of two controllers behind `IAdsController`; the choice shows
 * later as the presence of `LentEditorAdsView`, which the binder tests to learn which side needs a
 * panel. The controller and service outlive a location while the panels do not, so the binder
 * hands a panel over on initialize and takes it back on shutdown.
 */
#include "game/monetization/ads/ads_module.hpp"

#include "app/modules/module_marks.hpp"
#include "app/native/debug_console.hpp"
#include "engine/app/application.hpp"
#include "engine/input/input_source.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/localized_label.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/monetization/ads/desktop_video_service.hpp"
#include "game/monetization/ads/editor_ads_controller.hpp"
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
    // A service that is already bound wins, so another binding has to be in the container before
    // this installer runs.
    if (!c.TryResolve<IRewardedVideoService>())
        c.Bind<DesktopVideoService, IRewardedVideoService>().AsSingle();
    auto developer = c.TryResolve<app::DeveloperOptions>();
    if (developer && developer->ads) {
        // Bound in this branch alone, because `VideoPanelBinder` takes its presence as the sign
        // that development videos are in use.
        c.Bind<LentEditorAdsView>().AsSingle();
        c.Bind<EditorAdsController, IAdsController, di::ITickable>()
            .FromMethod([](di::Container& k) {
                // The input source is optional: with none bound the controller gets null and Space
                // never flips its switch.
                return std::make_shared<EditorAdsController>(*k.Resolve<LentEditorAdsView>(),
                                                             &k.Resolve<engine::World>()->GetTime(),
                                                             k.TryResolve<engine::IInputSource>().get());
            })
            .AsSingle();
    } else {
        c.Bind<MediationAdsController, IAdsController, di::ITickable>()
            .FromMethod([](di::Container& k) {
                return std::make_shared<MediationAdsController>(*k.Resolve<IRewardedVideoService>(),
                                                                *k.Resolve<runtime::FrameScheduler>(),
                                                                &k.Resolve<engine::World>()->GetTime());
            })
            .AsSingle();
    }
    // Eager because it works purely through event subscriptions: made on first request, it would
    // miss the shows before that. Making it also resolves the ads controller, so that one is
    // created at start-up too.
    c.Bind<MuteSoundOnAds>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<MuteSoundOnAds>(
                *k.Resolve<IAdsController>(), k.Resolve<engine::Application>()->Audio(),
                *k.Resolve<runtime::FrameScheduler>(), &k.Resolve<engine::World>()->SceneLoaded);
        })
        .AsEager();
    c.Bind<RewardedAdsSerializer, app::IProfileSegmentSerializer>().AsSingle();
    c.Bind<NoAdsRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<RewardedVideoPriceProcessor, IPriceProcessor>().AsSingle();
}

runtime::Task<> VideoPanelBinder::InitializeAsync() {
    if (auto lent = _container.TryResolve<LentEditorAdsView>()) {
        engine::SceneObject& panel = _container.Resolve<engine::SceneLoader>()->Instantiate("ui/dev_video");
        // Kept as a `Ref` so that shutdown can ask whether the panel still exists before
        // destroying it.
        _panel = panel;
        lent->Lend(panel.GetComponent<EditorAdsView>());
    } else if (auto* desktop =
                   dynamic_cast<DesktopVideoService*>(_container.Resolve<IRewardedVideoService>().get())) {
        // With several panels the first one found is used; with none the service gets null, and a
        // show without a scripted outcome then fails to display. Any service other than the
        // desktop one needs no panel and is left alone.
        auto panels = _container.Resolve<engine::World>()->FindObjectsOfType<VideoPanel>(true);
        desktop->SetPanel(panels.empty() ? nullptr : panels.front());
    }
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> VideoPanelBinder::ShutdownAsync() {
    if (auto lent = _container.TryResolve<LentEditorAdsView>()) {
        // Taken back before the panel is destroyed: this skips a show still waiting on it and
        // drops the subscriptions, so the `Rejected` a shown panel raises while being destroyed
        // cannot end the show a second time.
        lent->Lend(nullptr);
        if (engine::SceneObject* panel = _panel.Get())
            panel->GetWorld().Destroy(*panel);
        _panel = {};
    } else if (auto* desktop =
                   dynamic_cast<DesktopVideoService*>(_container.Resolve<IRewardedVideoService>().get())) {
        // The service holds a plain pointer and outlives the location, so it must be cleared
        // before the panel goes.
        desktop->SetPanel(nullptr);
    }
    return runtime::Task<>::CompletedTask();
}

void RegisterVideoPanelTypes(runtime::ModuleBuilder& m) {
    m.Class<VideoPanel>("Game.Monetization.Ads.VideoPanel")
        .Base<engine::Behaviour>()
        .Field("_panel", &VideoPanel::_panel)
        .Field("_countdown", &VideoPanel::_countdown)
        .Field("_closeButton", &VideoPanel::_closeButton);
    m.Class<EditorAdsView>("Game.Monetization.Ads.EditorAdsView")
        .Base<engine::Behaviour>()
        .Field("_content", &EditorAdsView::_content)
        .Field("_okButton", &EditorAdsView::_okButton)
        .Field("_cancelButton", &EditorAdsView::_cancelButton);
}

} // namespace game
