/*
 * Connects the tutorial to the dependency containers and the type registry. One installer binds
 * progress keeping and saving, plus a debug command when a console exists; the other binds the
 * objects that build and run steps around a lock screen found in the scene. The second relies on
 * the first: its step builder and controller resolve `ITutorialProgressController`, so that
 * binding must be reachable from the container they are made in. The registration functions
 * describe components, enums, the saved record and behaviours under fixed text names.
 */
#include "game/tutorial/tutorial_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/modules/module_marks.hpp"
#include "app/native/debug_console.hpp"
#include "app/persistence/profile_type_keys.hpp"
#include "ecs/context_info.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_global_data.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/api/tutorial_initializer.hpp"
#include "game/tutorial/api/tutorial_progress.hpp"
#include "game/tutorial/engine/tutorial_after_step.hpp"
#include "game/tutorial/engine/tutorial_controller.hpp"
#include "game/tutorial/engine/tutorial_factories.hpp"
#include "game/tutorial/engine/tutorial_global_serializer.hpp"
#include "game/tutorial/engine/tutorial_progress_controller.hpp"
#include "game/tutorial/engine/tutorial_steps_builder.hpp"
#include "game/tutorial/views/tutorial_event_trigger.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

void TutorialInstaller::Bind(runtime::di::Container& container) {
    // Bound under both the class and its interface as a single, so either request reaches the same
    // object and progress is not split between two copies.
    container.Bind<TutorialProgressController, ITutorialProgressController>().AsSingle();
    container.Bind<TutorialGlobalSerializer, app::IProfileSegmentSerializer>().AsSingle();
    // With the developer console: a watcher of the running steps and actions, and "tutorial" to ask it.
    auto console = container.TryResolve<app::DebugConsole>();
    // Everything below is for debugging and is skipped without a console. A binding the game
    // itself needs must therefore go above this return.
    if (!console)
        return;
    auto watcher = std::make_shared<TutorialGraphDebug>();
    container.Bind<TutorialGraphDebug>().FromInstance(watcher);
    // `Install` gets a raw pointer, which owns nothing. The instance binding above is what holds
    // the watcher after this method returns.
    TutorialGraphDebug::Install(watcher.get());
    // The console command keeps only a weak reference, so it does not prolong the watcher's life.
    // Once the watcher is gone, the command answers with an error text instead of reaching a dead
    // object.
    std::weak_ptr<TutorialGraphDebug> weak = watcher;
    console->RegisterAction("tutorial", "the tutorial's running step and action",
                            [weak](const std::vector<std::string>&) -> std::string {
                                auto held = weak.lock();
                                if (!held)
                                    return "error: no tutorial watcher";
                                // Lines are joined with a newline before each one but the first,
                                // so two lines give one break and no trailing one. Empty text
                                // means nothing was described and gets its own answer.
                                std::string text;
                                for (const std::string& line : held->Describe())
                                    text += (text.empty() ? "" : "\n") + line;
                                return text.empty() ? "no tutorial step is running" : text;
                            });
}

