// The tutorial's actions that point at something and make the player tap exactly that:
//
// - `ShowUIArrow` shows the arrow at a named interface target (nothing without one); `HideUIArrow`
//   fades it out; `ShowStationArrowAction` starts the arrow at a station of the mission scene.
// - `ClickOnButton` locks the screen to one interface button, optionally with a spotlight and an
//   arrow, and completes after the tap and a quarter second of real time. With `_executeAfterStep` the
//   tap does not reach the button at once: the button is clicked once no step holds the tutorial.
// - `StationClickAction` does the same for a station of the mission scene, then walks the player there
//   and completes once the walk is over.
//
// Both tap actions hold their locker exactly while they run and never fail their step: a failure
// after the lock (a destroyed target, the mission ending while the tap or the walk is awaited) hides
// the shading at once and completes.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/scene/object.hpp"
#include "game/tutorial/api/shading_data.hpp"
#include "game/tutorial/api/tutorial_arrow_view.hpp"
#include "game/tutorial/api/tutorial_step_contracts.hpp"
#include "game/tutorial/api/tutorial_view.hpp"
#include "runtime/di/weak_ref.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <memory>
#include <optional>

namespace engine {
class Button;
class World;
} // namespace engine
namespace runtime {
class FrameScheduler;
}

namespace game {

class ICommandDispatcher;
class IPlayMissionController;
class ITutorialButtonEcsComponent;
class ITutorialController;
class LockScreenView;
class MissionContext;
class VisualContext;

namespace Tutorial {

/// The first visual entity with a tutorial button whose logic id is the station's.
ITutorialButtonEcsComponent* FindStationButton(VisualContext& visual, const app::DbEntityId& stationId);

class ShowUIArrow final : public ITutorialAction {
public:
    ShowUIArrow(TutorialViewName viewName, TutorialArrowDirection direction)
        : _viewName(viewName)
        , _direction(direction) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    static runtime::Task<> RunAsync(std::shared_ptr<ITutorialController> controller,
                                    engine::Ref<TutorialArrowView> arrow, TutorialViewName name,
                                    TutorialArrowDirection direction);

    TutorialViewName _viewName;
    TutorialArrowDirection _direction;
    std::shared_ptr<ITutorialController> _tutorialController;
    engine::Ref<TutorialArrowView> _tutorialArrowView;
};

class HideUIArrow final : public ITutorialAction {
public:
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    engine::Ref<TutorialArrowView> _tutorialArrowView;
};

class ShowStationArrowAction final : public ITutorialAction {
public:
    ShowStationArrowAction(app::DbEntityId stationId, TutorialArrowDirection direction, bool isChildObject,
                           TutorialViewName viewName)
        : _stationId(std::move(stationId))
        , _arrowDirection(direction)
        , _isChildObject(isChildObject)
        , _tutorialViewName(viewName) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    static runtime::Task<> RunAsync(ShowStationArrowAction* self);

    app::DbEntityId _stationId;
    TutorialArrowDirection _arrowDirection;
    bool _isChildObject;
    TutorialViewName _tutorialViewName;
    engine::Ref<LockScreenView> _lockScreenView;
    std::shared_ptr<VisualContext> _visualContext;
    engine::Ref<TutorialArrowView> _arrowView;
    std::shared_ptr<engine::World> _world;
};

class ClickOnButton final : public ITutorialAction, public std::enable_shared_from_this<ClickOnButton> {
public:
    static constexpr const char* LockerId = "ClickOnButton";
    static constexpr double SettleSeconds = 0.25;

    ClickOnButton(TutorialViewName button, std::optional<TutorialArrowDirection> arrowDir, bool showShading,
                  bool overrideRect, bool executeAfterStep, bool misclickShading, float x, float y,
                  float sizeMult, bool noClick, std::optional<app::DbEntityId> id);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    static runtime::Task<> RunAsync(std::shared_ptr<ClickOnButton> self);
    static runtime::Task<> BodyAsync(std::shared_ptr<ClickOnButton> self);
    static runtime::Task<> ClickAfterStepAsync(std::shared_ptr<ITutorialController> controller,
                                               engine::Ref<engine::Button> button);
    void ShowSpotlight(engine::Button& button);

    TutorialViewName _button;
    std::optional<TutorialArrowDirection> _arrowDir;
    bool _showShading;
    bool _overrideRect;
    bool _executeAfterStep;
    bool _misclickShading;
    float _x;
    float _y;
    float _sizeMult;
    bool _noClick;
    std::optional<app::DbEntityId> _id;

    std::shared_ptr<ITutorialController> _tutorialController;
    engine::Ref<LockScreenView> _lockScreenView;
    engine::Ref<TutorialArrowView> _tutorialArrowView;
    std::shared_ptr<runtime::FrameScheduler> _frames;
    /// The after-step clicks; they end with the action.
    runtime::TaskScope _afterStep;
};

class StationClickAction final : public ITutorialAction,
                                 public std::enable_shared_from_this<StationClickAction> {
public:
    static constexpr const char* LockerId = "ClickOnBuilding";

    StationClickAction(app::DbEntityId stationId, bool showArrow, bool unpauseGame, bool showShading,
                       bool misclickShading, ShadingData shadingData, bool noClick);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

    /// Shows a spotlight without waiting: the shading data's circle when it overrides, else the collider.
    void DisplayShading(ITutorialButtonEcsComponent& button);

private:
    static runtime::Task<> RunAsync(std::shared_ptr<StationClickAction> self);
    static runtime::Task<> BodyAsync(std::shared_ptr<StationClickAction> self,
                                     ITutorialButtonEcsComponent* target, engine::Ref<engine::Object> alive,
                                     runtime::CancellationToken missionEnd);
    static runtime::Task<> WalkAsync(std::shared_ptr<StationClickAction> self,
                                     runtime::CancellationToken missionEnd);

    app::DbEntityId _stationId;
    bool _showArrow;
    bool _unpauseGame;
    bool _showShading;
    bool _misclickShading;
    ShadingData _shadingData;
    bool _noClick;

    engine::Ref<LockScreenView> _lockScreenView;
    std::shared_ptr<VisualContext> _visualContext;
    std::shared_ptr<MissionContext> _missionContext;
    std::shared_ptr<ICommandDispatcher> _commandDispatcher;
    engine::Ref<TutorialArrowView> _arrowView;
    std::shared_ptr<runtime::FrameScheduler> _frames;
    /// The running mission's controller, while there is one.
    std::shared_ptr<runtime::di::WeakRef<IPlayMissionController>> _missionController;
};

} // namespace Tutorial
} // namespace game
