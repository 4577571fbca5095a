// The hub's side strip of offer badges. The hub shows and hides it with itself and decides, from the
// tutorial's flags, whether its badges may be seen; the offers feature creates the badges under
// `_offersRoot`.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/views/ui_view.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class OffersSideRootView final : public ui::UIView {
public:
    engine::Ref<engine::SceneObject> _offersRoot; ///< the rectangle the badges are created under

    /// Activates or deactivates `_offersRoot`; without one it does nothing.
    void SetOffersVisible(bool visible);
};

} // namespace game