void TutorialDynamicInstaller::Bind(runtime::di::Container& container) {
    // The scene is searched during binding itself, so the interface scene must be loaded before
    // this installer runs. A missing lock screen stops the installation here, not at the first
    // step.
    auto views = container.Resolve<engine::World>()->FindObjectsOfType<LockScreenView>(true);
    if (views.empty())
        throw runtime::InvalidOperationException("No lock screen among the loaded scene objects");
    // If several are found, the first in the search result is used and the rest are ignored.
    container.Bind<LockScreenView>().FromInstance(*views.front());
    container.Bind<TutorialAfterStepQueue>().AsSingle();
    // Each factory receives the container that is creating it. The trigger factory is also what
    // `AllTriggers` and `AnyTriggers` look up in order to inject their inner triggers.
    container.Bind<TutorialActionFactory>()
        .FromMethod([](runtime::di::Container& c) { return std::make_shared<TutorialActionFactory>(c); })
        .AsSingle();
    container.Bind<TutorialTriggerFactory>()
        .FromMethod([](runtime::di::Container& c) { return std::make_shared<TutorialTriggerFactory>(c); })
        .AsSingle();
    container.Bind<TutorialStepsBuilder>()
        .FromMethod([](runtime::di::Container& c) {
            // The resolved pointers are temporaries that end with this statement. The builder
            // relies on the container's single bindings to keep these objects alive, so a binding
            // changed to make a new object per request would lose that hold.
            return std::make_shared<TutorialStepsBuilder>(*c.Resolve<ITutorialProgressController>(),
                                                          *c.Resolve<TutorialActionFactory>(),
                                                          *c.Resolve<TutorialTriggerFactory>());
        })
        .AsSingle();
    container.Bind<TutorialController, ITutorialController>()
        .FromMethod([](runtime::di::Container& c) {
            // Designated initializers must follow the order in which `Services` declares its
            // fields; a new service has to be placed accordingly or this does not compile.
            return std::make_shared<TutorialController>(TutorialController::Services{
                .assets = *c.Resolve<app::IAssetProvider>(),
                .game = *c.Resolve<GameContext>(),
                .actions = *c.Resolve<TutorialActionFactory>(),
                .progress = *c.Resolve<ITutorialProgressController>(),
                .builder = *c.Resolve<TutorialStepsBuilder>(),
                .views = c.ResolveAll<ITutorialView>(),
                .screens = *c.Resolve<ui::IScreenManager>(),
                .lockScreen = *c.Resolve<LockScreenView>(),
                .frames = *c.Resolve<runtime::FrameScheduler>(),
                .afterStep = *c.Resolve<TutorialAfterStepQueue>(),
                .world = c.TryResolve<engine::World>().get(),
            });
        })
        .AsSingle();
}

// The text names are written separately from the C++ names, so renaming a class or member leaves
// them unchanged. Each component carries `GameCtx`, in line with `StepCompleted`, which reads
// `CPassedTutorialSteps` from the game context. Only that component has fields described; the
// others are declared by name alone.
void RegisterTutorialComponents(runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<CPassedTutorialSteps>(m, "Game.Tutorial.CPassedTutorialSteps")
        .Field("ForeverPassed", &CPassedTutorialSteps::ForeverPassed)
        .Field("TemporaryPassed", &CPassedTutorialSteps::TemporaryPassed)
        .Attr<GameCtx>();
    ecs::DeclareComponent<CTutorialPassed>(m, "Game.Tutorial.CTutorialPassed").Attr<GameCtx>();
    ecs::DeclareComponent<CTutorialActive>(m, "Game.Tutorial.CTutorialActive").Attr<GameCtx>();
    ecs::DeclareComponent<CAvailableShowViews>(m, "Game.Tutorial.CAvailableShowViews").Attr<GameCtx>();
    ecs::DeclareComponent<CTutorialView>(m, "Game.Tutorial.CTutorialView").Attr<GameCtx>();
}

