/*
 * Wires the mission windows into the container and describes their classes to the type registry.
 * Installing looks for each window's view among the loaded scene objects, and binds view, mediator
 * and screen only when it is there. The mediators are built later, by factories that hold a handle
 * to the view and fetch the services from the container. The publisher then resolves whichever
 * screens were bound and registers them with the screen manager, so a window without a view is
 * left out instead of stopping the rest. The type registration at the end depends on none of this
 * and needs no view.
 */
#include "game/mission_view/screens/mission_screens_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/app/application.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/mission/api/mission_booster_controller.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission_view/screens/mission_booster_widget.hpp"
#include "game/mission_view/screens/mission_goal_widget.hpp"
#include "game/mission_view/screens/mission_goals_screen.hpp"
#include "game/mission_view/screens/mission_lose_screen.hpp"
#include "game/mission_view/screens/mission_main_mediator.hpp"
#include "game/mission_view/screens/mission_main_view.hpp"
#include "game/mission_view/screens/mission_pause_screen.hpp"
#include "game/mission_view/screens/mission_screen.hpp"
#include "game/mission_view/screens/mission_screen_services.hpp"
#include "game/mission_view/screens/mission_win_screen.hpp"
#include "game/mission_view/screens/quest_widgets.hpp"
#include "game/mission_view/screens/quests_mediator.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/game_layout_mode.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/controls/ui_toggle_button.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace {

/// Lists the mission windows with the screen manager once the container is finished.
class MissionScreensPublisher final : public runtime::di::IInitializable {
public:
    explicit MissionScreensPublisher(runtime::di::Container& container)
        : _container(container) {}
    // Resolving a screen here also builds its mediator, and with it fetches the services the
    // mediator takes. So those services have to be bound before this runs, even if the player does
    // not open the window for a long time.
    void Initialize() override {
        auto& manager = *_container.Resolve<ui::IScreenManager>();
        Publish<MissionScreen>(manager);
        Publish<MissionGoalsScreen>(manager);
        Publish<MissionPauseScreen>(manager);
        Publish<MissionWinScreen>(manager);
        Publish<MissionLoseScreen>(manager);
    }

private:
    // Registers one screen if it was bound. A Bind function that found no view leaves its screen
    // unbound, TryResolve then gives null, and the window is skipped without an error here; the
    // warning was logged at installation.
    template <typename S>
    void Publish(ui::IScreenManager& manager) {
        if (auto screen = _container.TryResolve<S>()) {
            // The screen gets its manager first, so that it is complete by the time the manager
            // knows of it.
            screen->SetScreenManager(manager);
            manager.Register(screen);
        }
    }
    runtime::di::Container& _container;
};

// Picks the source of the screen's shape for the booster panel, best one first: a detector bound
// in the container, then one measuring the application window, then one measuring the view. The
// last two are made for this caller and not bound, so another caller would get a detector of its
// own.
std::shared_ptr<const LayoutModeDetector> LayoutOf(runtime::di::Container& c, MissionMainView& view) {
    if (auto layout = c.TryResolve<LayoutModeDetector>())
        return layout;
    // The window when there is one: the view's own rectangle is only laid out after the display is
    // set up, and until then it is a square, which would put the boosters on top on every screen.
    if (auto application = c.TryResolve<engine::Application>())
        return std::make_shared<LayoutModeDetector>(
            [application] { return application->GetWindow().SizeInPixels(); });
    // A handle instead of a plain reference, since the detector is shared and may outlast the
    // view.
    engine::Ref<MissionMainView> handle(view);
    return std::make_shared<LayoutModeDetector>([handle] {
        auto* alive = handle.Get();
        // Once the view is gone a wide 1280 by 720 stands in, which is the shape that puts the
        // boosters on the right.
        const engine::Vector2 size = alive ? alive->UIRect().Size() : engine::Vector2{1280, 720};
        // The cast drops the fraction: 1079.6 by 607.5 becomes 1079 by 607.
        return engine::Vector2Int{static_cast<int>(size.x), static_cast<int>(size.y)};
    });
}

