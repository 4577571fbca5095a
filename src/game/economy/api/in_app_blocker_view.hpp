// The location's overlay that takes every tap while a store purchase runs. A plain view: shown brought
// to the front, hidden with no flags. The location fills the application's `WeakRef` holder of it
// while it is loaded.
#pragma once

#include "ui/views/ui_view.hpp"

namespace game {

class InAppBlockerView final : public ui::UIView {};

} // namespace game