void RegisterTutorialTypes(runtime::ModuleBuilder& m) {
    // No member for the empty set: it is written as an empty list.
    m.Enum<TutorialViewType>("Game.Tutorial.TutorialViewType")
        .Flags()
        .Value("Settings", TutorialViewType::Settings)
        .Value("MoneyPanel", TutorialViewType::MoneyPanel)
        .Value("GiftPanel", TutorialViewType::GiftPanel)
        .Value("UpgradeShop", TutorialViewType::UpgradeShop)
        .Value("ChangeLocation", TutorialViewType::ChangeLocation)
        .Value("PlayMissionButton", TutorialViewType::PlayMissionButton)
        .Value("Offers", TutorialViewType::Offers)
        .Value("MissionBriefingWindow", TutorialViewType::MissionBriefingWindow)
        .Value("MissionBoosters", TutorialViewType::MissionBoosters)
        .Value("MissionPause", TutorialViewType::MissionPause);
    // Unlike the view types above, this enum is not marked as flags: a value names one view and is
    // not meant to be combined. Some names, such as `UpgradeShop` and `PlayMissionButton`, occur
    // in both enums but belong to separate types.
    m.Enum<TutorialViewName>("Game.Tutorial.TutorialViewName")
        .Value("PlayMissionButton", TutorialViewName::PlayMissionButton)
        .Value("UpgradeShop", TutorialViewName::UpgradeShop)
        .Value("UpgradeBalloons", TutorialViewName::UpgradeBalloons)
        .Value("UpgradeShopClose", TutorialViewName::UpgradeShopClose)
        .Value("UpgradeShopUpgradeButton", TutorialViewName::UpgradeShopUpgradeButton)
        .Value("ShowText", TutorialViewName::ShowText)
        .Value("Money", TutorialViewName::Money)
        .Value("Balloon", TutorialViewName::Balloon)
        .Value("LocationMap", TutorialViewName::LocationMap)
        .Value("VisitLocation1", TutorialViewName::VisitLocation1)
        .Value("VisitLocation2", TutorialViewName::VisitLocation2)
        .Value("CollectLocation1", TutorialViewName::CollectLocation1)
        .Value("CollectLocation2", TutorialViewName::CollectLocation2)
        .Value("CloseLocationChange", TutorialViewName::CloseLocationChange)
        .Value("StartMissionBriefing", TutorialViewName::StartMissionBriefing)
        .Value("BoosterBriefingAutoWatering", TutorialViewName::BoosterBriefingAutoWatering)
        .Value("BoosterBriefingIncome", TutorialViewName::BoosterBriefingIncome)
        .Value("BoosterBriefingTimers", TutorialViewName::BoosterBriefingTimers)
        .Value("BoosterMissionOrders", TutorialViewName::BoosterMissionOrders)
        .Value("BoosterMissionPatience", TutorialViewName::BoosterMissionPatience)
        .Value("BoosterMissionSpeed", TutorialViewName::BoosterMissionSpeed)
        .Value("BoosterPanel", TutorialViewName::BoosterPanel)
        .Value("VisitLocation3", TutorialViewName::VisitLocation3)
        .Value("CollectLocation3", TutorialViewName::CollectLocation3);

    RegisterTutorialComponents(m);

    // Three fields are both read and written under these names. `TutorialStepsPassed` works in one
    // direction: a record that holds this list of integers hands it to `SetLegacyStepsPassed` on
    // reading, while the getter returns an empty optional.
    app::RegisterProfileRecord<TutorialGlobalData>(m, "Serialization.TutorialGlobalData")
        .Field("TutorialPassed", &TutorialGlobalData::TutorialPassed)
        .Field("PassedTutorialSteps", &TutorialGlobalData::PassedTutorialSteps)
        .Field("ViewAvailableShow", &TutorialGlobalData::ViewAvailableShow)
        // Read only: its getter gives nothing, so it is left out of the written record.
        .Property(
            "TutorialStepsPassed",
            [](const TutorialGlobalData&) { return std::optional<std::vector<std::int32_t>>(); },
            [](TutorialGlobalData& d, const std::optional<std::vector<std::int32_t>>& steps) {
                d.SetLegacyStepsPassed(steps);
            });

    // The engine's types come first, then the action types group by group, then the views' types.
    // A new group of actions needs its own call here to be registered along with the rest.
    RegisterTutorialEngineTypes(m);
    RegisterFlowActionTypes(m);
    RegisterBubbleActionTypes(m);
    RegisterPointingActionTypes(m);
    RegisterScreenActionTypes(m);
    RegisterStationActionTypes(m);
    RegisterMissionStateActionTypes(m);
    RegisterProgressActionTypes(m);
    RegisterTutorialViewTypes(m);

    m.Class<TutorialEventTrigger>("Game.Tutorial.TutorialEventTrigger").Base<engine::Behaviour>();
    // This is the behaviour that `TutorialDynamicInstaller` searches the scene for.
    m.Class<LockScreenView>("Game.Tutorial.LockScreenView").Base<engine::Behaviour>();
}

} // namespace game
