/*
 * Carries mission state to the station views. The animation and lamp systems react to changes in
 * entity groups, through monitors that process batches and handlers that see each change; the ring
 * and plan systems read the current state anew on every Execute. Rings and plans live on visual
 * entities and find their group or station by comparing the id in `VLogicRefId` with that of the
 * runtime model. TimeoutVisualSystem and StationAnimationsVisualSystem take their starting values
 * in Initialize, so it must run before their changes are followed.
 */
#include "game/mission_view/stations/station_systems.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/node_views.hpp"
#include "game/mission_view/stations/station_marks.hpp"
#include "game/mission_view/stations/station_views.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/visual_context.hpp"

#include <algorithm>

namespace game {

namespace {

// The result can be null, as a station need not have an animator; the callers test it.
StationAnimatorEcsComponent* AnimatorOf(const ecs::Entity* station) {
    return VisualContext::FirstOrDefault<VStationAnimator, StationAnimatorEcsComponent*>(station);
}

/// Shows the event on each station's animator, then takes the event off every station of the batch;
/// `sound` (when given) plays once for the batch.
template <typename TEvent>
ecs::MonitorPtr ShowAndRemove(MissionContext& mission, void (StationAnimatorEcsComponent::*show)(),
                              ISoundEffects* sounds = nullptr, std::string_view sound = {}) {
    // The component serves as a one-time message: once it is removed, adding it again triggers the
    // monitor again. Three stations that fail in one batch give three animations and one sound.
    return ecs::GroupExtension::OnAdded(
        mission.AllOf<CStation, TEvent>(),
        ecs::MonitorProcessor([show, sounds, sound](const std::vector<ecs::Entity*>& stations) {
            bool shown = false;
            for (ecs::Entity* station : stations)
                if (station->isEnabled())
                    if (auto* animator = AnimatorOf(station)) {
                        (animator->*show)();
                        // Stays false when no station of the batch has an animator, and then the
                        // sound is skipped too.
                        shown = true;
                    }
            if (shown && sounds && !sound.empty())
                sounds->Play(sound);
            // A separate pass, so that the message also leaves stations that have no animator to
            // show it.
            for (ecs::Entity* station : stations)
                if (station->isEnabled())
                    station->Remove<TEvent>();
        }));
}

// One active booster with this effect is enough; a booster without a model is passed over.
bool InstantTimersActive(MissionContext& mission) {
    for (ecs::Entity* booster : mission.AllOf<CActiveBooster>().ToArray()) {
        const BoosterModel* model = booster->Get<CActiveBooster>()->GetValue();
        if (model && model->_effect == BoosterEffect::InstantMissionTimers)
            return true;
    }
    return false;
}

// The share of time left: 3 of 12 gives 0.25. A missing timer or a maximum of zero gives 0, which
// also avoids the division by zero.
float TimerRatio(const CTimer* timer) {
    return timer && timer->Max > 0 ? timer->Current / timer->Max : 0.f;
}

} // namespace

// Station animations. --------------------------------------------------------------------------------

StationAnimationsVisualSystem::StationAnimationsVisualSystem(MissionContext& mission, VisualContext&,
                                                             ISoundEffects* sounds)
    : _mission(mission)
    , _sounds(sounds) {}

void StationAnimationsVisualSystem::Play(std::string_view sound) const {
    if (_sounds && !sound.empty())
        _sounds->Play(sound);
}

// Monitors suit reactions that need only the current state of the entities; those that need the
// removed or previous component are handlers in Initialize.
std::vector<ecs::MonitorPtr> StationAnimationsVisualSystem::Subscribe() {
    std::vector<ecs::MonitorPtr> monitors;
    monitors.push_back(ShowAndRemove<CDisplayInteractionFail>(
        _mission, &StationAnimatorEcsComponent::DisplayInteractionFault, _sounds, SoundFx::Deny));
    monitors.push_back(ShowAndRemove<CDisplayInteractionSuccess>(
        _mission, &StationAnimatorEcsComponent::DisplayInteractionSuccess));
    monitors.push_back(
        ShowAndRemove<CDisplayWarning>(_mission, &StationAnimatorEcsComponent::DisplayWarning));
    // A group whose production has started: the station's finished-product mark goes. A group that
    // fails the test is passed over, not the rest of the batch. Each station that starts to work plays
    // its own sound (once per sound in a batch).
    monitors.push_back(ecs::GroupExtension::OnAdded(
        _mission.AllOf<CGroup, CItemInProduction>(),
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& groups) {
            // Holds views of the animators' own strings, which is enough as the list lives only
            // for this batch.
            std::vector<std::string_view> played;
            for (ecs::Entity* group : groups) {
                // The batch is processed after the change was collected, so the group may have
                // been destroyed or have lost the component since.
                if (!group->isEnabled() || !group->Has<CItemInProduction>())
                    continue;
                auto* animator = AnimatorOf(group->Get<CItemInProduction>()->Station());
                if (!animator)
                    continue;
                // A group that has a timer leaves the station's effect as it is; the work sound
                // below is played in both cases.
                if (!group->Has<CTimer>())
                    animator->StopVfx();
                const std::string_view sound = animator->WorkSound;
                if (!sound.empty() && std::find(played.begin(), played.end(), sound) == played.end()) {
                    played.push_back(sound);
                    Play(sound);
                }
            }
        })));
    // A group whose product has started to spoil: the holding station is marked, and a tick warns.
    monitors.push_back(ecs::GroupExtension::OnAdded(
        _mission.AllOf<CItemExpiring>(),
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& groups) {
            // Several products that start to spoil in one batch mark each station but give a
            // single tick.
            bool marked = false;
            for (ecs::Entity* group : groups) {
                if (!group->isEnabled() || !group->Has<CItemExpiring>())
                    continue;
                if (auto* animator = AnimatorOf(group->Get<CItemExpiring>()->GetValue())) {
                    animator->PlayVfx();
                    marked = true;
                }
            }
            if (marked)
                Play(SoundFx::TimerWarning);
        })));
    // Pots being watered or cut back.
    monitors.push_back(ecs::GroupExtension::OnAdded(
        _mission.AllOf<CWateringPlants>(),
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>&) { Play(SoundFx::Water); })));
    // The entity list is ignored, so a batch gives one sound however many entities it holds.
    monitors.push_back(ecs::GroupExtension::OnAdded(
        _mission.AllOf<CScrappingPlants>(),
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>&) { Play(SoundFx::Cut); })));
    return monitors;
}

