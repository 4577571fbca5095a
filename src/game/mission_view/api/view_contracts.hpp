// What the mission's visual systems may ask of the scene views. Each view behaviour implements the
// contract its visual component names; the systems never see the behaviour's own class unless the
// catalogue in visual_components.hpp says so. Calls are cheap and act on the scene at once unless a
// contract says otherwise.
#pragma once

#include "engine/math/vector.hpp"
#include "game/mission_view/api/view_enums.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "runtime/event.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Transform;
struct Sprite;
} // namespace engine

namespace game {

enum class State;
class ICommand;

using SpritePtr = std::shared_ptr<const engine::Sprite>;

/// Where the pointer was when a station was tapped or swiped.
struct StationInputData {
    engine::Vector2 Pos;
    /// "[(x, y)]".
    std::string ToString() const;
};

/// A station's tappable picture.
class IStationEcsComponent {
public:
    using InputHandler = std::function<void(const StationInputData&)>;

    virtual ~IStationEcsComponent() = default;
    virtual void SetHideView(bool hide) = 0;
    virtual void SetEnableInput(bool enable) = 0;
    virtual const InputHandler& OnStationClick() const = 0;
    virtual void SetOnStationClick(InputHandler handler) = 0;
    virtual const InputHandler& OnStationSwipe() const = 0;
    virtual void SetOnStationSwipe(InputHandler handler) = 0;
};

/// A character's mood.
class IAnimatorEcsComponent {
public:
    virtual ~IAnimatorEcsComponent() = default;
    virtual void SetIsSad(bool value) = 0;
    virtual void SetIsHappy(bool value) = 0;
    virtual void ResetAnimator(bool immediate) = 0;
};

/// The florist's body: poses, held items, effects and depth.
class IPlayerAnimatorEcsComponent : public IAnimatorEcsComponent {
public:
    virtual void SetIsWalking(bool value) = 0;
    virtual void SetIsLeftHandUp(bool value) = 0;
    virtual void SetIsRightHandUp(bool value) = 0;
    virtual void SetIsGoingDown(bool value) = 0;
    virtual void SetIsLookingRight(bool value) = 0;
    virtual void SetIsWateringFlowers(bool value) = 0;
    virtual void SetIsCrafting(bool value, float timeLeft) = 0;
    virtual void SetIsCuttingFlowers(bool value, float timeLeft) = 0;
    virtual void SetLeftHoldHandType(HoldHandType type) = 0;
    virtual void SetRightHoldHandType(HoldHandType type) = 0;
    virtual void PlayProductionVfx(std::optional<engine::Vector2> stationPos, float timeLeft) = 0;
    virtual void SpawnVfxOnMove(int playerSortingOrder) = 0;
    virtual void SetSortingOrder(int playerSortingOrder) = 0;
};

/// The helper, who walks to a station and works there.
class IHelperCharacterEcsComponent : public IAnimatorEcsComponent {
public:
    virtual void SetIsCrafting(bool isCrafting) = 0;
    virtual void MoveToStation(engine::Vector3 targetPos, bool craft) = 0;
    virtual void OnTearDown() = 0;
    virtual void ResetPosition(bool instant) = 0;
};

/// A light that shows a station at work.
class IProductionIndicatorEcsComponent {
public:
    virtual ~IProductionIndicatorEcsComponent() = default;
    virtual void SetIndicatorState(bool isOn) = 0;
    virtual void SetIndicatorViews(const std::map<ProductionIndicatorStatus, SpritePtr>& views) = 0;
    /// Whether the views must be given before the indicator can show anything.
    virtual bool RequireViews() const = 0;
};

/// A countdown ring over a station group.
class ITimeoutEcsComponent {
public:
    virtual ~ITimeoutEcsComponent() = default;
    virtual void SetTimeoutState(float ratio) = 0;
    virtual void InitPosition(engine::Vector3 position) = 0;
    virtual bool IsPositionInitialized() const = 0;
    virtual void SetIsPositionInitialized(bool value) = 0;
};

/// A countdown ring that can also show that its product is spoiling.
class ITimerWithExpireEcsComponent {
public:
    virtual ~ITimerWithExpireEcsComponent() = default;
    virtual void SetTimeoutState(float ratio, bool isExpiring) = 0;
    virtual void InitPosition(engine::Vector3 position) = 0;
    virtual bool IsPositionInitialized() const = 0;
    virtual void SetIsPositionInitialized(bool value) = 0;
};

/// A pot's plants.
class IPlantsEcsComponent {
public:
    virtual ~IPlantsEcsComponent() = default;
    /// Where the florist stands to water them.
    virtual engine::Transform* WateringPlayerPosition() const = 0;
    virtual void SetTimer(float current, float max) = 0;
    virtual void SetFlowers(const std::map<PlantsStatus, SpritePtr>& flowers) = 0;
    virtual void CleanUp() = 0;
};

/// A picture that an upgrade can change.
class ISkinEcsComponent : public IEcsComponent {
public:
    virtual void SetSkin(SpritePtr sprite) = 0;
    virtual void SetActive(bool active) = 0;
};

/// A decoration with one look per upgrade level.
class IPropSkinEcsComponent {
public:
    virtual ~IPropSkinEcsComponent() = default;
    virtual void SetUpgradeLvl(int lvl) = 0;
};

/// Where a hint points at a station group in a given state; null for none.
class IClueRefEcsComponent {
public:
    virtual ~IClueRefEcsComponent() = default;
    virtual engine::Transform* GetClueRef(State state) const = 0;
};

/// What the debugging label of a station group shows.
struct StationDebugInfo {
    std::string State;
    std::string CurrentCommand;
    std::string CommandBuffer;

    /// `State` becomes the state's name and a line break.
    void AddState(game::State state);
    /// `CommandBuffer` becomes the texts joined by line breaks.
    void AddCommandBuffer(const std::vector<std::string>& commands);
    /// `CurrentCommand` becomes the timer in whole units as yellow rich text (nothing without a timer)
    /// and a line break; the command itself is not shown.
    void AddCommand(const ICommand* command, std::optional<float> timer);
};

class IStationDebuggerEcsComponent {
public:
    virtual ~IStationDebuggerEcsComponent() = default;
    virtual void Display(const StationDebugInfo& info) = 0;
};

/// A world-space button the tutorial waits on.
class ITutorialButtonEcsComponent {
public:
    virtual ~ITutorialButtonEcsComponent() = default;
    /// Raised on a tap; drop the connection to unsubscribe.
    virtual runtime::Connection SubscribeColliderClick(std::function<void()> handler) = 0;
    virtual engine::Collider2D* Collider() const = 0;
};

/// The name of a state, as logs show it.
std::string StateName(State state);

} // namespace game
