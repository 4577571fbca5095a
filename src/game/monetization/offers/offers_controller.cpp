/*
 * Turns an offer model into a badge entity and carries out the badge's tap. CreateOffer stores the
 * id and model on the entity, then LoadView spawns the scene object, fills its widget and wires
 * its click to RunClick. RunClick opens a screen chosen by the model's action, while TryShowOffer
 * opens a popup without a tap if the location is free for it. DeleteOffer undoes CreateOffer by
 * way of the object handle that LoadView left on the entity.
 */
#include "game/monetization/offers/offers_controller.hpp"

#include "app/assets/asset_provider.hpp"
#include "ecs/entity.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/monetization/api/offers_side_root_view.hpp"
#include "game/monetization/offers/offer_badges.hpp"
#include "game/monetization/offers/offer_configs.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>

namespace game {

namespace {

// The widget handle and the name are taken by value, so the suspended coroutine owns its copies
// and does not depend on the caller's locals after LoadView has returned.
runtime::Task<> LoadIconAsync(app::IAssetProvider* assets, engine::Ref<SideOfferWidget> widget,
                              std::string name, bool active) {
    // An empty name means the model has no icon for this state; the widget is left as it is and
    // nothing is logged.
    if (name.empty())
        co_return;
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = co_await assets->LoadAsync<engine::Sprite>(name, "Persistent");
    } catch (const std::exception&) {
        runtime::Log::Failure("[Offers] No badge icon '" + name + "': ");
        co_return;
    }
    // The badge can be deleted while the sprite loads. The handle then gives null and the sprite
    // is dropped.
    if (auto* w = widget.Get()) {
        if (active)
            w->SetActiveIcon(std::move(sprite));
        else
            w->SetIcon(std::move(sprite));
    }
}

// Gives the number rather than the name, so a value outside the enum can still be printed: 7
// becomes "7".
std::string ActionName(OfferActionType action) {
    return std::to_string(static_cast<int>(action));
}

} // namespace

OffersController::OffersController(Services services)
    : _s(services) {}

// Ids are counted up before use, so the first badge of a controller gets 1. VOffer has to be set
// before LoadView runs, because LoadView reads the model back from the entity.
ecs::Entity& OffersController::CreateOffer(std::shared_ptr<IOfferModel> model,
                                           const BankItemModel* contextData) {
    ecs::Entity& entity = _s.Visual.CreateEntity();
    entity.Set<VOfferId>(++_nextId);
    entity.Set<VOffer>(std::move(model));
    LoadView(entity, contextData);
    return entity;
}

void OffersController::LoadView(ecs::Entity& entity, const BankItemModel* item) {
    const std::shared_ptr<IOfferModel> model = entity.Get<VOffer>()->Value;
    // With one of these absent the entity keeps its id and model but gets neither VOfferObject nor
    // VOfferView, so code that reads those components must allow for their absence.
    if (!model || !_s.Scenes || !_s.SideRoot || !_s.SideRoot->_offersRoot)
        return;
    engine::SceneObject* object = nullptr;
    try {
        object = &_s.Scenes->Instantiate(model->ViewId(), &_s.SideRoot->_offersRoot->GetTransform());
    } catch (const std::exception& e) {
        runtime::Log::Error("[Offers] No badge from '" + model->ViewId() + "': " + e.what());
        return;
    }
    // Stored before the widget is looked up, so that DeleteOffer can destroy the object even if
    // the template has no SideOfferWidget.
    entity.Add<VOfferObject>().Object = engine::Ref<engine::SceneObject>(object);
    auto* widget = object->GetComponent<SideOfferWidget>();
    if (!widget)
        return;
    entity.Add<VOfferView>().View = engine::Ref<SideOfferWidget>(widget);
    // Icons, texts and the click come only from a SideOfferModel. With another kind of model the
    // object and the view component stay, but the widget is not filled here.
    const auto* side = dynamic_cast<const SideOfferModel*>(model.get());
    if (!side)
        return;
    if (_s.Assets) {
        // The caller's scope; the widget's handle tells a load that ends late that the badge is gone.
        (void)LoadIconAsync(_s.Assets, widget, side->InactiveIcon(), false);
        (void)LoadIconAsync(_s.Assets, widget, side->ActiveIcon(), true);
    }
    widget->SetTextTerm(side->Term());
    widget->SetHintTerm(side->HintTerm());
    widget->SetCanPurchase(false);
    // The click holds the model weakly, so the widget does not keep it alive, and a tap after the
    // model is gone does nothing. The item is held as a plain pointer and must outlive the click.
    std::weak_ptr<IOfferModel> weakModel = model;
    widget->Click = [this, weakModel, item] {
        if (auto m = weakModel.lock())
            RunClick(*m, item);
    };
}

