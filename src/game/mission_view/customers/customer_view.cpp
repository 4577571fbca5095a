/*
 * Shows the customer side of one counter: the order bubble with its patience mask, the figures
 * that walk in, wait and leave, and the payment and reward effects. SetValues builds the icons
 * that SetViews later switches on and off. SetWaitingParams stores the totals from which
 * SetCustomerState picks moods and SetOrderState sizes the mask, so it must run before them. The
 * figure at the counter is held in _current and moves to _leaving on departure, which frees the
 * counter for the next arrival. Reward effects play only for quest types that InitParticleTarget
 * has recorded in _targets.
 */
#include "game/mission_view/customers/customer_view.hpp"

#include "ecs/entity.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/rect.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "runtime/log.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// Icons are fitted into a box this many units high.
constexpr float IconHeight = 75;
constexpr int IconSortingOrder = 100;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get())
        o->SetActive(active);
}

// Gives each level of the hierarchy one order more than its parent, so children draw over it: root
// 100, child 101, grandchild 102. Siblings share a value, and a node without a renderer still
// counts as a level.
void OrderIcon(engine::Transform& node, int order) {
    if (auto* sprite = node.Owner().GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = order;
    for (engine::Transform* child : node.Children())
        OrderIcon(*child, order + 1);
}

engine::Rect Encapsulate(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vector2 lo(std::min(a.Min().x, b.Min().x), std::min(a.Min().y, b.Min().y));
    const engine::Vector2 hi(std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y));
    return engine::Rect::MinMax(lo, hi);
}

// Sets the sign of the x scale instead of flipping it, so repeated calls are harmless: -2 becomes
// 2 facing right, and 2 stays 2.
void Face(engine::Transform& t, bool right) {
    engine::Vector3 scale = t.LocalScale();
    scale.x = right ? std::fabs(scale.x) : -std::fabs(scale.x);
    t.SetLocalScale(scale);
}

} // namespace

void ParticleAttractor::LateUpdate() {
    auto* effect = Owner().GetComponent<engine::ParticleSystem>();
    const auto* target = Target.Get();
    if (!effect || !target || effect->ParticleCount() == 0)
        return;
    // Particle positions are in the effect's simulation space, so the target's world position is
    // converted into it before the two are compared.
    const engine::Vector3 goal = effect->SimulationToWorld().Inverse().MultiplyPoint3x4(target->Position());
    // Each frame covers a share of the remaining way, so particles slow down as they come near.
    // With a Pull of 5 and a frame of 0.1 s it is half; the cap at 1 keeps a long frame from
    // throwing them past the target.
    const float share = std::min(1.f, Pull * GetWorld().GetTime().deltaTime);
    for (auto& particle : effect->Particles())
        particle.position = particle.position + (goal - particle.position) * share;
}

// This component is how the customer systems find the view.
void CustomerEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VCustomer>(this);
}

void CustomerEcsComponent::OnEnable() {
    SetActive(OrderBubble, false);
    // The current and the leaving figure are spared below, since the view can be enabled again in
    // the middle of a visit.
    SetActive(Payment, false);
    // Nobody stands at a counter before a customer walks in.
    for (const auto& person : Customers)
        if (auto* figure = person.Get(); figure && figure != _current.Get() && figure != _leaving.Get())
            figure->Owner().SetActive(false);
}

engine::Animator* CustomerEcsComponent::CurrentCustomer() const {
    return _current.Get();
}

engine::Animator* CustomerEcsComponent::LeavingCustomer() const {
    return _leaving.Get();
}

