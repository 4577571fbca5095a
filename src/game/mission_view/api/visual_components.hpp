// The components of the visual context that hold the mission's scene views. A view puts its own
// component on the visual entity of its scene object when the scene is converted (adding twice
// replaces); the visual systems read the view back through it. The held view reads as null once its
// scene object is destroyed. Views whose class a caller needs are declared here and defined with
// their own behaviour.
#pragma once

#include "ecs/component.hpp"
#include "engine/scene/object.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/view_ref.hpp"

namespace engine {
class Transform;
}

namespace game {

enum class QuestViewType;

class CatEcsComponent;
class CustomerEcsComponent;
class DynamicItemEcsComponent;
class GroundClickAreaEcsComponent;
class HelperCharacterUnlockEcsComponent;
class HelperPositionEcsComponent;
class ItemParentEcsComponent;
class ItemSocketEcsComponent;
class PlayerPlanEcsComponent;
class StationAnimatorEcsComponent;
class StationVfxEcsComponent;
class TimerPositionEcsComponent;
class TrashCanEcsComponent;
class WateringCanEcsComponent;

/// A visual component whose value is one view, held through a `ViewRef`.
template <typename T>
class ViewComponent : public ecs::IComponent {
public:
    using ValueType = T*;

    /// The view, or null once its scene object is gone.
    T* GetValue() const { return _view.Get(); }
    void SetValue(T* view) { _view = ViewRef<T>(view); }
    const ViewRef<T>& Ref() const { return _view; }

private:
    ViewRef<T> _view;
};

// clang-format off
struct VCatEcsComponent final : ViewComponent<CatEcsComponent> {};
struct VClueTransformRef final : ViewComponent<IClueRefEcsComponent> {};
struct VCustomer final : ViewComponent<CustomerEcsComponent> {};
struct VDynamicItem final : ViewComponent<DynamicItemEcsComponent> {};
/// One in the visual context.
struct VGroundClickArea final : ViewComponent<GroundClickAreaEcsComponent>, ecs::IUnique {};
struct VHelperCharacter final : ViewComponent<IHelperCharacterEcsComponent> {};
struct VHelperCharacterUnlock final : ViewComponent<HelperCharacterUnlockEcsComponent> {};
struct VHelperPosition final : ViewComponent<HelperPositionEcsComponent> {};
struct VItemParent final : ViewComponent<ItemParentEcsComponent> {};
struct VItemSocket final : ViewComponent<ItemSocketEcsComponent> {};
struct VPlants final : ViewComponent<IPlantsEcsComponent> {};
struct VPlayerAnimator final : ViewComponent<IPlayerAnimatorEcsComponent> {};
struct VPlayerPlan final : ViewComponent<PlayerPlanEcsComponent> {};
struct VProductionIndicator final : ViewComponent<IProductionIndicatorEcsComponent> {};
struct VPropSkin final : ViewComponent<IPropSkinEcsComponent> {};
struct VSkin final : ViewComponent<ISkinEcsComponent> {};
struct VStation final : ViewComponent<IStationEcsComponent> {};
struct VStationAnimator final : ViewComponent<StationAnimatorEcsComponent> {};
struct VStationDebugger final : ViewComponent<IStationDebuggerEcsComponent> {};
struct VStationVFX final : ViewComponent<StationVfxEcsComponent> {};
struct VTimeout final : ViewComponent<ITimeoutEcsComponent> {};
struct VTimer final : ViewComponent<ITimeoutEcsComponent> {};
struct VTimerPosition final : ViewComponent<TimerPositionEcsComponent> {};
struct VTimerWithExpire final : ViewComponent<ITimerWithExpireEcsComponent> {};
/// The node a `TransformEcsComponent` names (not necessarily its own).
struct VTransform final : ViewComponent<engine::Transform> {};
struct VTrashCan final : ViewComponent<TrashCanEcsComponent> {};
struct VTutorialButton final : ViewComponent<ITutorialButtonEcsComponent> {};
struct VWateringCan final : ViewComponent<WateringCanEcsComponent> {};
// clang-format on

/// Made at run time by the goals panel: where goal particles of one kind fly to.
struct VQuestParticleTarget final : ecs::IComponent {
    engine::Ref<engine::Transform> TargetTransform;
    QuestViewType QuestType{};
};

/// Whether the florist's plan marks over that station count on a split group (without one, a finished
/// product takes the first queued mark); nothing when the view is gone.
void SetPlanGroupSplit(const VPlayerPlan& plan, bool isGroupSplit);

} // namespace game
