// The decorations of the shop that are no station of their own: the watering can (golden while the
// auto-watering booster waters for the florist), the cat that plays one of its timelines at random,
// and the pictures that change with upgrade levels.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
class Timeline;
class Transform;
} // namespace engine

namespace game {

/// The can's station (`VWateringCan`).
class WateringCanEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    engine::Ref<engine::Transform> NormalCan;
    engine::Ref<engine::Transform> GoldenCan;
    engine::Ref<engine::SpriteRenderer> Indicator;

    void AddToEntity(ecs::Entity& entity) override;
    /// Shows or hides the "take me" mark.
    void SetIndicatorState(bool isOn);
    /// The golden can while blocked, the normal one otherwise.
    void SetBlockedByBooster(bool isBlocked);
    /// Neither can shows (its station is not open).
    void Hide();
    void SetIndicatorViews(const std::map<ProductionIndicatorStatus, SpritePtr>&) {}
    bool RequireViews() const { return false; }
};

/// The decorative cat (`VCatEcsComponent`), always of the location.
class CatEcsComponent final : public EcsViewBehaviour<ScopeBindType::Location> {
public:
    std::vector<engine::Ref<engine::Timeline>> Timelines;
    engine::Ref<engine::Transform> Cat;
    /// Found on the cat or below it when not set.
    engine::Ref<engine::Animator> StateMachine;

    void AddToEntity(ecs::Entity& entity) override;
    /// On: shows the cat and plays one of its timelines, chosen at random. Off: hides it.
    void SetAnimation(bool isEnabled);
    void SetVisibility(bool value);
    void PauseAnimation();
    void ResumeAnimation();

protected:
    void OnDisable() override;

private:
    /// Restarts the state machine, sets "Reset" and stops every timeline.
    void Reset();

    engine::Ref<engine::Timeline> _current;
};

/// A station's picture that the upgrades change (`VSkin`).
class SkinEcsComponent final : public engine::Behaviour, public ISkinEcsComponent {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;

    ScopeBindType BindType() const override { return ScopeBindType::Location; }
    void AddToEntity(ecs::Entity& entity) override;
    void SetSkin(SpritePtr sprite) override;
    void SetActive(bool active) override;
};

/// A decoration with one look per upgrade level (`VPropSkin`).
class PropSkinEcsComponent final : public EcsViewBehaviour<ScopeBindType::Location>,
                                   public IPropSkinEcsComponent {
public:
    struct SkinLvl {
        int Lvl = 0;
        SpritePtr Skin;
        bool IsHidden = false;
    };

    engine::Ref<engine::SpriteRenderer> Sprite;
    std::vector<SkinLvl> Skins;

    void AddToEntity(ecs::Entity& entity) override;
    /// Shows the first entry of that level, or hides the prop for a hidden entry. A level without an
    /// entry is an `InvalidOperationException` "No upgrade preset assigned to prop skin with lvl#{0} for
    /// {1}" (the scene path); a shown entry without a picture "No skin variant assigned for lvl#{0}".
    void SetUpgradeLvl(int lvl) override;
};

} // namespace game
