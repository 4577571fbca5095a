// The offer window's screen, as other features test for it on the screen stack. The store features
// define the screen itself.
#pragma once

#include "ui/screens/screen_types.hpp"

namespace game {

class OfferScreen : public ui::IUIScreenBase {};

} // namespace game
