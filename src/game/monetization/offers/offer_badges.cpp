/*
 * Keeps badge entities for the first offered bank items and drives the widget that draws each of
 * them. BankItemOffersSystem compares the offered items with the entities carrying VBankItemOffer
 * whenever the active items change, and creates or deletes badges through OffersController.
 * OffersWithTimerSystem pushes purchasability and remaining time into each badge's
 * SideOfferWidget. The widget stores what it is told and redraws from those fields, so its title,
 * icons and state can be set in any order.
 */
#include "game/monetization/offers/offer_badges.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/monetization/offers/offers_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "game/shell/api/visual_context.hpp"
#include "ui/controls/ui_button.hpp"

#include <algorithm>

namespace game {

// ---- badge widget -------------------------------------------------------------------------------------

void SideOfferWidget::Awake() {
    // The handler reads Click at the moment of the press, so Click may be assigned or exchanged
    // long after Awake.
    if (auto* button = _button.Get())
        _click = button->Click.Subscribe([this] {
            auto run = Click;
            if (run)
                run();
        });
    RefreshText();
}

void SideOfferWidget::OnEnable() {
    // Drops the time left from an earlier use; the next Execute sees that the text differs and
    // writes the current one.
    SetTimerText({});
}

void SideOfferWidget::HideHint() {
    if (auto* hint = _txtHint.Get())
        if (auto* parent = hint->Owner().GetTransform().Parent())
            parent->Owner().SetActive(false);
}

void SideOfferWidget::OnDestroy() {
    // The handler captures this, so the connection must end with the widget.
    _click.Disconnect();
}

void SideOfferWidget::SetTimerText(std::string text) {
    _timer = std::move(text);
    RefreshText();
}

void SideOfferWidget::SetTextTerm(std::string term) {
    _titleTerm = std::move(term);
    RefreshText();
}

void SideOfferWidget::RefreshText() {
    if (auto* timer = _txtTimer.Get()) {
        timer->SetText(_timer);
        // A label on a plate of its own takes the plate along, so an offer without a time shows none.
        engine::SceneObject* plate = &timer->Owner();
        // The badge's own object is excluded: for a label directly under it, switching the parent
        // off would hide the whole badge, so only the label is switched.
        if (auto* parent = plate->GetTransform().Parent(); parent && &parent->Owner() != &Owner())
            plate = &parent->Owner();
        plate->SetActive(!_timer.empty());
    }
    if (auto* title = _txtTitle.Get()) {
        if (auto* localized = title->Owner().GetComponent<engine::LocalizedLabel>()) {
            // RefreshText also runs on each timer change, so the term is handed over only when it
            // differs. Without a LocalizedLabel the term itself is shown as text.
            if (localized->Term() != _titleTerm)
                localized->SetTerm(_titleTerm);
        } else {
            title->SetText(_titleTerm);
        }
    }
}

void SideOfferWidget::SetCanPurchase(bool canPurchase) {
    const bool changed = canPurchase != _canPurchase;
    _canPurchase = canPurchase;
    // _canPurchase starts as false, so a first call with false counts as unchanged while the
    // button may still be interactable; comparing with the button's own state catches that.
    if (auto* button = _button.Get(); button && (changed || button->Interactable() != canPurchase))
        button->SetInteractable(canPurchase);
    if (changed)
        RefreshIcon();
    // The hint only opens while the item cannot be bought, so it is put away once that ends.
    if (changed && canPurchase)
        HideHint();
}

void SideOfferWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    _icon = std::move(sprite);
    RefreshIcon();
}

void SideOfferWidget::SetActiveIcon(std::shared_ptr<const engine::Sprite> sprite) {
    _activeIcon = std::move(sprite);
    RefreshIcon();
}

void SideOfferWidget::RefreshIcon() {
    auto* image = _imgIcon.Get();
    if (!image)
        return;
    // The active icon needs both a purchasable item and a sprite; otherwise _icon is used, and
    // with neither sprite the image object is switched off.
    auto icon = _canPurchase && _activeIcon ? _activeIcon : _icon;
    image->Owner().SetActive(icon != nullptr);
    // The move comes last because it empties icon, which the visibility test above still needs.
    image->SetSprite(std::move(icon));
}

void SideOfferWidget::OnPointerDown(engine::PointerEventData&) {
    auto* hint = _txtHint.Get();
    if (!hint)
        return;
    // The hint's panel is the label's parent; a second touch puts it away again.
    engine::SceneObject& panel = hint->Owner().GetTransform().Parent()
                                     ? hint->Owner().GetTransform().Parent()->Owner()
                                     : hint->Owner();
    // A panel that is open closes; a purchasable item or an empty term keeps it closed.
    if (panel.ActiveSelf() || _canPurchase || _hintTerm.empty()) {
        panel.SetActive(false);
        return;
    }
    // The term is applied on opening, which is why SetHintTerm needs no refresh.
    if (auto* localized = hint->Owner().GetComponent<engine::LocalizedLabel>())
        localized->SetTerm(_hintTerm);
    panel.SetActive(true);
}

