/*
 * Describes the shared widgets to the type registry: their names, bases and the fields that can be
 * set from data.
 */
#include "game/shell/widgets/widget_types.hpp"

#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "game/shell/widgets/badge_widget.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "game/shell/widgets/reset_position_on_create.hpp"
#include "game/shell/widgets/sprite_animation.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterWidgetTypes(runtime::ModuleBuilder& m) {
    // An interface or base class registered here comes before the types that refer to it; keep
    // that order when adding one.
    m.Interface<IBadgeWidget>("Game.IBadgeWidget");
    m.Class<BadgeWidget>("Game.BadgeWidget")
        .Base<engine::Behaviour>()
        .Implements<IBadgeWidget>()
        .Field("_badgeIcon", &BadgeWidget::_badgeIcon);
    // _openedFrame is not registered, since OnEnable sets it at run time.
    m.Class<AbstractHintWidget>("Game.AbstractHintWidget").Base<engine::Behaviour>();
    m.Class<SimpleHintWidget>("Game.SimpleHintWidget")
        .Base<AbstractHintWidget>()
        .Field("_text", &SimpleHintWidget::_text);
    // The shared fields are registered once on the base, so the two subclasses below add just
    // their names. _isEnabled is among them, which lets data describe an animation that is already
    // running.
    m.Class<SpriteAnimationBase>("Game.SpriteAnimationBase")
        .Base<engine::Behaviour>()
        .Field("_sprites", &SpriteAnimationBase::_sprites)
        .Field("_framePerSeconds", &SpriteAnimationBase::_framePerSeconds)
        .Field("_isEnabled", &SpriteAnimationBase::_isEnabled);
    m.Class<SpriteAnimation>("Game.SpriteAnimation").Base<SpriteAnimationBase>();
    m.Class<SpriteRendererAnimation>("Game.SpriteRendererAnimation").Base<SpriteAnimationBase>();
    m.Class<ResetPositionOnCreate>("Game.ResetPositionOnCreate")
        .Base<engine::Behaviour>()
        .Field("_position", &ResetPositionOnCreate::_position);
}

} // namespace game
