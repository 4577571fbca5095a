// A counter's customer (`VCustomer`): a character walking in from the left, the order bubble with the
// ordered items' icons, the patience bar, moods as patience runs down, the payment to collect, and the
// reward particles that fly to the goal widgets.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "foundation/random/random.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_enums.hpp"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
class RectMask2D;
class RectTransform;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class ItemRuntimeModel;
class SceneView;
enum class QuestViewType;

/// When a waiting customer plays a mood: patience, in service steps, falling to `TriggerValue`.
struct AnimationTriggerData {
    float TriggerValue = 0;
    AnimType Type = AnimType::Order;
};

/// Steers the live particles of the effect on its object towards a target node.
class ParticleAttractor final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    /// The share of the way left that a particle covers per second.
    float Pull = 4;

protected:
    void LateUpdate() override;
};

class CustomerEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    /// Walking speed, units per second.
    static constexpr float WalkSpeed = 550;
    /// How far a leaving customer walks off to the left when the shop has no door for them.
    static constexpr float LeaveDistance = 1000;

    enum RewardEffect { SoftCurrency = 0, PerfectService = 1, ServiceScore = 2, CustomersServed = 3 };

    engine::Ref<engine::Transform> WaitingPosition;
    /// The shop's door: customers come in through it and go out through it, however wide the screen.
    /// Without one they walk in from, and out to, the left.
    engine::Ref<engine::Transform> Entrance;
    engine::Ref<engine::SceneObject> Payment;
    engine::Ref<engine::RectTransform> IconContainer;
    engine::Ref<engine::SceneObject> OrderBubble;
    /// The characters that take turns at the counter; keep at least two.
    std::vector<engine::Ref<engine::Animator>> Customers;
    /// By `RewardEffect`; each carries a `ParticleAttractor`.
    std::vector<engine::Ref<engine::ParticleSystem>> RewardEffects;
    engine::Ref<engine::RectMask2D> PatienceMask;
    engine::Ref<engine::RectMask2D> SecondMask;
    engine::Ref<engine::ParticleSystem> PatienceRestoreVfx;
    engine::Ref<engine::ParticleSystem> PaymentSparksVfx;
    engine::Ref<engine::ParticleSystem> CandyVfx;
    engine::Ref<engine::ParticleSystem> GoldenOrderVfx;
    /// While empty, the order is never shown.
    engine::Ref<SceneView> MissionSceneView;

    /// Adds `VCustomer`.
    void AddToEntity(ecs::Entity& entity) override;

    /// Takes these icon objects (one per orderable item, owned from now on) in place of the previous
    /// ones, which are destroyed; each is fitted into 75 units, put into the icon container and drawn
    /// above the bubble. Bubble and payment are hidden.
    void SetValues(const std::vector<std::pair<app::DbEntityId, engine::SceneObject*>>& icons);
    /// Shows the bubble with the icons of these items (hidden for none).
    void SetViews(const std::vector<const ItemRuntimeModel*>& models);
    void SetWaitingParams(int maxServiceScore, float totalTime);
    /// Active: the patience bar empties from the top as `timeLeft` runs out. Inactive: no bubble.
    void SetOrderState(bool isActive, float timeLeft);
    /// Arriving: a new character walks in to stand there in `timeLeft` (when under 3 s and none is
    /// there). Waiting: moods, one step a call. Empty: the character goes.
    void SetCustomerState(CustomerState state, float timeLeft);
    /// The character at the counter walks off to the left.
    void ShowLeavingCustomer();
    void SetPayment(bool isEnabled);
    void ShowGoalCollectedVfx(int currentHearts, int maxHearts);
    void ShowPaymentCollected();
    /// Aims the particles of that goal kind at the node; the soft-currency particles fly to the first
    /// node given unless their own goal claims them first.
    void InitParticleTarget(QuestViewType questType, engine::Transform* node);
    void ShowCandyVfx();
    void ShowGoldenOrderVfx();
    void ShowHeartsVfx();
    void ShowGoldenOrderSparksVfx();
    /// Icons destroyed, characters stopped and hidden, particle targets forgotten.
    void OnTearDown();

    engine::Animator* CurrentCustomer() const;
    engine::Animator* LeavingCustomer() const;
    /// Index into the mood list: 5 when no mood has played for this customer.
    int TriggerIndex() const { return _triggerIndex; }
    void Reseed(std::uint64_t seed) { _random = foundation::Random(seed); }

protected:
    /// Bubble and payment hidden.
    void OnEnable() override;

private:
    int PickVariant();
    void PlayMood(AnimType type);
    void Aim(int effect, engine::Transform* node);
    void KillWalk(engine::Animator& customer);
    /// How far the counter stands from the door, or -1 without one.
    float DoorDistance() const;
    static void Restart(engine::ParticleSystem& effect);

    engine::Ref<engine::Animator> _current;
    engine::Ref<engine::Animator> _leaving;
    int _previousIndex = -1;
    std::map<app::DbEntityId, engine::Ref<engine::SceneObject>> _icons;
    int _maxServiceScore = 0;
    float _fullHeight = 0;
    float _totalTime = 0;
    std::set<QuestViewType> _targets;
    std::vector<AnimationTriggerData> _triggers{{0.4f, AnimType::Angry},
                                                {1.2f, AnimType::RandomIdle},
                                                {2.3f, AnimType::Angry},
                                                {3.4f, AnimType::RandomIdle},
                                                {5.1f, AnimType::Order}};
    int _triggerIndex = 5;
    foundation::Random _random{20240611};
};

} // namespace game
