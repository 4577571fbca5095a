// The countdown rings over a station group: its patience, its production and a production ring that
// also shows when the product is spoiling. A ring is hidden at 0. The timer system finds a ring by the
// group id of its visual entity.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

#include <vector>

namespace engine {
class ParticleSystem;
class SceneObject;
class UiImage;
} // namespace engine

namespace game {

/// A ring that is placed once over its stations; `TContract` is its timer contract.
template <typename TContract>
class PlacedRingView : public EcsViewBehaviour<ScopeBindType::Mission>, public TContract {
public:
    /// Moves the ring over (x, y), keeping its own depth.
    void InitPosition(engine::Vector3 position) override;
    bool IsPositionInitialized() const override { return _positionInitialized; }
    void SetIsPositionInitialized(bool value) override { _positionInitialized = value; }

private:
    bool _positionInitialized = false;
};

/// A ring filled to the ratio; every image under the view is shown only above 0.
class CountdownRingView : public PlacedRingView<ITimeoutEcsComponent> {
public:
    engine::Ref<engine::UiImage> FilledImage;

    void SetTimeoutState(float ratio) override;

protected:
    /// Collects the images, forgets the position and empties the ring.
    void OnEnable() override;

private:
    std::vector<engine::Ref<engine::UiImage>> _images;
};

/// A group's patience (`VTimeout`).
class TimeoutEcsComponent final : public CountdownRingView {
public:
    void AddToEntity(ecs::Entity& entity) override;
};

/// A group's production or action timer (`VTimer`).
class TimerEcsComponent final : public CountdownRingView {
public:
    void AddToEntity(ecs::Entity& entity) override;
};

/// A production ring with a normal and a spoiling look (`VTimerWithExpire`); its fire point burns
/// from half time on.
class TimerWithExpireEcsComponent final : public PlacedRingView<ITimerWithExpireEcsComponent> {
public:
    engine::Ref<engine::UiImage> NormalImage;
    engine::Ref<engine::UiImage> ExpiringImage;
    engine::Ref<engine::SceneObject> NormalGroup;
    engine::Ref<engine::SceneObject> ExpiringGroup;
    /// May be empty.
    engine::Ref<engine::ParticleSystem> FirePoint;

    void AddToEntity(ecs::Entity& entity) override;

    void SetTimeoutState(float ratio, bool isExpiring) override;

protected:
    /// Hides both looks and the fire point.
    void OnEnable() override;
};

} // namespace game
