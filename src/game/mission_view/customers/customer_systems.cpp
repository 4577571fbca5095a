/*
 * Carries the state of the mission's counters over to their customer views. On each Execute the
 * order system takes a snapshot of counters and actions, updates the view at each enabled
 * counter's first station, removes the one-shot display components it has shown and gathers the
 * sounds to play at the end. Booster effects come in between through a subscription made in
 * Initialize and replaced in TearDown. The second system passes the quest widgets' transforms to
 * the customer views as particle targets.
 */
#include "game/mission_view/customers/customer_systems.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/customers/customer_view.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/log.hpp"

namespace game {

namespace {

CustomerEcsComponent* CustomerViewOf(const ecs::Entity* station) {
    return VisualContext::FirstOrDefault<VCustomer, CustomerEcsComponent*>(station);
}

// Returns a copy, so callers may remove components from the counters while looping. An entity in
// it can be disabled by then, hence the isEnabled checks in the loops.
ecs::EntityArray Counters(MissionContext& mission) {
    return mission.AllOf<CCustomer, CState, CStationGroup>().ToArray();
}

/// Each counter station that has a customer view, with its counter.
template <typename F>
void EachCounterView(MissionContext& mission, F&& f) {
    for (ecs::Entity* counter : Counters(mission)) {
        if (!counter->isEnabled())
            continue;
        // Visits all stations of the group, while Execute works with the first one alone.
        for (ecs::Entity* station : counter->Get<CStationGroup>()->Stations())
            if (CustomerEcsComponent* view = CustomerViewOf(station))
                f(*counter, *view);
    }
}

} // namespace

OrderVisualSystem::OrderVisualSystem(MissionContext& mission, VisualContext&, LogicConfig& config,
                                     ISoundEffects* sounds)
    : _mission(mission)
    , _customerWaitingSteps(config.CustomerWaitingSteps)
    , _sounds(sounds) {}

void OrderVisualSystem::Initialize() {
    // Forgets earlier customers, so one who already waits at the first Execute counts as newly
    // arrived.
    _awaiting.clear();
    _boosters = _mission.AllOf<CActiveBooster>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity& booster, int, const ecs::ComponentPtr& previous,
               const ecs::ComponentPtr& next) {
            // The booster's own countdown ticks every frame; that is no activation.
            if (dynamic_cast<const CTimeoutTimer*>(previous.get()) && booster.Has<CTimeoutTimer>())
                return;
            // An empty next component means the booster was taken away, which shows nothing.
            if (next)
                OnBoosterActivated(booster);
        });
}

void OrderVisualSystem::OnBoosterActivated(ecs::Entity& booster) {
    const auto* active = booster.Get<CActiveBooster>();
    const BoosterModel* model = active ? active->GetValue() : nullptr;
    if (!model)
        return;
    const BoosterEffect effect = model->_effect;
    // An activation can be seen twice in a frame (added, then committed): one sound a frame.
    if (_sounds && !_boosterSounded)
        _sounds->Play(SoundFx::Booster);
    // Stays set until the next Execute clears it, so all activations between two Execute calls
    // share one sound.
    _boosterSounded = true;
    switch (effect) {
    case BoosterEffect::ResetCustomerTimers:
        // Candy shows at every counter with a view, hearts only where a customer is waiting and
        // has patience to restore.
        EachCounterView(_mission, [](ecs::Entity& counter, CustomerEcsComponent& view) {
            if (counter.Has<CAwaitingService>())
                view.ShowHeartsVfx();
            view.ShowCandyVfx();
        });
        return;
    case BoosterEffect::CloseAllOrders:
        EachCounterView(_mission, [](ecs::Entity& counter, CustomerEcsComponent& view) {
            if (counter.Has<CAwaitingService>())
                view.ShowGoldenOrderSparksVfx();
            view.ShowGoldenOrderVfx();
        });
        return;
    // These effects have nothing to show at a counter and return quietly; a value outside the
    // listed ones falls through to the error below.
    case BoosterEffect::MovementSpeedUp:
    case BoosterEffect::AutoWatering:
    case BoosterEffect::MissionIncomeBoost:
    case BoosterEffect::InstantMissionTimers:
        return;
    }
    runtime::Log::Error("No VFX for " + std::to_string(static_cast<int>(effect)));
}