// ---- which items have badges --------------------------------------------------------------------------

BankItemOffersSystem::BankItemOffersSystem(GameContext& game, VisualContext& visual,
                                           std::shared_ptr<OffersController> offers)
    : _gameContext(game)
    , _visual(visual)
    , _offersController(std::move(offers)) {
    _cache.reserve(4);
}

void BankItemOffersSystem::Initialize() {
    Update();
}

std::vector<ecs::MonitorPtr> BankItemOffersSystem::Subscribe() {
    // The callback ignores which entity changed, since Update compares the whole state each time.
    return {ecs::GroupExtension::OnAddedOrRemoved(_gameContext.AllOf<CActiveBankItems>(),
                                                  ecs::EventMonitorProcessor([this] { Update(); }))};
}

void BankItemOffersSystem::Update() {
    // Works on a copy of the group, because the calls below create and delete entities.
    const auto badges = _visual.AllOf<VBankItemOffer>().ToArray();
    _cache.assign(badges.begin(), badges.end());

    // Keeps the order of the active items, which decides who gets a badge. Without a
    // CActiveBankItems component the list stays empty and each existing badge is deleted.
    std::vector<const BankItemModel*> offered;
    if (const auto* active = _gameContext.Get<CActiveBankItems>())
        for (const BankItemModel* item : active->Value)
            if (item && item->_offer)
                offered.push_back(item);

    const auto hasBadge = [this](const BankItemModel* item) {
        return std::any_of(_cache.begin(), _cache.end(), [item](ecs::Entity* badge) {
            const BankItemModel* owner = badge->Get<VBankItemOffer>()->Value;
            // Items match by _id, so a different model object with the same id does not get a
            // second badge.
            return owner && owner->_id == item->_id;
        });
    };
    // The limit applies to the position in offered, not to the number of badges. With badges on A
    // and B and the order C, A, B, C gets one, A is skipped and B is not reached but survives the
    // loop below: three badges.
    for (std::size_t i = 0; i < offered.size() && i < MaxBadgeCount; ++i) {
        if (hasBadge(offered[i]))
            continue;
        ecs::Entity& badge = _offersController->CreateOffer(offered[i]->_offer, offered[i]);
        // This component is what later runs of Update and the timer system find the badge by.
        badge.Set<VBankItemOffer>(offered[i]);
    }
    // _cache holds only badges from before this run, so those just created are not examined.
    for (ecs::Entity* badge : _cache) {
        const BankItemModel* owner = badge->Get<VBankItemOffer>()->Value;
        const bool stillOffered =
            owner && std::any_of(offered.begin(), offered.end(),
                                 [owner](const BankItemModel* item) { return item->_id == owner->_id; });
        if (!stillOffered)
            _offersController->DeleteOffer(badge);
    }
    // Entity pointers are not kept between runs, as the entities may be gone by then.
    _cache.clear();
}

void BankItemOffersSystem::TearDown() {
    // Selects by VOffer rather than VBankItemOffer, so offer entities without a bank item go too.
    for (ecs::Entity* badge : _visual.AllOf<VOffer>().ToArray())
        _offersController->DeleteOffer(badge);
}

// ---- timers -------------------------------------------------------------------------------------------

OffersWithTimerSystem::OffersWithTimerSystem(VisualContext& visual, IBankItemsController& bank,
                                             const engine::Localization* texts)
    : _visual(visual)
    , _bankItemsController(bank)
    , _texts(texts) {}

void OffersWithTimerSystem::Execute() {
    for (ecs::Entity* badge : _visual.AllOf<VBankItemOffer, VOfferView>().ToArray()) {
        const BankItemModel* item = badge->Get<VBankItemOffer>()->Value;
        SideOfferWidget* view = badge->Get<VOfferView>()->View.Get();
        if (!item || !view)
            continue;
        const auto [status, seconds] = _bankItemsController.GetRemainingSec(*item);
        (void)status;
        view->SetCanPurchase(_bankItemsController.IsPurchasingEnabled(*item));
        std::string text;
        // Without a remaining time or localization the text stays empty, which hides the timer.
        if (seconds && _texts)
            text = TimeExtensions::SecondsToTime(*_texts, *seconds, true);
        // Runs every frame, so the labels are touched only when the visible text changes.
        if (text != view->TimerText())
            view->SetTimerText(std::move(text));
    }
}

} // namespace game