void CustomerEcsComponent::SetValues(
    const std::vector<std::pair<app::DbEntityId, engine::SceneObject*>>& icons) {
    // The pictures hang below these frames, so destroying a frame takes its picture along.
    for (auto& [id, icon] : _icons)
        if (auto* o = icon.Get())
            GetWorld().Destroy(*o);
    _icons.clear();
    for (const auto& [id, object] : icons) {
        if (!object)
            continue;
        // The icon is wrapped in a rectangle of the interface, sized to its pictures.
        engine::SceneObject& frame = GetWorld().CreateUIObject("Icon " + id.ToString());
        engine::RectTransform& rect = *frame.GetRectTransform();
        engine::Rect box;
        // Inactive pictures are measured too, and before the object is moved under the frame.
        for (auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
            box = Encapsulate(box, sprite->WorldBounds());
        const float h = box.height;
        // Icons are only ever shrunk: a height of 150 gives 0.5, a height of 50 stays at 1, and an
        // empty box also gives 1 instead of a division by zero.
        const float s = h > 0 ? std::min(1.f, IconHeight / h) : 1.f;
        // An object without a picture of its own is made of parts, so its frame takes size and
        // pivot from their common box. The frame's scale is read here before s is applied to it
        // below.
        if (!object->GetComponent<engine::SpriteRenderer>()) {
            const float scaleY = rect.LocalScale().y;
            rect.SetPivot(engine::Vector2(0.5f, s * box.Center().y / IconHeight));
            rect.SetSizeDelta(engine::Vector2(box.width / scaleY, box.height / scaleY));
        }
        object->GetTransform().SetParent(&rect, false);
        rect.SetLocalScale(engine::Vector3(s, s, 1));
        if (auto* container = IconContainer.Get())
            rect.SetParent(container, false);
        OrderIcon(object->GetTransform(), IconSortingOrder);
        _icons[id] = engine::Ref<engine::SceneObject>(&frame);
    }
    SetActive(Payment, false);
    SetActive(OrderBubble, false);
    // Switches every new icon off until an order names it. The bubble is hidden separately above
    // because SetViews returns at once without a MissionSceneView.
    SetViews({});
}

void CustomerEcsComponent::SetViews(const std::vector<const ItemRuntimeModel*>& models) {
    if (!MissionSceneView)
        return;
    SetActive(OrderBubble, !models.empty());
    // An icon is lit if at least one model has its id, so two of the same item light one icon. A
    // null model matches no icon, yet it still counts towards opening the bubble.
    for (auto& [id, icon] : _icons) {
        const bool ordered = std::any_of(models.begin(), models.end(),
                                         [&](const ItemRuntimeModel* m) { return m && m->_id == id; });
        SetActive(icon, ordered);
    }
}

void CustomerEcsComponent::SetWaitingParams(int maxServiceScore, float totalTime) {
    _maxServiceScore = maxServiceScore;
    _totalTime = totalTime;
    // The height is measured again on each call, so SetOrderState follows a change in the layout.
    if (auto* mask = PatienceMask.Get())
        if (auto* rect = mask->Owner().GetRectTransform())
            _fullHeight = rect->GetRect().height;
}

// Hides the bubble when inactive but does not open it when active; that is left to SetViews.
void CustomerEcsComponent::SetOrderState(bool isActive, float timeLeft) {
    if (!isActive) {
        SetActive(OrderBubble, false);
        return;
    }
    auto* mask = PatienceMask.Get();
    if (!mask)
        return;
    const float left = _totalTime > 0 ? timeLeft / _totalTime : 0.f;
    // The last padding value grows from 0 at full patience to the whole height at none. With a
    // height of 80 and 3 of 12 seconds left, the share is 0.25 and the padding 60.
    mask->SetPadding(engine::Vector4(-5, -5, -5, _fullHeight * (1 - left)));
}

// Needs at least one variant, which the caller checks.
int CustomerEcsComponent::PickVariant() {
    const int count = static_cast<int>(Customers.size());
    int index = _random.Next(count);
    // A repeat moves to a neighbour: with three variants, drawing 2 again gives 1, and drawing 0
    // again gives 1.
    if (index == _previousIndex && count > 1)
        index = index == count - 1 ? index - 1 : index + 1;
    return index; // a single variant comes back every time
}

void CustomerEcsComponent::SetCustomerState(CustomerState state, float timeLeft) {
    switch (state) {
    case CustomerState::Waiting: {
        engine::Animator* customer = _current.Get();
        if (!customer)
            return;
        customer->SetBool("isWalking", false);
        // Turns the time left into score steps: 10 of 20 seconds with a maximum score of 5 gives
        // 2.5.
        const float steps =
            _totalTime > 0 ? timeLeft / _totalTime * static_cast<float>(_maxServiceScore) : 0.f;
        // The index tells how many triggers still lie ahead, from 5 down to 0. At 5 the trigger at
        // index 4 is tested; once steps falls to its value the index drops to 4 and its mood
        // plays, so it does not play again on the next frame. One call passes one trigger at most.
        if (_triggerIndex > 0 &&
            steps <= _triggers[static_cast<std::size_t>(_triggerIndex - 1)].TriggerValue) {
            --_triggerIndex;
            PlayMood(_triggers[static_cast<std::size_t>(_triggerIndex)].Type);
        }
        // When patience has been restored, the index climbs back one step per call. This rearms
        // the triggers without playing them.
        if (_triggerIndex < 5 && steps > _triggers[static_cast<std::size_t>(_triggerIndex)].TriggerValue)
            ++_triggerIndex;
        return;
    }
    case CustomerState::Arriving: {
        // Called again each frame during the countdown; once a figure is set, further calls do
        // nothing. No walk starts with 3 seconds or more to go.
        if (_current || timeLeft >= 3 || Customers.empty())
            return;
        // Through the door: the walk starts there, as late as it takes to arrive on time.
        const float fromDoor = DoorDistance();
        // With a walk speed of 2 and the door 4 units away, the start waits until 2 seconds are
        // left. A negative distance means there is no door to wait for.
        if (fromDoor >= 0 && timeLeft * WalkSpeed > fromDoor)
            return;
        const int index = PickVariant();
        engine::Animator* customer = Customers[static_cast<std::size_t>(index)].Get();
        if (!customer)
            return;
        _triggerIndex = 5;
        _current = customer;
        _previousIndex = index;
        engine::Transform& body = customer->GetTransform();
        // Read before the body is moved, because without a WaitingPosition the figure's own place
        // is where it will stand.
        const engine::Vector3 stand = WaitingPosition ? WaitingPosition->Position() : body.Position();
        // The same figure may still be walking out; that tween would fight the new one and could
        // hide the figure at the door.
        KillWalk(*customer);
        // Starting this far to the left makes a walk of timeLeft seconds run at exactly WalkSpeed.
        body.SetPosition(stand - engine::Vector3(timeLeft * WalkSpeed, 0, 0));
        customer->Owner().SetActive(true);
        customer->SetBool("isWalking", true);
        engine::Ref<engine::Animator> walker(customer);
        ui::UiTweens::Of(GetWorld())
            .Move(body, stand, timeLeft)
            .SetEase(engine::Ease::Linear)
            .OnComplete([walker] {
                if (auto* a = walker.Get())
                    a->SetBool("isWalking", false);
            });
        Face(body, true);
        return;
    }
    // Removes the figure on the spot, without a walk to the door.
    case CustomerState::Empty:
        if (auto* customer = _current.Get())
            customer->Owner().SetActive(false);
        _current = nullptr;
        return;
    }
}

// Relies on a current customer being set, which the Waiting branch has checked.
void CustomerEcsComponent::PlayMood(AnimType type) {
    engine::Animator* customer = _current.Get();
    switch (type) {
    case AnimType::Angry:
        customer->SetTrigger("angry");
        break;
    case AnimType::RandomIdle:
        // Two draws in a row: thinking and sleep come up 35% of the time each, and in the
        // remaining 30% nothing plays.
        if (_random.NextDouble() < 0.7)
            customer->SetTrigger(_random.NextDouble() < 0.5 ? "thinking" : "sleep");
        break;
    case AnimType::Order:
        if (_random.NextDouble() < 0.4)
            customer->SetTrigger("order");
        break;
    }
}

void CustomerEcsComponent::ShowLeavingCustomer() {
    // Only one departing figure is tracked, so an earlier one still on its way disappears now.
    if (auto* old = _leaving.Get())
        old->Owner().SetActive(false);
    engine::Animator* customer = _current.Get();
    _leaving = customer;
    _current = nullptr;
    if (!customer)
        return;
    customer->SetTrigger("breakAngry");
    _triggerIndex = 5;
    customer->SetBool("isWalking", true);
    engine::Transform& body = customer->GetTransform();
    // The customer may be sent off while still walking in, and the old tween would pull the figure
    // back to the counter.
    KillWalk(*customer);
    // Out through the door, where they are gone; without one, off to the left.
    const float door = Entrance ? Entrance->Position().x : 0.f;
    // A figure already at or beyond the door has no way left to go, and its walk takes no time.
    const float distance = Entrance ? std::max(0.f, body.Position().x - door) : LeaveDistance;
    engine::Ref<engine::Animator> walker(customer);
    auto tween = ui::UiTweens::Of(GetWorld())
                     .Move(body, body.Position() - engine::Vector3(distance, 0, 0), distance / WalkSpeed)
                     .SetEase(engine::Ease::Linear);
    // Without an entrance the figure stays active at the end of its walk, until a later departure
    // or OnTearDown hides it.
    if (Entrance)
        tween.OnComplete([walker] {
            if (auto* a = walker.Get())
                a->Owner().SetActive(false);
        });
    Face(body, false);
}

// Returns -1 if either position is unset, which callers must tell apart from 0, a door at or to
// the right of the waiting place. A door at x 2 and a place at x 7 give 5.
float CustomerEcsComponent::DoorDistance() const {
    if (!Entrance || !WaitingPosition)
        return -1;
    return std::max(0.f, WaitingPosition->Position().x - Entrance->Position().x);
}

void CustomerEcsComponent::KillWalk(engine::Animator& customer) {
    ui::UiTweens::Of(GetWorld()).KillTweensOf(customer.GetTransform());
}

void CustomerEcsComponent::SetPayment(bool isEnabled) {
    SetActive(Payment, isEnabled);
}

void CustomerEcsComponent::ShowGoalCollectedVfx(int currentHearts, int maxHearts) {
    // RewardEffects may hold fewer entries than there are effect kinds; a missing one yields null
    // and is passed over.
    auto effect = [&](int i) -> engine::ParticleSystem* {
        return i < static_cast<int>(RewardEffects.size()) ? RewardEffects[static_cast<std::size_t>(i)].Get()
                                                          : nullptr;
    };
    if (currentHearts == maxHearts && _targets.contains(QuestViewType::PerfectService))
        if (auto* e = effect(PerfectService))
            e->Play(true);
    if (_targets.contains(QuestViewType::ServiceScore))
        if (auto* e = effect(ServiceScore)) {
            // The burst size is the score, so 3 hearts send out 3 particles. It has to be set
            // before Play, and slot 0 is created if the effect has no burst yet.
            if (e->emission.bursts.empty())
                e->emission.bursts.emplace_back();
            e->emission.bursts[0] = engine::ParticleBurst{0, currentHearts};
            e->Play(true);
        }
    if (_targets.contains(QuestViewType::CustomersServed))
        if (auto* e = effect(CustomersServed))
            e->Play(true);
}

void CustomerEcsComponent::ShowPaymentCollected() {
    if (_targets.contains(QuestViewType::EarnedSoft) && !RewardEffects.empty())
        if (auto* e = RewardEffects[SoftCurrency].Get())
            e->Play(true);
}

// A null node is accepted: the attractor then leaves its particles alone.
void CustomerEcsComponent::Aim(int effect, engine::Transform* node) {
    if (effect >= static_cast<int>(RewardEffects.size()))
        return;
    if (auto* e = RewardEffects[static_cast<std::size_t>(effect)].Get())
        if (auto* attractor = e->Owner().GetComponent<ParticleAttractor>())
            attractor->Target = node;
}

void CustomerEcsComponent::InitParticleTarget(QuestViewType questType, engine::Transform* node) {
    switch (questType) {
    case QuestViewType::CustomersServed:
        Aim(CustomersServed, node);
        break;
    case QuestViewType::EarnedSoft:
        Aim(SoftCurrency, node);
        break;
    case QuestViewType::PerfectService:
        Aim(PerfectService, node);
        break;
    case QuestViewType::ServiceScore:
        Aim(ServiceScore, node);
        break;
    default:
        runtime::Log::Error("NothingToCollect");
        // An unsupported quest type still serves as the goal for the coins, provided they have
        // none yet.
        if (_targets.insert(QuestViewType::EarnedSoft).second)
            Aim(SoftCurrency, node);
        return;
    }
    _targets.insert(questType);
    // The first target of any type also draws the coins. If ServiceScore comes first they fly
    // there, until an EarnedSoft target arrives and its own case above aims them anew.
    if (_targets.insert(QuestViewType::EarnedSoft).second)
        Aim(SoftCurrency, node);
}

// The object is activated before playing, and old particles are cleared so that a quick second
// trigger starts from the beginning.
void CustomerEcsComponent::Restart(engine::ParticleSystem& effect) {
    effect.Owner().SetActive(true);
    effect.Stop(true, engine::StopBehavior::StopEmittingAndClear);
    effect.Play(true);
}

void CustomerEcsComponent::ShowCandyVfx() {
    if (auto* e = CandyVfx.Get())
        Restart(*e);
}

void CustomerEcsComponent::ShowGoldenOrderVfx() {
    if (auto* e = GoldenOrderVfx.Get())
        Restart(*e);
}

void CustomerEcsComponent::ShowHeartsVfx() {
    Restart(*PatienceRestoreVfx);
}

void CustomerEcsComponent::ShowGoldenOrderSparksVfx() {
    Restart(*PaymentSparksVfx);
}

void CustomerEcsComponent::OnTearDown() {
    for (auto& [id, icon] : _icons)
        if (auto* o = icon.Get())
            GetWorld().Destroy(*o);
    _icons.clear();
    _current = nullptr;
    _leaving = nullptr;
    // Reward effects stay quiet after this until InitParticleTarget has been called again.
    _targets.clear();
    for (const auto& variant : Customers)
        if (auto* customer = variant.Get()) {
            // Ends walks in either direction, so that no tween goes on moving a hidden figure.
            KillWalk(*customer);
            customer->Owner().SetActive(false);
        }
}

} // namespace game
