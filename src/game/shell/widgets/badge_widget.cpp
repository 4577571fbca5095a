/*
 * Keeps a count and tweens a marker's scale to match it. SetCount goes through SetState, which a
 * running tween blocks, while Remove and RemoveAll call HideBadge directly and replace that tween.
 */
#include "game/shell/widgets/badge_widget.hpp"

#include "engine/scene/transform.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

void BadgeWidget::Awake() {
    HideBadge();
}

void BadgeWidget::SetCount(int count) {
    _countBadges = count;
    SetState(count > 0);
}

void BadgeWidget::Remove(int count) {
    _countBadges -= count;
    // From a count of 2, Remove(3) gives -1, stored as 0, and hides the marker; Remove(1) leaves 1
    // and starts no tween.
    if (_countBadges <= 0) {
        _countBadges = 0;
        HideBadge();
    }
}

void BadgeWidget::RemoveAll() {
    _countBadges = 0;
    HideBadge();
}

void BadgeWidget::SetState(bool active) {
    if (_isActive == active || _isPlaying)
        return;
    if (active)
        ShowBadge();
    else
        HideBadge();
}

void BadgeWidget::ShowBadge() {
    _isActive = true;
    Animate(1.0f);
}

void BadgeWidget::HideBadge() {
    _isActive = false;
    Animate(0.0f);
}

void BadgeWidget::Animate(float scale) {
    engine::Transform& icon = *_badgeIcon;
    engine::TweenManager& tweens = ui::UiTweens::Of(GetWorld());
    // Ends the marker's earlier tween, so the new one alone drives the scale.
    tweens.KillTweensOf(icon);
    _isPlaying = true;
    // The marker may outlive this component: the completion tests that it is still here.
    engine::Ref<BadgeWidget> self(this);
    tweens.Scale(icon, scale, AnimationSeconds).OnComplete([self] {
        if (BadgeWidget* badge = self.Get())
            badge->_isPlaying = false;
    });
}

void BadgeWidget::OnDisable() {
    engine::Transform* icon = _badgeIcon.Get();
    if (icon) {
        ui::UiTweens::Of(GetWorld()).KillTweensOf(*icon);
        // A tween killed midway leaves a partial scale, so zero is set by hand.
        icon->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    _isPlaying = false;
    _isActive = false;
}

} // namespace game