void OffersController::DeleteOffer(ecs::Entity* offerEntity) {
    if (!offerEntity)
        return;
    // The object goes first, since its handle lives in a component of the entity destroyed below.
    // A badge without an object, or whose object is already gone, still loses its entity.
    if (auto* holder = offerEntity->Get<VOfferObject>())
        if (auto* object = holder->Object.Get())
            object->GetWorld().Destroy(*object);
    offerEntity->Destroy();
}

void OffersController::RunClick(const IOfferModel& model, const BankItemModel* item) {
    switch (model.Action()) {
    case OfferActionType::None:
        return;
    case OfferActionType::OpenWindow:
    case OfferActionType::Popup: {
        // A null item, an item without a window and a window of another type all give null here
        // and end in the exception below.
        auto window = item ? std::dynamic_pointer_cast<const WindowOfferModel>(item->_offerWindow) : nullptr;
        if (!window) {
            std::string name;
            // The name is only for the message: it stays empty when there is no window, and is "?"
            // when the window's type is not registered.
            if (item && item->_offerWindow) {
                const IOfferWindowModel& w = *item->_offerWindow;
                const auto* info = runtime::TypeRegistry::Current().Find(typeid(w));
                name = info ? std::string(info->Name()) : std::string("?");
            }
            throw runtime::ArgumentOutOfRangeException("OfferWindow", "Unsupported type " + name);
        }
        // the manager's (the application's)
        (void)ui::ScreenManagerExtensions::ShowAsync<OfferScreen, OfferScreen::Args>(
            _s.Screens, std::make_shared<OfferScreen::Args>(std::move(window), item, false));
        return;
    }
    case OfferActionType::OpenShop:
        // the manager's (the application's)
        (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
            _s.Screens, std::make_shared<BankScreen::Args>(BankCategory::Pack));
        return;
    }
    // Reached only by an action that matches no case, as each case above returns or throws.
    throw runtime::ArgumentOutOfRangeException(
        "Action", runtime::Format("{0}: Unknown Action {1}", model.ViewId(), ActionName(model.Action())));
}

// For a popup, true means that showing the window was started, not that it has finished. For other
// items nothing is opened, and the result tells whether the item has a limited-time filter; an
// empty filter list gives false.
bool OffersController::TryShowOffer(const BankItemModel& item, bool isLastChance) {
    if (item._offer && item._offer->Action() == OfferActionType::Popup) {
        auto window = std::dynamic_pointer_cast<const WindowOfferModel>(item._offerWindow);
        // The popup opens only over the location screen and with no tutorial step active. A
        // refusal changes nothing, so the caller can ask again later.
        if (!window || !ui::ScreenManagerExtensions::IsOnTop<ILocationScreen>(_s.Screens) ||
            _s.Tutorial.HasActiveStep())
            return false;
        // the manager's (the application's)
        (void)ui::ScreenManagerExtensions::ShowAsync<OfferScreen, OfferScreen::Args>(
            _s.Screens, std::make_shared<OfferScreen::Args>(std::move(window), &item, isLastChance));
        return true;
    }
    return std::any_of(item._viewFilters.begin(), item._viewFilters.end(), [](const auto& filter) {
        return dynamic_cast<const LimitedTimeOfferViewFilter*>(filter.get()) != nullptr;
    });
}

} // namespace game
