#include "game/location/screens/install_location_screens.hpp"

namespace game {

void InstallLocationScreenBindings(runtime::di::Container&) {}

} // namespace game