// Binds the heads-up display. The scene objects are searched now, while the mediators are made
// only when first resolved, so the views have to be loaded before the call and still be alive at
// that first resolve.
void BindHud(runtime::di::Container& container) {
    auto* main = FindLoadedView<MissionMainView>(container);
    auto* quests = FindLoadedView<MissionQuestsView>(container);
    // The screen needs both mediators and its constructor throws on a null one, so with either
    // view missing nothing at all is bound, not even the half that was found.
    if (!main || !quests) {
        runtime::Log::Warning("[Mission] No heads-up display among the loaded scene objects");
        return;
    }
    container.Bind<MissionMainView>().FromInstance(*main);
    container.Bind<MissionQuestsView>().FromInstance(*quests);
    engine::Ref<MissionMainView> mainView(main);
    engine::Ref<MissionQuestsView> questsView(quests);
    // One object answers to both types: the screen takes it as MissionMainMediator, and the
    // tutorial can reach the same instance, with the widgets of the current showing, as
    // ITutorialView.
    container.Bind<MissionMainMediator, ITutorialView>()
        .FromMethod([mainView](runtime::di::Container& c) {
            // The mediator keeps plain references to these services, not shared pointers, so the
            // container has to keep them alive for as long as the mediator is in use.
            auto& contexts = *c.Resolve<IEcsContexts>();
            return std::make_shared<MissionMainMediator>(
                *mainView.Get(), *c.Resolve<ui::IScreenManager>(), *c.Resolve<IGameData>(), contexts,
                *c.Resolve<app::IAssetProvider>(), *c.Resolve<IMissionBoosterController>(),
                LayoutOf(c, *mainView.Get()), *c.Resolve<engine::Localization>());
        })
        .AsSingle();
    container.Bind<QuestsMediator>()
        .FromMethod([questsView](runtime::di::Container& c) {
            auto& contexts = *c.Resolve<IEcsContexts>();
            return std::make_shared<QuestsMediator>(
                *questsView.Get(), *c.Resolve<app::IAssetProvider>(), contexts.Visual(), contexts.Mission(),
                *c.Resolve<IMissionData>(), *c.Resolve<ui::IScreenManager>());
        })
        .AsSingle();
    // No factory is given: the constructor arguments are the types named in the screen's Inject
    // alias. Both mediators must therefore be bound under exactly those types.
    container.Bind<MissionScreen, ui::IUIScreenBase>().AsSingle();
}

// Binds the goals briefing in the same three steps as the other windows: the view as an existing
// instance, the mediator through a factory, the screen on its own. A missing view ends it early
// with a warning.
void BindGoals(runtime::di::Container& container) {
    auto* view = FindLoadedView<MissionGoalsView>(container);
    if (!view) {
        runtime::Log::Warning("[Mission] No goals briefing among the loaded scene objects");
        return;
    }
    container.Bind<MissionGoalsView>().FromInstance(*view);
    engine::Ref<MissionGoalsView> handle(view);
    container.Bind<MissionGoalsMediator>()
        .FromMethod([handle](runtime::di::Container& c) {
            // The lock screen is the one optional argument: TryResolve gives null when none is
            // bound, and the mediator receives that null. The other services must be there.
            return std::make_shared<MissionGoalsMediator>(
                *handle.Get(), *c.Resolve<IMissionData>(), *c.Resolve<app::IAssetProvider>(),
                *c.Resolve<engine::Localization>(), *c.Resolve<ui::IScreenManager>(),
                c.TryResolve<LockScreenView>().get());
        })
        .AsSingle();
    container.Bind<MissionGoalsScreen, ui::IUIScreenBase>().AsSingle();
}

// Binds the pause window. IMissionFailController has no implementation in this module, so the
// mission's own bindings have to supply it before the screens are published.
void BindPause(runtime::di::Container& container) {
    auto* view = FindLoadedView<MissionPauseView>(container);
    if (!view) {
        runtime::Log::Warning("[Mission] No pause window among the loaded scene objects");
        return;
    }
    container.Bind<MissionPauseView>().FromInstance(*view);
    engine::Ref<MissionPauseView> handle(view);
    container.Bind<MissionPauseMediator>()
        .FromMethod([handle](runtime::di::Container& c) {
            auto& contexts = *c.Resolve<IEcsContexts>();
            // The clue controller may be missing; the mediator tests its pointer before hiding the
            // hint hand. Game and mission contexts come from the same contexts object, the first
            // for the title's mission number, the second for the finished flag.
            return std::make_shared<MissionPauseMediator>(
                *handle.Get(), *c.Resolve<IMissionFailController>(), *c.Resolve<ISoundService>(),
                contexts.Game(), contexts.Mission(), c.TryResolve<IContextClueController>().get(),
                *c.Resolve<engine::Localization>(), *c.Resolve<ui::IScreenManager>());
        })
        .AsSingle();
    container.Bind<MissionPauseScreen, ui::IUIScreenBase>().AsSingle();
}

