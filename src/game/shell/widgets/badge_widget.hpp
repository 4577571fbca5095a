// The animated badge: the marker's scale tweens to 1 to show and to 0 to hide, over 0.3 s of the
// interface's tweens (scaled time). A show or hide starts at once, but a change of state asked for
// while one runs is ignored. Created hidden (animating towards 0); disabling it hides the marker at
// once and ends any animation.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/shell/api/badge_widget.hpp"

namespace engine {
class Transform;
}

namespace game {

class BadgeWidget final : public engine::Behaviour, public IBadgeWidget {
public:
    static constexpr float AnimationSeconds = 0.3f;

    /// The marker; required.
    engine::Ref<engine::Transform> _badgeIcon;

    void SetCount(int count) override;
    void Remove(int count) override;
    void RemoveAll() override;

    int Count() const { return _countBadges; }
    /// The marker is meant to be shown.
    bool IsShown() const { return _isActive; }
    /// A show or hide animation runs.
    bool IsPlaying() const { return _isPlaying; }

    void Awake() override;
    void OnDisable() override;

private:
    void SetState(bool active);
    void ShowBadge();
    void HideBadge();
    void Animate(float scale);

    int _countBadges = 0;
    bool _isActive = false;
    bool _isPlaying = false;
};

} // namespace game
