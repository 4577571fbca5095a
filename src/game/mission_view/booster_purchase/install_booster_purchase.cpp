#include "game/mission_view/booster_purchase/install_booster_purchase.hpp"

namespace game {

void InstallBoosterPurchaseBindings(runtime::di::Container&) {}

} // namespace game