// Binds the win window, whose mediator needs more services than the others here, among them the
// locations, the finance processor and the purchase tracker. If one of them is not bound, building
// the screen is where it shows.
void BindWin(runtime::di::Container& container) {
    auto* view = FindLoadedView<MissionWinView>(container);
    if (!view) {
        runtime::Log::Warning("[Mission] No win window among the loaded scene objects");
        return;
    }
    container.Bind<MissionWinView>().FromInstance(*view);
    engine::Ref<MissionWinView> handle(view);
    container.Bind<MissionWinMediator>()
        .FromMethod([handle](runtime::di::Container& c) {
            auto& contexts = *c.Resolve<IEcsContexts>();
            // The sound effects are passed as a plain pointer, null when the service is not bound,
            // so a setup without sound can still build the window.
            return std::make_shared<MissionWinMediator>(
                *handle.Get(), *c.Resolve<IMissionData>(), contexts.Game(), *c.Resolve<app::IAssetProvider>(),
                *c.Resolve<ILocationsService>(), *c.Resolve<IFinanceProcessor>(),
                *c.Resolve<IPurchaseTracker>(), *c.Resolve<IGameData>(), *c.Resolve<engine::Localization>(),
                c.TryResolve<ISoundEffects>().get());
        })
        .AsSingle();
    container.Bind<MissionWinScreen, ui::IUIScreenBase>().AsSingle();
}

// Binds the lose window. It takes neither the finance services nor the localization, but like the
// win window it accepts missing sound effects as null.
void BindLose(runtime::di::Container& container) {
    auto* view = FindLoadedView<MissionLoseView>(container);
    if (!view) {
        runtime::Log::Warning("[Mission] No lose window among the loaded scene objects");
        return;
    }
    container.Bind<MissionLoseView>().FromInstance(*view);
    engine::Ref<MissionLoseView> handle(view);
    container.Bind<MissionLoseMediator>()
        .FromMethod([handle](runtime::di::Container& c) {
            auto& contexts = *c.Resolve<IEcsContexts>();
            return std::make_shared<MissionLoseMediator>(*handle.Get(), *c.Resolve<IMissionData>(),
                                                         *c.Resolve<app::IAssetProvider>(), contexts.Game(),
                                                         c.TryResolve<ISoundEffects>().get());
        })
        .AsSingle();
    container.Bind<MissionLoseScreen, ui::IUIScreenBase>().AsSingle();
}

} // namespace

// Each Bind function looks for its own view and stands alone, so their order does not matter and
// one missing window does not hold back the next. The scene must be loaded first, because a view
// that turns up later is not looked for again.
void InstallMissionScreenBindings(runtime::di::Container& container) {
    BindHud(container);
    BindGoals(container);
    BindPause(container);
    BindWin(container);
    BindLose(container);
    // Bound even if no window was found; it then has nothing to register. The factory is there to
    // hand over the container itself, which the publisher needs for its lookups.
    container.Bind<MissionScreensPublisher>()
        .FromMethod([](runtime::di::Container& c) { return std::make_shared<MissionScreensPublisher>(c); })
        .AsSingle();
}

