// Ends shown hints. Whatever the hint switch says, the hand is hidden at once when the mission
// finishes (the moment `CMissionFinished` appears) and at tear-down. With hints on, the execute step
// also ends a hint when its reason is gone:
// - the lifetime countdown is gone (run out or reset): the hand fades out and no entity keeps
//   `CActiveClue`;
// - a station is tapped while the production hint is shown;
// - the last waiting payment is collected while the payment hint is shown;
// - the production hint's target is disabled: a counter whose customer left or was served, or a
//   production whose output no open order needs any more, neither itself nor further down its chain.
// Ending a hint removes its `CActiveClue` and the lifetime countdown; the hand follows in the next
// execute step.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <vector>

namespace ecs {
class Entity;
class Group;
} // namespace ecs

namespace game {

class IContextClueController;
class IMissionData;
class IPlayLocationController;
class MissionContext;

class ClueDisposalSystem final : public ecs::ReactiveSystem,
                                 public ecs::IInitializeSystem,
                                 public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, IContextClueController&, IMissionData&,
                                       IPlayLocationController&>;
    ClueDisposalSystem(MissionContext& mission, IContextClueController& hand, IMissionData& missionData,
                       IPlayLocationController& location);

    /// Watches for the mission's end (again, after a tear-down).
    void Initialize() override;
    /// The four watches while hints are on; none otherwise.
    std::vector<ecs::MonitorPtr> Subscribe() override;
    /// Hides the hand and stops watching for the mission's end.
    void TearDown() override;

private:
    void WatchFinish();
    void OnLifetimeGone();
    void OnTap();
    void OnPaymentCollected();
    void OnActionsDisabled(const std::vector<ecs::Entity*>& disabled);
    bool StillNeeded(const ecs::Entity& production) const;
    void Reset(ecs::Entity& carrier);

    MissionContext& _mission;
    IContextClueController& _hand;
    IPlayLocationController& _location;
    ecs::Group& _finished;
    ecs::Group& _lifetime;
    ecs::Group& _taps;
    ecs::Group& _payments;
    ecs::Group& _enabled;
    ecs::Group& _openOrders;
    ecs::Group& _activeClues;
    runtime::Connection _finishWatch;
};

} // namespace game
