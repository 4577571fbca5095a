#include "game/mission/clues/install_clues.hpp"

namespace game {

void InstallClueBindings(runtime::di::Container&) {}

} // namespace game
