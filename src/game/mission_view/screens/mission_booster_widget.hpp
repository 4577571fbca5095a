// One booster button of the mission's booster panels (also the before-mission briefing's): the icon,
// the amount, the running time, a hint bubble, a glitter and five buttons, one per look, of which
// only the current look's is active. A click runs the action of the same name when one is set.
// Use effects are particle effects linked to booster effects.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/shell/api/booster_models.hpp"
#include "runtime/event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class ParticleSystem;
struct Sprite;
class UiImage;
} // namespace engine

namespace game {

class SimpleHintWidget;

enum class BoosterState : std::int32_t {
    Disabled = 0,
    Default = 0,
    Selected = 1,
    Normal = 2,
    Purchasable = 3,
    Active = 4
};

/// A booster effect and the particle effect that shows it being used.
class ParticleBoosterLink final : public engine::Behaviour {
public:
    BoosterEffect _effect = BoosterEffect::ResetCustomerTimers;
    engine::Ref<engine::ParticleSystem> _particles;
};

/// The use effects of one widget, in list order.
class VfxParticlesBoosterWidget final : public engine::Behaviour {
public:
    std::vector<engine::Ref<ParticleBoosterLink>> _useEffectParticles;
};

class MissionBoosterWidget final : public engine::Behaviour {
public:
    void SetBoosterView(BoosterState state);
    BoosterState BoostState() const { return _boosterState; }
    engine::Button* BtNormal() const { return _btNormal.Get(); }
    /// The same text into every amount label.
    void SetAmount(const std::string& text);
    /// The same sprite into every booster image.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    /// Opens the hint with an already translated text; it closes on the next touch.
    void SetHintVisible(const std::string& text);
    void SetTimer(const std::string& text);
    void SetTimerVisible(bool visible);
    /// The glitter shows for `Normal` and `Purchasable` only.
    void SetGlitterState(BoosterState state);
    /// Plays (with children) every linked effect of `effect`; `HideUseEffects` stops them.
    void ShowUseEffects(BoosterEffect effect);
    void HideUseEffects(BoosterEffect effect);
    void HideAllEffects();

    const std::string& AmountText() const;
    bool TimerVisible() const;
    const std::string& TimerText() const;

    std::function<void()> DisabledClick;
    std::function<void()> SelectedClick;
    std::function<void()> NormalClick;
    std::function<void()> PurchasableClick;
    std::function<void()> ActiveClick;

    std::vector<engine::Ref<engine::UiImage>> _imgBooster;
    std::vector<engine::Ref<engine::Label>> _txtBoosterAmounts;
    engine::Ref<engine::Label> _txtTimer;
    engine::Ref<SimpleHintWidget> _hint;
    engine::Ref<engine::SceneObject> _glitters;
    engine::Ref<engine::Button> _btDisabled;
    engine::Ref<engine::Button> _btSelected;
    engine::Ref<engine::Button> _btNormal;
    engine::Ref<engine::Button> _btPurchasable;
    engine::Ref<engine::Button> _btActive;
    engine::Ref<VfxParticlesBoosterWidget> _vfxParticlesBoosterWidget;

protected:
    void Awake() override;

private:
    BoosterState _boosterState = BoosterState::Disabled;
    std::vector<engine::Ref<ParticleBoosterLink>> _useEffectParticles;
    runtime::ConnectionSet _clicks;
};

} // namespace game
