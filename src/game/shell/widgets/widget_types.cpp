#include "game/shell/widgets/widget_types.hpp"

#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "game/shell/widgets/badge_widget.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterWidgetTypes(runtime::ModuleBuilder& m) {
    m.Interface<IBadgeWidget>("Game.IBadgeWidget");
    m.Class<BadgeWidget>("Game.BadgeWidget")
        .Base<engine::Behaviour>()
        .Implements<IBadgeWidget>()
        .Field("_badgeIcon", &BadgeWidget::_badgeIcon);
    m.Class<AbstractHintWidget>("Game.AbstractHintWidget").Base<engine::Behaviour>();
    m.Class<SimpleHintWidget>("Game.SimpleHintWidget")
        .Base<AbstractHintWidget>()
        .Field("_text", &SimpleHintWidget::_text);
}

} // namespace game
