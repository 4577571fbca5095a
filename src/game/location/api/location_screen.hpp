// The location's main screen, as other features test for it on the screen stack. The location
// meta-game defines the screen itself.
#pragma once

#include "ui/screens/screen_types.hpp"

namespace game {

class LocationScreen : public ui::IUIScreenBase {};

} // namespace game
