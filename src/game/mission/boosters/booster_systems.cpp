/*
 * Turns chosen and active boosters into effects on a running mission. `BoosterEffectApplySystem`
 * reads the enabled `CActiveBooster` entities and sets or removes components and flags on the
 * mission; the watering and instant-timer systems react to two of those flags. These three do
 * their work once in `Initialize` and again from group monitors, so a flag may come before or
 * after the entities it concerns. The other two systems use the boosters picked before the mission
 * and destroy those marked for automatic deletion.
 */
#include "game/mission/boosters/booster_systems.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/boosters/mission_booster_controller.hpp"
#include "game/mission/customers/enum_text.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/log.hpp"

#include <exception>
#include <limits>

namespace game {

namespace {

// The list is taken by value so that it lives in the coroutine while a use is suspended; the rows
// and the controller are only pointed to and must outlive the task. Each use is awaited before the
// next starts, and null entries are skipped.
runtime::Task<> UseInOrder(std::vector<const BoosterModel*> boosters, IMissionBoosterController* controller) {
    try {
        for (const BoosterModel* booster : boosters)
            if (booster)
                co_await controller->UseBoosterAsync(GameResourceId(booster->_id.ToString()));
    } catch (const std::exception&) {
        // The try surrounds the whole loop, so the first failure also drops the boosters after it;
        // the mission itself goes on.
        runtime::Log::Failure("Using the boosters chosen before the mission failed: ");
    }
}

// Copies the members so that a loop may add components, commit changes or otherwise alter the
// group while it runs. An entity can be disabled after the copy was made, which is why callers
// test `isEnabled` first.
std::vector<ecs::Entity*> Members(ecs::Group& group) {
    auto snapshot = group.ToArray();
    return std::vector<ecs::Entity*>(snapshot.begin(), snapshot.end());
}

} // namespace

void BoosterUseBeforeMissionSystem::Initialize() {
    // The task is kept in `_uses` and not awaited here, so `Initialize` may return before the
    // boosters are used.
    _uses = UseInOrder(_missionData.Unique<MissionConfigModel>().UseBoosters, &_boosters);
}

BoosterEffectApplySystem::BoosterEffectApplySystem(MissionContext& mission)
    : _mission(mission)
    , _active(mission.AllOf<CActiveBooster>())
    , _patience(mission.AllOf<CCustomer, CTimeoutTimer>())
    , _orders(mission.AllOf<CInputItems, CCustomerAction>()) {}

void BoosterEffectApplySystem::Initialize() {
    Apply();
}

std::vector<ecs::MonitorPtr> BoosterEffectApplySystem::Subscribe() {
    return {ecs::GroupExtension::OnAddedOrRemoved(_active, ecs::EventMonitorProcessor([this] { Apply(); }))};
}

// Recomputes everything from the boosters active now, on each addition or removal. Timer resets
// and order closing act anew on each call while their row is active; the other effects are states
// that end when their row is gone.
void BoosterEffectApplySystem::Apply() {
    std::vector<const BoosterModel*> rows;
    for (ecs::Entity* booster : Members(_active))
        if (booster->isEnabled())
            if (const BoosterModel* row = booster->Get<CActiveBooster>(nullptr))
                rows.push_back(row);
    // The first row with the effect wins and values are not combined: two speed rows of 1.5 and 2,
    // in that order, give 1.5.
    auto first = [&](BoosterEffect effect) -> const BoosterModel* {
        for (const BoosterModel* row : rows)
            if (row->_effect == effect)
                return row;
        return nullptr;
    };
    auto logEffect = [](BoosterEffect effect) { runtime::Log::Info("Booster effect: " + EnumText(effect)); };

    if (first(BoosterEffect::ResetCustomerTimers)) {
        logEffect(BoosterEffect::ResetCustomerTimers);
        for (ecs::Entity* counter : Members(_patience)) {
            if (CTimeoutTimer* patience = counter->isEnabled() ? counter->Get<CTimeoutTimer>() : nullptr) {
                // Refills the patience in full: 3 left of 20 becomes 20 again.
                patience->Current = patience->Max;
                counter->CommitChanges<CTimeoutTimer>();
            }
        }
    }
    if (first(BoosterEffect::CloseAllOrders)) {
        logEffect(BoosterEffect::CloseAllOrders);
        // Orders are only marked with `CResolveAction` here; resolving them is left to whatever
        // handles that component.
        for (ecs::Entity* order : Members(_orders))
            if (order->isEnabled())
                order->Add<CResolveAction>();
    }
    if (const BoosterModel* row = first(BoosterEffect::MovementSpeedUp)) {
        logEffect(BoosterEffect::MovementSpeedUp);
        // The component carries the row's value; the branch below removes it once no such booster
        // is active, which ends the effect.
        _mission.Set<CMovementSpeedUp>(static_cast<float>(row->_effectValue));
    } else if (_mission.Has<CMovementSpeedUp>()) {
        _mission.Remove<CMovementSpeedUp>();
    }
    if (const BoosterModel* row = first(BoosterEffect::MissionIncomeBoost)) {
        logEffect(BoosterEffect::MissionIncomeBoost);
        _mission.Set<CMissionIncomeBoost>(static_cast<float>(row->_effectValue));
    } else if (_mission.Has<CMissionIncomeBoost>()) {
        _mission.Remove<CMissionIncomeBoost>();
    }
    // These flags are what the `_flag` groups of the two systems below watch, so a change here
    // sets off their work.
    _mission.SetFlag<CAutoWatering>(first(BoosterEffect::AutoWatering) != nullptr);
    _mission.SetFlag<CInstantMissionTimers>(first(BoosterEffect::InstantMissionTimers) != nullptr);
}

BoosterAutoDeleteSystem::BoosterAutoDeleteSystem(MissionContext& mission)
    : _boosters(mission.AllOf<CBoosterAutoDelete>())
    , _walk("BoosterAutoDeleteSystem", 4) {}

void BoosterAutoDeleteSystem::Cleanup() {
    _walk.Each(_boosters, [](ecs::Entity& booster) {
        // It is the presence of the timer that counts, not its value: a booster whose
        // `CTimeoutTimer` stands at 0 stays until the component is removed.
        if (!booster.Has<CTimeoutTimer>())
            booster.Destroy();
    });
}

AutoWateringBoosterSystem::AutoWateringBoosterSystem(MissionContext& mission, VisualContext& visual,
                                                     IStationGroupController& groups)
    : _mission(mission)
    , _groups(groups)
    , _stations(mission.AllOf<CStation>())
    , _watering(mission.AllOf<CWateringAction>())
    , _flag(mission.AllOf<CAutoWatering>())
    , _views(visual.AllOf<VStation, VLogicERef>()) {}

void AutoWateringBoosterSystem::Initialize() {
    Water();
}

// A station and its view can appear at different times, so either arrival repeats the pass. Losing
// the flag also calls `Water`, which then returns at once and leaves earlier changes in place.
std::vector<ecs::MonitorPtr> AutoWateringBoosterSystem::Subscribe() {
    auto water = ecs::EventMonitorProcessor([this] { Water(); });
    return {ecs::GroupExtension::OnAdded(_stations, water),
            ecs::GroupExtension::OnAddedOrRemoved(_flag, water),
            ecs::GroupExtension::OnAddedOrRemoved(_views, water)};
}

void AutoWateringBoosterSystem::Water() {
    if (!_mission.Has<CAutoWatering>())
        return;
    const auto views = Members(_views);
    for (ecs::Entity* action : Members(_watering)) {
        const CActionStationRef* ref = action->isEnabled() ? action->Get<CActionStationRef>() : nullptr;
        ecs::Entity* station = ref ? ref->GetValue() : nullptr;
        if (!station)
            continue;
        for (ecs::Entity* view : views) {
            // The enabled test must come first: the dereferences rely on the two components that
            // `_views` requires.
            if (!view->isEnabled() || view->Get<VLogicERef>()->GetValue() != station)
                continue;
            if (IStationEcsComponent* picture = view->Get<VStation>()->GetValue())
                picture->SetHideView(true);
        }
        ecs::Entity* pot = _groups.GetGroup(*station);
        if (CTimeoutTimer* life = pot ? pot->Get<CTimeoutTimer>() : nullptr) {
            // The largest float serves as an endless life: subtracting a frame's time from it is
            // lost in rounding, so such a countdown never nears 0. `Max` keeps its value.
            life->Current = std::numeric_limits<float>::max();
            pot->CommitChanges<CTimeoutTimer>();
        }
    }
}

InstantTimersBoosterSystem::InstantTimersBoosterSystem(MissionContext& mission)
    : _mission(mission)
    , _working(mission.AnyOf<CWateringPlants, CScrappingPlants, CItemInProduction>())
    , _flag(mission.AllOf<CInstantMissionTimers>()) {}

void InstantTimersBoosterSystem::Initialize() {
    FinishAll();
}

// New work is finished alone, from the entities that just entered; a change of the flag goes
// through the whole group.
std::vector<ecs::MonitorPtr> InstantTimersBoosterSystem::Subscribe() {
    return {
        ecs::GroupExtension::OnAdded(
            _working,
            ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& entered) { Finish(entered); })),
        ecs::GroupExtension::OnAddedOrRemoved(_flag, ecs::EventMonitorProcessor([this] { FinishAll(); }))};
}

void InstantTimersBoosterSystem::FinishAll() {
    Finish(Members(_working));
}

void InstantTimersBoosterSystem::Finish(const std::vector<ecs::Entity*>& working) {
    if (!_mission.Has<CInstantMissionTimers>())
        return;
    for (ecs::Entity* entity : working) {
        // An expiring item is left out, since zeroing its timer would use up its remaining time at
        // once.
        if (!entity->isEnabled() || entity->Has<CItemExpiring>())
            continue;
        if (CTimer* work = entity->Get<CTimer>()) {
            // Work with 12 left drops to 0, but its components stay; completing it is not done
            // here.
            work->Current = 0;
            entity->CommitChanges<CTimer>();
        }
    }
}

} // namespace game
