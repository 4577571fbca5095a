// Tutorial actions that steer the running mission's state: refill or set a group's patience, wait for
// customers, switch the counters on or off, freeze or release the countdowns or only the time limit,
// and win the mission. They change the mission context's components and let the mission's systems
// react. Each needs the mission context from the location container.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "runtime/di/lifecycle.hpp"

#include <memory>
#include <vector>

namespace ecs {
class Entity;
}

namespace game {

class MissionContext;
class IPlayMissionController;

/// Sets the patience countdown of the first group with `_groupId`: to `_timer` seconds with
/// `_isCustomTimer`, else back to its maximum. Fails with "No group with id: <id>" when the mission
/// has no such group.
class SetTimersTutorialAction final : public ITutorialAction {
public:
    SetTimersTutorialAction(app::DbEntityId groupId, bool isCustomTimer, float timer);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _groupId;
    bool _isCustomTimer;
    float _timer;
    std::shared_ptr<MissionContext> _missionContext;
};

/// Completes once `_desiredCount` customers (at least one) have started waiting to be served after the
/// action started. Fails when its mission is left first. `Dispose` ends a running wait cancelled.
class AwaitClientsTutorialAction final : public ITutorialAction, public runtime::di::IDisposable {
public:
    explicit AwaitClientsTutorialAction(int desiredCount);
    ~AwaitClientsTutorialAction() override;
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;
    void Dispose() override;

    /// Customers counted by the current (or last) run.
    int ClientCounter() const;

private:
    struct Run;

    int _desiredCount;
    std::shared_ptr<Run> _run;
    std::shared_ptr<MissionContext> _missionContext;
    std::shared_ptr<IPlayMissionController> _missions;
};

/// Opens (`Complete`) or closes (`Disabled`) every customer counter. Completes at once.
class CustomerStateAction final : public ITutorialAction {
public:
    explicit CustomerStateAction(bool enabled);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _generationEnabled;
    std::shared_ptr<MissionContext> _missionContext;
};

/// Pauses every countdown of the mission (`CTimerPaused` on every entity with a timeout), or releases
/// every paused one, the time limit included. Completes at once.
class PauseGameAction final : public ITutorialAction {
public:
    explicit PauseGameAction(bool isPaused);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _isPaused;
    std::vector<ecs::Entity*> _cache;
    std::shared_ptr<MissionContext> _missionContext;
};

/// Runs or freezes only the mission's time limit. Completes at once.
class MissionTimerActive final : public ITutorialAction {
public:
    explicit MissionTimerActive(bool isActive);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _isActive;
    std::shared_ptr<MissionContext> _missionContext;
};

/// Leaves no goal to complete or to end: the mission's end decision then ends it as won, unless a
/// losing goal was met first. Completes at once.
class WinMission final : public ITutorialAction {
public:
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    std::shared_ptr<MissionContext> _missionContext;
};

class SetTimersTutorialActionNode final : public TutorialActionNode {
public:
    bool _isCustomTimer = false;
    float _timer = 0;
    app::DbEntityId _groupId;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class AwaitClientsTutorialNode final : public TutorialActionNode {
public:
    int _clientCount = 0;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class CustomerStateActionNode final : public TutorialActionNode {
public:
    bool _enabled = false;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class PauseGameActionNode final : public TutorialActionNode {
public:
    bool _isPaused = false;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class MissionTimerActiveNode final : public TutorialActionNode {
public:
    bool _isActive = false;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class WinMissionNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

} // namespace game
