#include "game/mission_view/api/install_hint_hand.hpp"

namespace game {

void InstallHintHandBindings(runtime::di::Container&) {}

} // namespace game
