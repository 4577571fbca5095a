/*
 * Keeps the callback of the open question and calls it at most once. `Ask` stores it, and both
 * buttons, `Cancel` and a following `Ask` end in `Answer`, which takes it out again.
 */
#include "game/monetization/purchases/store_purchase_panel.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"

namespace game {

void StorePurchasePanel::Awake() {
    _clicks.Add(_buyButton->onClick.Subscribe([this] { Answer(StoreAnswer::Confirm); }));
    _clicks.Add(_cancelButton->onClick.Subscribe([this] { Answer(StoreAnswer::Cancel); }));
    _panel->SetActive(false);
}

void StorePurchasePanel::OnDestroy() {
    _clicks.Clear();
    _answered = {}; // the store hears nothing: the purchase stays unanswered, as when a dialog is lost
}

void StorePurchasePanel::Ask(const app::StoreProduct& product, std::function<void(StoreAnswer)> answered) {
    Answer(StoreAnswer::Cancel);
    _answered = std::move(answered);
    _product->SetTerm(std::string(ProductTermPrefix) + product.definitionId);
    _price->SetText(product.metadata.localizedPriceString);
    _panel->SetActive(true);
}

bool StorePurchasePanel::IsShown() const {
    return _panel && _panel->ActiveSelf();
}

void StorePurchasePanel::Answer(StoreAnswer answer) {
    // Emptied before the call: when the callback takes the screen off the stack and hiding cancels
    // again, that second `Answer` finds nothing and returns.
    auto answered = std::exchange(_answered, {});
    if (!answered)
        return;
    _panel->SetActive(false);
    answered(answer);
}

} // namespace game
