// What makes a step start. Each trigger is made by its node when the steps are built, takes its services
// from the location container (`Inject`) and is reused by every run of its step. A wait ends cancelled
// when its token is cancelled; nothing of it stays subscribed afterwards.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/tutorial/api/tutorial_step_contracts.hpp"
#include "runtime/di/weak_ref.hpp"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace ecs {
class Group;
}
namespace runtime {
class FrameScheduler;
}
namespace ui {
class IScreenManager;
class IUIScreenBase;
} // namespace ui

namespace game {

class GameContext;
class MissionContext;
class ILocationsService;
class IPlayLocationController;
class IPlayMissionController;
class TutorialTriggerFactory;

/// Completes at once.
class RunOnStart final : public ITutorialTrigger {
public:
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
};

/// Waits until the step id is passed (for good or until the next start of the tutorial). Re-checks on
/// every commit of the passed-steps component.
class StepCompleted final : public ITutorialTrigger {
public:
    explicit StepCompleted(std::string id);
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    void Inject(runtime::di::Container& container) override;
    bool CheckCondition() const;
    const std::string& Id() const { return _id; }

private:
    std::string _id;
    GameContext* _game = nullptr;
};

/// Waits until some waiting customer of the mission still misses the item, and every condition holds.
/// Re-checks on every update of the customers' orders.
class WaitForClient final : public ITutorialTrigger, public IConditionalTrigger {
public:
    WaitForClient(app::DbEntityId requiredItem, std::vector<std::shared_ptr<ITutorialCondition>> conditions);
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    void Inject(runtime::di::Container& container) override;
    void ResolveConditions(runtime::di::Container& container) override;
    bool CheckCondition() const;

private:
    app::DbEntityId _requiredItem;
    std::vector<std::shared_ptr<ITutorialCondition>> _conditions;
    MissionContext* _mission = nullptr;
};

/// Where a location or mission trigger fires: any location when `location` is empty, any mission when
/// `missionNumber` is empty (a 1-based number, compared with the 0-based index plus one).
struct TutorialPlace {
    std::optional<app::DbEntityId> location;
    std::optional<int> missionNumber;
};

/// Checks once per frame (first in the call itself) until the location is started, on the right place.
class LocationStarted final : public ITutorialTrigger {
public:
    explicit LocationStarted(TutorialPlace place);
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    void Inject(runtime::di::Container& container) override;
    bool Check() const;

private:
    TutorialPlace _place;
    runtime::di::WeakRef<IPlayLocationController> _location;
    ILocationsService* _locations = nullptr;
    GameContext* _game = nullptr;
    runtime::FrameScheduler* _frames = nullptr;
};

/// Checks once per frame (first in the call itself) until the mission is started, on the right place;
/// with a mission number, only while a mission is recorded as running.
class MissionStarted final : public ITutorialTrigger {
public:
    explicit MissionStarted(TutorialPlace place);
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    void Inject(runtime::di::Container& container) override;
    bool Check() const;

private:
    TutorialPlace _place;
    runtime::di::WeakRef<IPlayMissionController> _mission;
    ILocationsService* _locations = nullptr;
    GameContext* _game = nullptr;
    runtime::FrameScheduler* _frames = nullptr;
};

/// Fires when a screen of exactly that class is pushed onto the screen stack after the wait began,
/// while the location is started on the right place.
class ScreenDisplayedTrigger final : public ITutorialTrigger {
public:
    /// `screenType` is the registered class's simple name; one that names no registered class is an
    /// `InvalidOperationException` "Failed to find serialized type: <name>".
    ScreenDisplayedTrigger(const std::string& screenType, TutorialPlace place);
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    void Inject(runtime::di::Container& container) override;
    bool Matches(const ui::IUIScreenBase& screen) const;

private:
    std::type_index _screenType;
    TutorialPlace _place;
    ui::IScreenManager* _screens = nullptr;
    runtime::di::WeakRef<IPlayLocationController> _location;
    ILocationsService* _locations = nullptr;
    GameContext* _game = nullptr;
};

/// Every inner trigger, one after another (`isSequenced`) or all at once. Inner triggers are injected
/// anew at each wait. No triggers: completes at once.
class AllTriggers final : public ITutorialTrigger {
public:
    AllTriggers(bool isSequenced, std::vector<std::shared_ptr<ITutorialTrigger>> triggers);
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    void Inject(runtime::di::Container& container) override;
    const std::vector<std::shared_ptr<ITutorialTrigger>>& Triggers() const { return _triggers; }

private:
    bool _isSequenced;
    std::vector<std::shared_ptr<ITutorialTrigger>> _triggers;
    TutorialTriggerFactory* _factory = nullptr;
};

/// The first inner trigger to end; the others are then cancelled. When the first to end failed, its
/// failure is passed on. No triggers: completes at once.
class AnyTriggers final : public ITutorialTrigger {
public:
    explicit AnyTriggers(std::vector<std::shared_ptr<ITutorialTrigger>> triggers);
    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    void Inject(runtime::di::Container& container) override;

private:
    std::vector<std::shared_ptr<ITutorialTrigger>> _triggers;
    TutorialTriggerFactory* _factory = nullptr;
};

/// The active location has that id.
class LocationCondition final : public ITutorialCondition {
public:
    explicit LocationCondition(app::DbEntityId locationId);
    bool CheckCondition() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _locationId;
    ILocationsService* _locations = nullptr;
};

/// The current mission's 1-based number is that number.
class MissionCondition final : public ITutorialCondition {
public:
    explicit MissionCondition(int missionNumber);
    bool CheckCondition() override;
    void Inject(runtime::di::Container& container) override;

private:
    int _missionNumber;
    GameContext* _game = nullptr;
};

} // namespace game
