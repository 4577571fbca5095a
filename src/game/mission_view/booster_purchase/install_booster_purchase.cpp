#include "game/mission_view/api/install_booster_purchase.hpp"

namespace game {

void InstallBoosterPurchaseBindings(runtime::di::Container&) {}

} // namespace game
