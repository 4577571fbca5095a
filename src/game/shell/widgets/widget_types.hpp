// The shared widgets' registrations for scene files.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// "Game.IBadgeWidget", "Game.BadgeWidget", "Game.AbstractHintWidget", "Game.SimpleHintWidget", the
/// sprite animations and "Game.ResetPositionOnCreate", in that order.
void RegisterWidgetTypes(runtime::ModuleBuilder& m);

} // namespace game
