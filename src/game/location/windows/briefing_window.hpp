// The briefing before a mission: the mission's number and goals, the before-mission boosters to pick,
// and the way into the mission. Continue checks for a life (offering the buy-hearts window when there
// is none) and enters the mission with the picked boosters, at most once per showing. Nothing is paid
// here: the picked ids travel with the enter-mission state.
#pragma once

#include "game/location/api/location_windows.hpp"
#include "game/location/windows/registered_popup_screen.hpp"
#include "game/tutorial/api/tutorial_view.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class LocalizedLabel;
class Localization;
class UiImage;
struct Sprite;
} // namespace engine

namespace ui {
class UIButton;
}

namespace game {

class BriefingBoosterWidget;
class GameStateMachine;
class GoalRowWidget;
class IEcsContexts;
class IFinanceProcessor;
class IGameData;
class ILocationAnimationController;
class ILocationsService;
struct BoosterModel;
struct EnterMissionArgs;
struct LogicConfig;

/// Where Continue leads: the enter-mission state with the picked boosters.
class IMissionEntry {
public:
    virtual ~IMissionEntry() = default;
    /// Starts entering the mission without waiting for it.
    virtual void EnterMission(EnterMissionArgs args) = 0;
};

/// The game's entry: the state machine's change to the enter-mission state, asked for only while the
/// location is being played.
class GameStateMissionEntry final : public IMissionEntry {
public:
    using Inject = runtime::di::Inject<GameStateMachine&>;
    explicit GameStateMissionEntry(GameStateMachine& machine)
        : _machine(machine) {}
    void EnterMission(EnterMissionArgs args) override;

private:
    GameStateMachine& _machine;
};

class BeforeMissionBriefingView final : public ui::UIPopupView {
public:
    std::vector<engine::Ref<GoalRowWidget>> _missionGoals;
    std::vector<engine::Ref<BriefingBoosterWidget>> _missionBooster;
    engine::Ref<ui::UIButton> _btBoostersInfo;
    engine::Ref<ui::UIButton> _btCommonContinue;
    engine::Ref<ui::UIButton> _btDifficultContinue;
    engine::Ref<engine::UiImage> _imgHeader;
    std::shared_ptr<const engine::Sprite> _commonHeaderBg;
    std::shared_ptr<const engine::Sprite> _difficultHeaderBg;
    engine::Ref<engine::SceneObject> _imgDifficultLevel;
    engine::Ref<engine::LocalizedLabel> _txtTitle;

    /// Each may clear itself while it runs.
    std::function<void()> ContinueClick;
    std::function<void()> BoosterInfoClick;

    void SetDifficultMission(bool difficult);
    void SetTitle(const std::string& term, int number);

protected:
    void Awake() override;

private:
    std::vector<runtime::Connection> _clicks;
};

class BeforeMissionBriefingMediator final
    : public ui::IUPopupMediator,
      public ITutorialView,
      public std::enable_shared_from_this<BeforeMissionBriefingMediator> {
public:
    static constexpr const char* BriefingTitleTerm = "Window/BriefingBeforeMission/Title";
    static constexpr const char* BoosterHintTerm = "Window/BriefingBeforeMission/Boosters/Hint";

    struct Services {
        BeforeMissionBriefingView& View;
        IMissionEntry& Entry;
        IGameData& Data;
        IEcsContexts& Contexts;
        app::IAssetProvider& Assets;
        ui::IScreenManager& Screens;
        ILocationsService& Locations;
        IFinanceProcessor& Finance;
        const LogicConfig* Logic;                          ///< may be null: no location disables a booster
        const engine::Localization* Texts;                 ///< may be null: terms as they are
        ILocationAnimationController* Animation = nullptr; ///< the pet's animation, stopped on entering
    };
    explicit BeforeMissionBriefingMediator(Services services);

    runtime::Task<> ShowAsync(std::function<void()> onClose) override;
    runtime::Task<> HideAsync() override;

    bool HasTutorialView(TutorialViewName viewName) const override;
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id) override;

    /// The boosters of this showing and whether each is picked, in table order.
    const std::vector<const BoosterModel*>& Boosters() const { return _boosters; }
    const std::vector<bool>& Selected() const { return _selected; }
    void RefreshBoosters();

private:
    static runtime::Task<> ContinueAsync(std::weak_ptr<BeforeMissionBriefingMediator> self,
                                         std::uint64_t showing);
    void SetupBooster(std::size_t index);
    bool IsEnabled(const BoosterModel& booster);
    bool LifeAvailable();
    void ShowGoals();

    Services _s;
    std::vector<const BoosterModel*> _boosters;
    std::vector<bool> _selected;
    runtime::Connection _resources;
    std::uint64_t _showing = 0; ///< one number per showing; 0 while hidden
    bool _continuing = false;   ///< a Continue of this showing is running or has entered the mission
    runtime::TaskScope _tasks;  ///< last: a Continue waiting for the hearts window ends with the mediator
};

class BeforeMissionBriefingScreen final : public RegisteredPopupScreen<BeforeMissionBriefingMediator>,
                                          public IBeforeMissionBriefingScreen {
public:
    using RegisteredPopupScreen::RegisteredPopupScreen;
};

} // namespace game