void OrderVisualSystem::Execute() {
    // Taken once and searched again for each counter, as an action is tied to its counter only by
    // its group reference.
    auto actions = _mission.AllOf<CCustomerAction, CAction, CMissingItems>().ToArray();
    _boosterSounded = false;
    // Gathered over all counters: three orders handed over in one frame still give a single
    // Deliver sound.
    bool arrived = false, served = false, left = false, paid = false;
    for (ecs::Entity* counter : Counters(_mission)) {
        if (!counter->isEnabled())
            continue;
        ecs::Entity* first = counter->Get<CStationGroup>()->FirstStation();
        CustomerEcsComponent* view = CustomerViewOf(first);
        if (!view)
            continue;

        // Stays false when no action belongs to the counter, and SetOrderState below then hides
        // the bubble. SetViews may have just opened it, so SetOrderState has to come later.
        bool active = false;
        for (ecs::Entity* action : actions) {
            const auto* group = action->isEnabled() ? action->Get<CActionGroupRef>() : nullptr;
            if (!group || group->GetValue() != counter)
                continue;
            view->SetViews(action->Get<CMissingItems>()->GetValue()); // reads the list, changes nothing
            active = action->Has<CActionEnabled>();
        }

        // A customer who gave up leaves once one stands there.
        if (first->Has<CDisplayCustomerOrderFailed>() && view->CurrentCustomer()) {
            first->Remove<CDisplayCustomerOrderFailed>();
            view->ShowLeavingCustomer();
            left = true;
        }
        // Unlike the failed order above, this one is removed even with no figure present. The goal
        // effects are started before the customer is sent off.
        if (const auto* complete = counter->Get<CDisplayCustomerOrderComplete>()) {
            const int score = complete->GetValue();
            if (view->CurrentCustomer()) {
                view->ShowGoalCollectedVfx(score, _customerWaitingSteps);
                view->ShowLeavingCustomer();
                served = true;
            }
            counter->Remove<CDisplayCustomerOrderComplete>();
        }
        const auto* patience = counter->Get<CTimeoutTimer>();
        const bool awaiting = counter->Has<CAwaitingService>();
        // The insert succeeds only in the first waiting frame, and the erase prepares for the next
        // customer. With waiting going no, yes, yes, no, yes, arrived is set in the second and the
        // fifth frame.
        if (awaiting && _awaiting.insert(counter).second)
            arrived = true; // a new customer stands at the counter
        else if (!awaiting)
            _awaiting.erase(counter);
        if (awaiting && patience) {
            // Has to precede SetCustomerState, which divides the time left by the total stored
            // here.
            view->SetWaitingParams(_customerWaitingSteps, patience->Max);
            view->SetCustomerState(CustomerState::Waiting, patience->Current);
        }
        if (const auto* spawn = counter->Get<CTimer>(); spawn && counter->Has<CGeneratingCustomer>())
            view->SetCustomerState(CustomerState::Arriving, spawn->Current);
        if (counter->Has<CDisplayPaymentCollected>()) {
            counter->Remove<CDisplayPaymentCollected>();
            view->ShowPaymentCollected();
            paid = true;
        }
        // Looked up afresh after the component removal above; a counter without the timer reports
        // no time left.
        patience = counter->Get<CTimeoutTimer>();
        view->SetOrderState(active, patience ? patience->Current : 0.f);
        view->SetPayment(counter->Get<CState>(State::Idle) == State::Ready);
    }
    // Without sounds the visual work is already complete at this point.
    if (!_sounds)
        return;
    if (arrived)
        _sounds->Play(SoundFx::CustomerArrive);
    if (served)
        _sounds->Play(SoundFx::Deliver);
    if (left)
        _sounds->Play(SoundFx::CustomerAngry);
    if (paid)
        _sounds->Play(SoundFx::Coins);
}

void OrderVisualSystem::TearDown() {
    // The booster connection goes first, so no activation can start effects on views that are
    // being reset.
    _boosters = runtime::Connection();
    EachCounterView(_mission, [](ecs::Entity&, CustomerEcsComponent& view) { view.OnTearDown(); });
}

ParticleTargetInitVisualSystem::ParticleTargetInitVisualSystem(VisualContext& visual)
    : _visual(visual) {}

// Covers the targets that exist already; Subscribe covers those added afterwards.
void ParticleTargetInitVisualSystem::Initialize() {
    auto snapshot = _visual.AllOf<VQuestParticleTarget>().ToArray();
    Aim({snapshot.begin(), snapshot.end()});
}

std::vector<ecs::MonitorPtr> ParticleTargetInitVisualSystem::Subscribe() {
    return {ecs::GroupExtension::OnAdded(
        _visual.AllOf<VQuestParticleTarget>(),
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& targets) { Aim(targets); }))};
}

// Pairs each target with each customer view present at the time: two targets and three views give
// six calls. The views must therefore be in the visual context before the targets are handled.
void ParticleTargetInitVisualSystem::Aim(const std::vector<ecs::Entity*>& targets) {
    auto customers = _visual.AllOf<VCustomer>().ToArray();
    for (ecs::Entity* target : targets) {
        // A target may have been disabled or lost its component between being collected and being
        // handled.
        const auto* t = target->isEnabled() ? target->Get<VQuestParticleTarget>() : nullptr;
        if (!t)
            continue;
        for (ecs::Entity* customer : customers)
            if (CustomerEcsComponent* view = customer->Get<VCustomer>()->GetValue())
                view->InitParticleTarget(t->QuestType, t->TargetTransform.Get());
    }
}

} // namespace game