// Clearing first keeps a second Initialize from doubling the handlers. They capture `this` or play
// on views, so TearDown has to drop them before the system goes.
void StationAnimationsVisualSystem::Initialize() {
    _handlers.clear();
    _handlers.push_back(_mission.AllOf<CItemInProduction>().OnEntityRemoved.Subscribe(
        [](ecs::Group&, ecs::Entity& group, int, const ecs::ComponentPtr& removed) {
            if (group.Has<CItemInProduction>())
                return; // a commit, not an end
            // The group no longer has the component, so the station and the item can be read only
            // from the removed object passed in.
            const auto* production = dynamic_cast<const CItemInProduction*>(removed.get());
            // Only an item that can be ordered earns the finished-product mark; a production
            // without an item ends quietly.
            if (!production || !production->Item() || !production->Item()->CanOrder())
                return;
            if (auto* animator = AnimatorOf(production->Station()))
                animator->PlayVfx();
        }));
    // A product that moves to another station takes the mark off the one it left. Nothing is
    // started at the new station here.
    _handlers.push_back(_mission.AllOf<CItem, CStationRef>().OnEntityUpdated.Subscribe(
        [](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr& previous, const ecs::ComponentPtr& next) {
            const auto* before = dynamic_cast<const CStationRef*>(previous.get());
            const auto* after = dynamic_cast<const CStationRef*>(next.get());
            // This compares the component objects, not the stations: if the same object was
            // changed in place, the earlier station can no longer be read from it.
            if (!before || !after || before == after)
                return;
            if (auto* animator = AnimatorOf(before->GetValue()))
                animator->StopVfx();
        }));
    // A product spoiled: the mission counts it (the count may change in place, so the last one is kept).
    _spoiled = 0;
    // Starting from the present count keeps products that spoiled before this point from sounding
    // now.
    if (ecs::Entity* counts = _mission.AllOf<CProductionSpoiledCount>().GetSingleEntity())
        _spoiled = counts->Get<CProductionSpoiledCount>()->GetValue();
    const auto counted = [this](ecs::Group&, ecs::Entity& counts, int, const ecs::ComponentPtr&) {
        const auto* count = counts.Get<CProductionSpoiledCount>();
        if (!count)
            return;
        // Only a rise sounds: from 2 to 3 plays, a reset to 0 does not, and a following 1 plays
        // again because the lower count was stored.
        if (count->GetValue() > _spoiled)
            Play(SoundFx::Spoil);
        _spoiled = count->GetValue();
    };
    _handlers.push_back(_mission.AllOf<CProductionSpoiledCount>().OnEntityAdded.Subscribe(counted));
    // The update event passes one argument more than the added event, so a small adapter drops it
    // and both share one handler.
    _handlers.push_back(_mission.AllOf<CProductionSpoiledCount>().OnEntityUpdated.Subscribe(
        [counted](ecs::Group& g, ecs::Entity& counts, int index, const ecs::ComponentPtr& previous,
                  const ecs::ComponentPtr&) { counted(g, counts, index, previous); }));
}

void StationAnimationsVisualSystem::TearDown() {
    _handlers.clear();
}