// Describes the module's enum, widgets, views and screens to the type registry. Each entry pairs a
// text name with a C++ type or member, and the two are independent: renaming a member in C++
// leaves its registered name as it was unless the text is changed too. Listed fields must be
// accessible from this free function. Handlers such as PauseClick and connections are left out, as
// they are set while the program runs.
void RegisterMissionScreenTypes(runtime::ModuleBuilder& m) {
    using Icon = engine::Ref<engine::UiImage>;
    // Names are tied to the enumerators and not to their positions, so a reordered enum keeps its
    // names; a new state needs a line of its own here.
    m.Enum<BoosterState>("Game.MissionView.BoosterState")
        .Value("Disabled", BoosterState::Disabled)
        .Value("Selected", BoosterState::Selected)
        .Value("Normal", BoosterState::Normal)
        .Value("Purchasable", BoosterState::Purchasable)
        .Value("Active", BoosterState::Active);
    m.Class<ParticleBoosterLink>("Game.MissionView.ParticleBoosterLink")
        .Base<engine::Behaviour>()
        .Field("_effect", &ParticleBoosterLink::_effect)
        .Field("_particles", &ParticleBoosterLink::_particles);
    m.Class<VfxParticlesBoosterWidget>("Game.MissionView.VfxParticlesBoosterWidget")
        .Base<engine::Behaviour>()
        .Field("_useEffectParticles", &VfxParticlesBoosterWidget::_useEffectParticles);
    // The five button fields match the five BoosterState values by name, so a new state would call
    // for a new button field as well.
    m.Class<MissionBoosterWidget>("Game.MissionView.MissionBoosterWidget")
        .Base<engine::Behaviour>()
        .Field("_imgBooster", &MissionBoosterWidget::_imgBooster)
        .Field("_txtBoosterAmounts", &MissionBoosterWidget::_txtBoosterAmounts)
        .Field("_txtTimer", &MissionBoosterWidget::_txtTimer)
        .Field("_hint", &MissionBoosterWidget::_hint)
        .Field("_glitters", &MissionBoosterWidget::_glitters)
        .Field("_btDisabled", &MissionBoosterWidget::_btDisabled)
        .Field("_btSelected", &MissionBoosterWidget::_btSelected)
        .Field("_btNormal", &MissionBoosterWidget::_btNormal)
        .Field("_btPurchasable", &MissionBoosterWidget::_btPurchasable)
        .Field("_btActive", &MissionBoosterWidget::_btActive)
        .Field("_vfxParticlesBoosterWidget", &MissionBoosterWidget::_vfxParticlesBoosterWidget);
    // Both booster panels are listed with their widgets, because which one is used is decided by
    // the screen's shape at showing time, not when the view is loaded.
    m.Class<MissionMainView>("Game.MissionView.MissionMainView")
        .Base<ui::UIView>()
        .Field("_btPause", &MissionMainView::_btPause)
        .Field("_boosterRight", &MissionMainView::_boosterRight)
        .Field("_boosterPanelRight", &MissionMainView::_boosterPanelRight)
        .Field("_boosterTop", &MissionMainView::_boosterTop)
        .Field("_boosterPanelTop", &MissionMainView::_boosterPanelTop)
        .Field("_levelCompletionParticles", &MissionMainView::_levelCompletionParticles);

    m.Class<CustomersVisitCounterWidget>("Game.MissionView.CustomersVisitCounterWidget")
        .Base<engine::Behaviour>()
        .Field("_icon", &CustomersVisitCounterWidget::_icon)
        .Field("_txtCounter", &CustomersVisitCounterWidget::_txtCounter);
    m.Class<TimeLimitQuestWidget>("Game.MissionView.TimeLimitQuestWidget")
        .Base<engine::Behaviour>()
        .Field("_timerProgress", &TimeLimitQuestWidget::_timerProgress)
        .Field("_timer", &TimeLimitQuestWidget::_timer)
        .Field("_customersVisitCounter", &TimeLimitQuestWidget::_customersVisitCounter);
    // The field type is spelled out here. In C++ the address of an inherited member has the base
    // class's pointer type, which does not match when the field type has to be deduced, but
    // converts to the derived class once the type is given.
    m.Class<ProgressbarQuestWidget>("Game.MissionView.ProgressbarQuestWidget")
        .Base<engine::Behaviour>()
        .Field<Icon>("_icon", &ProgressbarQuestWidget::_icon)
        .Field("_barSoft", &ProgressbarQuestWidget::_barSoft)
        .Field("_barText", &ProgressbarQuestWidget::_barText);
    m.Class<ProgressQuestWidget>("Game.MissionView.ProgressQuestWidget")
        .Base<engine::Behaviour>()
        .Field<Icon>("_icon", &ProgressQuestWidget::_icon)
        .Field("_value", &ProgressQuestWidget::_value);
    m.Class<ConditionQuestWidget>("Game.MissionView.ConditionQuestWidget")
        .Base<engine::Behaviour>()
        .Field<Icon>("_icon", &ConditionQuestWidget::_icon);
    m.Class<DebugQuestWidget>("Game.MissionView.DebugQuestWidget")
        .Base<engine::Behaviour>()
        .Field("_text", &DebugQuestWidget::_text);
    // The quest widgets are listed as templates beside one root, one for each of four kinds; the
    // debug widget has no template field here.
    m.Class<MissionQuestsView>("Game.MissionView.MissionQuestsView")
        .Base<ui::UIView>()
        .Field("_root", &MissionQuestsView::_root)
        .Field("_timeLimitQuestTemplate", &MissionQuestsView::_timeLimitQuestTemplate)
        .Field("_progressQuestTemplate", &MissionQuestsView::_progressQuestTemplate)
        .Field("_progressbarQuestTemplate", &MissionQuestsView::_progressbarQuestTemplate)
        .Field("_conditionQuestTemplate", &MissionQuestsView::_conditionQuestTemplate);
    // Screens are registered by name alone, without a base or fields: their parts come from the
    // container.
    m.Class<MissionScreen>("Game.MissionView.MissionScreen");

    m.Class<MissionGoalDescWidget>("Game.MissionView.MissionGoalDescWidget")
        .Base<engine::Behaviour>()
        .Field("_icon", &MissionGoalDescWidget::_icon)
        .Field("_descText", &MissionGoalDescWidget::_descText);
    // The three heights and the moving time are fields of the view, so the briefing's movement can
    // be tuned per view without touching code.
    m.Class<MissionGoalsView>("Game.MissionView.MissionGoalsView")
        .Base<ui::UIView>()
        .Field("_content", &MissionGoalsView::_content)
        .Field("_startPointY", &MissionGoalsView::_startPointY)
        .Field("_showPointY", &MissionGoalsView::_showPointY)
        .Field("_endPointY", &MissionGoalsView::_endPointY)
        .Field("_movingTime", &MissionGoalsView::_movingTime)
        .Field("_missionGoals", &MissionGoalsView::_missionGoals)
        .Field("_separator", &MissionGoalsView::_separator);
    m.Class<MissionGoalsScreen>("Game.MissionView.MissionGoalsScreen");

    // The title and the close button that the mediator also uses are not among these fields; this
    // class gets them from UIPopupView.
    m.Class<MissionPauseView>("Game.MissionView.MissionPauseView")
        .Base<ui::UIPopupView>()
        .Field("_btStop", &MissionPauseView::_btStop)
        .Field("_btSound", &MissionPauseView::_btSound)
        .Field("_btMusic", &MissionPauseView::_btMusic);
    m.Class<MissionPauseScreen>("Game.MissionView.MissionPauseScreen");

    m.Class<GoalWinWidget>("Game.MissionView.GoalWinWidget")
        .Base<engine::Behaviour>()
        .Field("_withCounter", &GoalWinWidget::_withCounter)
        .Field("_onlyIcon", &GoalWinWidget::_onlyIcon)
        .Field("_imgGoal", &GoalWinWidget::_imgGoal)
        .Field("_imgGoalBig", &GoalWinWidget::_imgGoalBig)
        .Field("_txtGoalAmount", &GoalWinWidget::_txtGoalAmount);
    // Header and gradient exist once for normal and once for hard missions, so a change to one
    // look usually has to be made to its twin.
    m.Class<MissionWinView>("Game.MissionView.MissionWinView")
        .Base<ui::UIPopupView>()
        .Field("_headerNormal", &MissionWinView::_headerNormal)
        .Field("_headerHard", &MissionWinView::_headerHard)
        .Field("_imgHeader", &MissionWinView::_imgHeader)
        .Field("_gradientNormal", &MissionWinView::_gradientNormal)
        .Field("_gradientHard", &MissionWinView::_gradientHard)
        .Field("_normalMainGoalScale", &MissionWinView::_normalMainGoalScale)
        .Field("_bigMainGoalScale", &MissionWinView::_bigMainGoalScale)
        .Field("_mainGoalContent", &MissionWinView::_mainGoalContent)
        .Field("_txtMainGoalAmount", &MissionWinView::_txtMainGoalAmount)
        .Field("_btContinue", &MissionWinView::_btContinue)
        .Field("_btAds", &MissionWinView::_btAds)
        .Field("_goalWins", &MissionWinView::_goalWins)
        .Field("_goalsContent", &MissionWinView::_goalsContent)
        .Field("_particleSystem", &MissionWinView::_particleSystem)
        .Field("_particleSystemHard", &MissionWinView::_particleSystemHard);
    m.Class<MissionWinScreen>("Game.MissionView.MissionWinScreen");
    // The registered name has a dot that the C++ name lacks: MissionWinScreenArgs is known as
    // MissionWinScreen.Args. Code looking types up by text must use the registered form.
    m.Class<MissionWinScreenArgs>("Game.MissionView.MissionWinScreen.Args");

    m.Class<MissionGoalWidget>("Game.MissionView.MissionGoalWidget")
        .Base<engine::Behaviour>()
        .Field("_imgGoal", &MissionGoalWidget::_imgGoal)
        .Field("_txtGoalAmount", &MissionGoalWidget::_txtGoalAmount);
    m.Class<MissionLoseView>("Game.MissionView.MissionLoseView")
        .Base<ui::UIPopupView>()
        .Field("_btImprovements", &MissionLoseView::_btImprovements)
        .Field("_btRetry", &MissionLoseView::_btRetry)
        .Field("_particleSystem", &MissionLoseView::_particleSystem)
        .Field("_missionGoals", &MissionLoseView::_missionGoals);
    m.Class<MissionLoseScreen>("Game.MissionView.MissionLoseScreen");
}

} // namespace game
