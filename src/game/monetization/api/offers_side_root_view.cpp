/*
 * Switches the badges' root object on or off through its scene reference.
 */
#include "game/monetization/api/offers_side_root_view.hpp"

#include "engine/scene/scene_object.hpp"

namespace game {

void OffersSideRootView::SetOffersVisible(bool visible) {
    if (auto* root = _offersRoot.Get())
        root->SetActive(visible);
}

} // namespace game