// Production lamps. ----------------------------------------------------------------------------------

ProductionIndicatorVisualSystem::ProductionIndicatorVisualSystem(MissionContext& mission,
                                                                 VisualContext& visual)
    : _mission(mission)
    , _visual(visual) {}

// Additions and removals go to the same method, which reads from the group whether production is
// running now rather than which event came.
std::vector<ecs::MonitorPtr> ProductionIndicatorVisualSystem::Subscribe() {
    return {ecs::GroupExtension::OnAddedOrRemoved(
        _mission.AllOf<CItemInProduction>(),
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& groups) { Show(groups); }))};
}

void ProductionIndicatorVisualSystem::Show(const std::vector<ecs::Entity*>& groups) {
    // While instant timers are active no lamp is asked to change.
    if (InstantTimersActive(_mission))
        return;
    for (ecs::Entity* group : groups) {
        const auto* stations = group->isEnabled() ? group->Get<CStationGroup>() : nullptr;
        if (!stations)
            continue;
        const bool on = group->Has<CItemInProduction>();
        // Every station of the group that has a lamp gets the same state, not only the one holding
        // the product.
        for (ecs::Entity* station : stations->Stations())
            if (auto* lamp =
                    VisualContext::FirstOrDefault<VProductionIndicator, IProductionIndicatorEcsComponent*>(
                        station))
                lamp->SetIndicatorState(on);
    }
}

// Walks the visual entities instead of the groups, so it reaches lamps whose group is already
// gone. The lamp itself applies the request in its later updates.
void ProductionIndicatorVisualSystem::TearDown() {
    for (ecs::Entity* visual : _visual.AllOf<VProductionIndicator>().ToArray())
        if (auto* lamp = visual->Get<VProductionIndicator>()->GetValue())
            lamp->SetIndicatorState(false);
}

// Countdown rings. -----------------------------------------------------------------------------------

TimeoutVisualSystem::TimeoutVisualSystem(MissionContext& mission, VisualContext& visual,
                                         ISoundEffects* sounds)
    : _mission(mission)
    , _visual(visual)
    , _sounds(sounds) {}

// Ticks when the time left crosses 10 or 5 seconds. With 10.02 before and 9.98 now the first mark
// sounds; at 9.96 the earlier value is no longer above 10, so it stays silent.
void TimeoutVisualSystem::WarnOfMissionEnd() {
    ecs::Entity* limit = nullptr;
    for (ecs::Entity* entity : _mission.AllOf<CMissionTimeLimit, CTimeoutTimer>().ToArray())
        if (entity->isEnabled())
            limit = entity;
    // -1 stands for no time limit. It also fails the test on the previous value, so the first
    // reading is only stored: a mission first seen at 8 seconds ticks next at 5.
    const float left = limit ? limit->Get<CTimeoutTimer>()->Current : -1.f;
    if (_sounds && left > 0 && _missionTimeLeft > 0)
        for (const float mark : {10.f, 5.f})
            if (_missionTimeLeft > mark && left <= mark)
                _sounds->Play(SoundFx::TimerWarning);
    _missionTimeLeft = left;
}

// A linear search over the groups; null means that none has this id, and callers then leave the
// ring alone.
ecs::Entity* TimeoutVisualSystem::GroupOf(const app::DbEntityId& id) const {
    for (ecs::Entity* group : _mission.AllOf<CGroup>().ToArray())
        if (const GroupRuntimeModel* model = group->Get<CGroup>()->GetValue(); model && model->Id() == id)
            return group;
    return nullptr;
}

void TimeoutVisualSystem::Initialize() {
    _missionTimeLeft = -1.f;
    // Puts a ring at the average of its stations' timer marks: marks at x 1 and 3 give x 2. A ring
    // already placed, or one whose group is not found, is not touched.
    auto place = [&](ITimeoutEcsComponent* ring, const app::DbEntityId& id) {
        ecs::Entity* group = GroupOf(id);
        if (!ring || !group || ring->IsPositionInitialized())
            return;
        engine::Vector3 sum;
        int count = 0;
        if (const auto* stations = group->Get<CStationGroup>())
            for (ecs::Entity* station : stations->Stations())
                if (auto* mark =
                        VisualContext::FirstOrDefault<VTimerPosition, TimerPositionEcsComponent*>(station))
                    if (auto* node = mark->TimerPosition.Get()) {
                        sum = sum + node->Position();
                        ++count;
                    }
        // Without a mark there is nothing to average, and dividing by zero must be avoided; the
        // ring is flagged as placed and keeps its position.
        if (count == 0)
            ring->SetIsPositionInitialized(true);
        else
            ring->InitPosition(sum / static_cast<float>(count));
    };
    for (ecs::Entity* v : _visual.AllOf<VTimeout, VLogicRefId>().ToArray())
        place(v->Get<VTimeout>()->GetValue(), v->Get<VLogicRefId>()->GetValue());
    for (ecs::Entity* v : _visual.AllOf<VTimer, VLogicRefId>().ToArray())
        place(v->Get<VTimer>()->GetValue(), v->Get<VLogicRefId>()->GetValue());
}

