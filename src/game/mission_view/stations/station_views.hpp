// What a station shows of itself during a mission: its tappable picture, its animation triggers and
// production effect, and its crafting effect.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

#include <string>

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace game {

/// The station's picture and its input. A tap calls `OnStationClick`, a finger sliding off calls
/// `OnStationSwipe`, both with the pointer's screen position, and only while input is on and the
/// picture is shown.
class StationEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission>,
                                  public IStationEcsComponent,
                                  public engine::IPointerClickHandler,
                                  public engine::IPointerExitHandler {
public:
    /// May be empty: then hiding does nothing and the station never reads as hidden.
    engine::Ref<engine::SceneObject> ViewRoot;

    /// Adds `VStation`.
    void AddToEntity(ecs::Entity& entity) override;

    void SetHideView(bool hide) override;
    /// True only when the root exists and is inactive.
    bool HideView() const;
    void SetEnableInput(bool enable) override { _enableInput = enable; }
    bool EnableInput() const { return _enableInput; }
    const InputHandler& OnStationClick() const override { return _onClick; }
    void SetOnStationClick(InputHandler handler) override { _onClick = std::move(handler); }
    const InputHandler& OnStationSwipe() const override { return _onSwipe; }
    void SetOnStationSwipe(InputHandler handler) override { _onSwipe = std::move(handler); }

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

private:
    bool AcceptsInput() const { return _enableInput && !HideView(); }

    bool _enableInput = true;
    InputHandler _onClick;
    InputHandler _onSwipe;
};

/// The station's reactions: triggers "InteractionFault", "Warning", "InteractionSuccess" (only with
/// `PlayAnimation`) and the production effect that marks a finished product (only with
/// `HasProductionVfx`).
class StationAnimatorEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    bool PlayAnimation = true;
    engine::Ref<engine::Animator> StationAnimator;
    bool HasProductionVfx = false;
    engine::Ref<engine::ParticleSystem> ProductionVfx;
    /// The effect played as the station starts to work on an item ("audio/wrap"); none when empty.
    std::string WorkSound;

    /// Adds `VStationAnimator`.
    void AddToEntity(ecs::Entity& entity) override;

    void DisplayInteractionFault();
    void DisplayWarning();
    void DisplayInteractionSuccess();
    /// Plays the effect with its children.
    void PlayVfx();
    /// Stops the effect with its children and clears its particles.
    void StopVfx();

private:
    void Trigger(const char* name);
};

/// The crafting effect a worker shows at the station.
class StationVfxEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    engine::Ref<engine::ParticleSystem> CraftVfx;

    /// Adds `VStationVFX`.
    void AddToEntity(ecs::Entity& entity) override;

    /// Plays while crafting with more than 0.9 s left; otherwise stops emitting (what is out runs out).
    void PlayVFX(bool isCraft, float timeLeft);
    /// Stops the effect and clears its particles.
    void TearDown();
};

} // namespace game
