/*
 * Drives a booster slot that has a separate button for each state. `Awake` connects the clicks and
 * collects the effect links; `SetBoosterView` then switches buttons and glitter together. Amount
 * and icon go to every label and image in their lists, so they need no update when the state
 * changes.
 */
#include "game/mission_view/screens/mission_booster_widget.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/mission_view/screens/click_action.hpp"
#include "game/shell/widgets/hint_widget.hpp"

namespace game {

// The connections refer to the action members themselves, so an action may be set or replaced
// after `Awake`.
void MissionBoosterWidget::Awake() {
    _clicks.Add(BindClick(_btDisabled.Get(), DisabledClick));
    _clicks.Add(BindClick(_btSelected.Get(), SelectedClick));
    _clicks.Add(BindClick(_btNormal.Get(), NormalClick));
    _clicks.Add(BindClick(_btPurchasable.Get(), PurchasableClick));
    _clicks.Add(BindClick(_btActive.Get(), ActiveClick));
    // With a particle holder set, its list replaces the widget's own.
    if (auto* vfx = _vfxParticlesBoosterWidget.Get())
        _useEffectParticles = vfx->_useEffectParticles;
    // Turns the glitter off; the buttons stay as they are until `SetBoosterView`.
    SetGlitterState(BoosterState::Disabled);
}

void MissionBoosterWidget::SetBoosterView(BoosterState state) {
    _boosterState = state;
    auto show = [](const engine::Ref<engine::Button>& button, bool shown) {
        if (auto* b = button.Get())
            b->Owner().SetActive(shown);
    };
    // The state equals at most one of these values, so at most one button remains active.
    show(_btDisabled, state == BoosterState::Disabled);
    show(_btSelected, state == BoosterState::Selected);
    show(_btNormal, state == BoosterState::Normal);
    show(_btPurchasable, state == BoosterState::Purchasable);
    show(_btActive, state == BoosterState::Active);
    SetGlitterState(state);
}

void MissionBoosterWidget::SetAmount(const std::string& text) {
    for (const auto& label : _txtBoosterAmounts)
        if (auto* l = label.Get())
            l->SetText(text);
}

const std::string& MissionBoosterWidget::AmountText() const {
    static const std::string none;
    // `SetAmount` gives all labels the same text, so the first one present answers for all.
    for (const auto& label : _txtBoosterAmounts)
        if (auto* l = label.Get())
            return l->Text();
    return none;
}

void MissionBoosterWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    for (const auto& image : _imgBooster)
        if (auto* i = image.Get())
            i->SetSprite(sprite);
}

void MissionBoosterWidget::SetHintVisible(const std::string& text) {
    if (auto* hint = _hint.Get())
        hint->Show(text);
}

void MissionBoosterWidget::SetTimer(const std::string& text) {
    if (auto* timer = _txtTimer.Get())
        timer->SetText(text);
}

void MissionBoosterWidget::SetTimerVisible(bool visible) {
    if (auto* timer = _txtTimer.Get())
        timer->Owner().SetActive(visible);
}

bool MissionBoosterWidget::TimerVisible() const {
    // Reads the timer object's own flag, the one `SetTimerVisible` sets, whatever its parents'
    // state.
    return _txtTimer && _txtTimer->Owner().ActiveSelf();
}

const std::string& MissionBoosterWidget::TimerText() const {
    static const std::string none;
    return _txtTimer ? _txtTimer->Text() : none;
}

void MissionBoosterWidget::SetGlitterState(BoosterState state) {
    if (auto* glitter = _glitters.Get())
        glitter->SetActive(state == BoosterState::Normal || state == BoosterState::Purchasable);
}

void MissionBoosterWidget::ShowUseEffects(BoosterEffect effect) {
    for (const auto& link : _useEffectParticles) {
        auto* l = link.Get();
        // Every link of this effect plays, not just the first; links without particles are passed
        // over.
        if (!l || l->_effect != effect || !l->_particles)
            continue;
        // `HideUseEffects` leaves the object inactive, so it is activated again before playing.
        l->_particles->Owner().SetActive(true);
        l->_particles->Play(true);
    }
}

void MissionBoosterWidget::HideUseEffects(BoosterEffect effect) {
    for (const auto& link : _useEffectParticles) {
        auto* l = link.Get();
        if (!l || l->_effect != effect || !l->_particles)
            continue;
        l->_particles->Stop(true);
        l->_particles->Owner().SetActive(false);
    }
}

void MissionBoosterWidget::HideAllEffects() {
    // Iterates over a copy, apart from the member list that `HideUseEffects` walks. Two links of
    // one effect hide it twice, with the same end state.
    const auto links = _useEffectParticles;
    for (const auto& link : links)
        if (auto* l = link.Get())
            HideUseEffects(l->_effect);
}

} // namespace game
