// Creates and deletes the location's offer badges and decides whether a popup offer may open by itself.
// One per location container.
#pragma once

#include "game/monetization/api/offers_controller.hpp"
#include "runtime/di/inject.hpp"

#include <cstdint>
#include <memory>

namespace app {
class IAssetProvider;
}
namespace ecs {
class Entity;
}
namespace engine {
class SceneLoader;
}
namespace ui {
class IScreenManager;
}

namespace game {

class IOfferModel;
class ITutorialController;
class OffersSideRootView;
class VisualContext;

class OffersController final : public IOffersController {
public:
    struct Services {
        VisualContext& Visual;
        app::IAssetProvider* Assets;  ///< none: badges get no icons
        engine::SceneLoader* Scenes;  ///< none: badges get no object
        OffersSideRootView* SideRoot; ///< none: badges get no object
        ui::IScreenManager& Screens;
        ITutorialController& Tutorial;
    };
    explicit OffersController(Services services);

    /// A new badge entity for `model`, advertising `contextData` (handed back to the click action).
    /// Its object is built from the template `model.ViewId()` under the side strip at once; a template
    /// that cannot be built is logged and leaves the badge without an object. Icons load afterwards.
    ecs::Entity& CreateOffer(std::shared_ptr<IOfferModel> model, const BankItemModel* contextData);
    /// Destroys the badge's object and the entity; null is ignored.
    void DeleteOffer(ecs::Entity* offerEntity);
    bool TryShowOffer(const BankItemModel& model, bool isLastChance) override;

    /// What a badge's tap does for that action: opens the item's window, the bank's packs, or nothing.
    /// An unknown action, or a window action on an item without a `WindowOfferModel`, is an
    /// `ArgumentOutOfRangeException`.
    void RunClick(const IOfferModel& model, const BankItemModel* item);

private:
    void LoadView(ecs::Entity& entity, const BankItemModel* item);

    Services _s;
    std::uint64_t _nextId = 0;
};

} // namespace game