void TimeoutVisualSystem::Execute() {
    WarnOfMissionEnd();
    for (ecs::Entity* v : _visual.AllOf<VTimeout, VLogicRefId>().ToArray()) {
        ecs::Entity* group = GroupOf(v->Get<VLogicRefId>()->GetValue());
        ITimeoutEcsComponent* ring = v->Get<VTimeout>()->GetValue();
        if (!group || !ring)
            continue;
        // While the group works, its patience ring stands aside for the production ring.
        ring->SetTimeoutState(group->Has<CTimer>() ? 0.f : TimerRatio(group->Get<CTimeoutTimer>()));
    }
    // A group without a running timer gives 0, so the production ring empties as soon as the timer
    // is gone.
    for (ecs::Entity* v : _visual.AllOf<VTimer, VLogicRefId>().ToArray()) {
        ecs::Entity* group = GroupOf(v->Get<VLogicRefId>()->GetValue());
        ITimeoutEcsComponent* ring = v->Get<VTimer>()->GetValue();
        if (group && ring)
            ring->SetTimeoutState(TimerRatio(group->Get<CTimer>()));
    }
    for (ecs::Entity* v : _visual.AllOf<VTimerWithExpire, VLogicRefId>().ToArray()) {
        ecs::Entity* group = GroupOf(v->Get<VLogicRefId>()->GetValue());
        ITimerWithExpireEcsComponent* ring = v->Get<VTimerWithExpire>()->GetValue();
        // The expiring flag travels with the ratio, letting the view choose between its normal and
        // expiring look.
        if (group && ring)
            ring->SetTimeoutState(TimerRatio(group->Get<CTimer>()), group->Has<CItemExpiring>());
    }
}

// Queued-interaction checks. -------------------------------------------------------------------------

PlayerPlanVisualSystem::PlayerPlanVisualSystem(MissionContext& mission, VisualContext& visual,
                                               ISoundEffects* sounds)
    : _mission(mission)
    , _visual(visual)
    , _sounds(sounds) {}

void PlayerPlanVisualSystem::Execute() {
    // Rebuilt on each call with one entry per queued interaction, so a station queued twice
    // appears twice. Only the first player's buffer is read.
    _planned.clear();
    auto players = _mission.AllOf<CPlayer, CCommandBuffer>().ToArray();
    if (!players.empty())
        if (const auto& buffer = players[0]->Get<CCommandBuffer>()->GetValue())
            for (const auto& command : buffer->Commands())
                if (const auto* interaction = dynamic_cast<const InteractionCommand*>(command.get()))
                    if (const ecs::Entity* station = interaction->Station(); station && station->isEnabled())
                        if (const auto* model = station->Get<CStation>())
                            _planned.push_back(model->GetValue());
    // A tap answers at once: a soft tap for each newly queued interaction (one per frame).
    if (_sounds && _planned.size() > _plannedBefore)
        _sounds->Play(SoundFx::Tap);
    // Stored when the queue shrinks as well: after going from 3 to 1, the next queued interaction
    // makes 2 and taps again.
    _plannedBefore = _planned.size();

    // Fetched once for all plans, since the list does not depend on the plan.
    auto items = _mission.AllOf<CItem, CStationRef>().ToArray();
    for (ecs::Entity* v : _visual.AllOf<VPlayerPlan, VLogicERef>().ToArray()) {
        PlayerPlanEcsComponent* plan = v->Get<VPlayerPlan>()->GetValue();
        // The group selects by `VLogicERef` but matching uses `VLogicRefId`, so an entity with
        // only the former is skipped.
        const auto* id = v->Get<VLogicRefId>();
        if (!plan || !id)
            continue;
        bool haveProducedItems = false;
        for (ecs::Entity* item : items) {
            const ecs::Entity* holder = item->Get<CStationRef>()->GetValue();
            const auto* station = holder ? holder->Get<CStation>() : nullptr;
            // Ids are compared, as the visual entity knows its station only by id. One product is
            // enough, hence the break.
            if (station && station->GetValue() && station->GetValue()->Id() == id->GetValue()) {
                haveProducedItems = true;
                break;
            }
        }
        int n = 0;
        for (const StationRuntimeModel* model : _planned)
            if (model && model->Id() == id->GetValue())
                ++n;
        // A count of 0 is passed on too; that is what clears the checks once the queue is done. A
        // queue of A, B, A gives A 2 and B 1.
        plan->SetNumber(n, haveProducedItems);
    }
}

} // namespace game
