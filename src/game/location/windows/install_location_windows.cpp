#include "game/location/windows/install_location_windows.hpp"

namespace game {

void InstallLocationWindowBindings(runtime::di::Container&) {}

} // namespace game
