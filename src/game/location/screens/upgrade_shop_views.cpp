/*
 * Applies state that callers have already worked out to the scene objects of the upgrade shop and
 * the delivered-order popup. Calls go downwards: the shop view drives its delivery panel, a row
 * drives its markers, and shared helpers switch objects on and off and swap pictures. Taps go the
 * other way, from a button subscribed in Awake to whatever callback is assigned at that moment.
 * Each scene reference is tested before use, so a part that isn't there is skipped without an
 * error.
 */
#include "game/location/screens/upgrade_shop_views.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_progress_bar.hpp"

namespace game {

namespace {

void Activate(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get())
        o->SetActive(active);
}

// A null sprite hides the image's whole object and leaves the old picture in it. The null test for
// SetActive has to come before the move, which empties `sprite`.
void ShowSprite(engine::UiImage* image, std::shared_ptr<const engine::Sprite> sprite) {
    if (!image)
        return;
    image->Owner().SetActive(sprite != nullptr);
    if (sprite)
        image->SetSprite(std::move(sprite));
}

} // namespace

// Both looks are set on every call, so they can't be on together: (true, false) leaves only `_off`
// active, and (false, true) leaves neither, because `visible` wins over `lit`.
void UpgradeMarker::Show(bool visible, bool lit) {
    Activate(_off, visible && !lit);
    Activate(_on, visible && lit);
}

void UpgradeListItemWidget::Awake() {
    if (auto* b = _button.Get())
        _click = b->onClick.Subscribe([this] {
            // The action is copied before it runs, because it may replace or clear `Click`, for
            // example through ResetLook, and a std::function must not be destroyed during its own
            // call. Reading it at tap time also lets it be assigned after Awake.
            if (auto action = Click)
                action();
        });
}

void UpgradeListItemWidget::SetSelected(bool selected) {
    if (auto* content = _content.Get()) {
        auto p = content->AnchoredPosition();
        // The x is absolute, not an offset, so selecting twice with the default 40 still gives 40,
        // and deselecting gives 0. The y is kept.
        p.x = selected ? _selectedX : 0;
        content->SetAnchoredPosition(p);
    }
    for (const auto& marker : _selection)
        Activate(marker, selected);
}

void UpgradeListItemWidget::SetNameTerm(const std::string& term) {
    if (auto* name = _name.Get())
        name->SetTerm(term);
}

// The name and the unlock label's text are not cleared here, so whoever reuses the row must set
// them again.
void UpgradeListItemWidget::ResetLook() {
    Click = {};
    SetSelected(false);
    for (const auto& level : _levels)
        if (auto* l = level.Get())
            l->Show(false, false);
    Activate(_maxBadge, false);
    Activate(_locked, false);
    Activate(_delivery, false);
    Activate(_recommended, false);
}

void UpgradeProgressBar2Widget::SetNameTerm(const std::string& term) {
    if (auto* name = _name.Get())
        name->SetTerm(term);
}

void UpgradeProgressBar2Widget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    ShowSprite(_icon.Get(), std::move(sprite));
}

void UpgradeProgressBar2Widget::SetText(const std::string& value) {
    if (auto* bar = _bar.Get())
        bar->SetText(value);
}

void UpgradeProgressBar2Widget::SetText(const std::string& value, const std::string& potential) {
    if (auto* bar = _bar.Get())
        bar->SetText(value, potential);
}

void UpgradeProgressBar2Widget::SetProgress(float back, float front, ui::AnimDirection anim) {
    if (auto* bar = _bar.Get())
        bar->SetValue(back, front, anim);
}

void UpgradeProgressBar2Widget::SetProgress(float front, const std::string& text, ui::AnimDirection anim) {
    if (auto* bar = _bar.Get())
        bar->SetValue(front, anim);
    SetText(text);
}

// `min` and `max` go through the two-string SetText, so `max` takes the slot of `potential`.
void UpgradeProgressBar2Widget::SetProgress(float back, float front, const std::string& min,
                                            const std::string& max, ui::AnimDirection anim) {
    SetProgress(back, front, anim);
    SetText(min, max);
}

void UpgradeProgressBar2Widget::SetBaseProgress(float back, const std::string& text, ui::AnimDirection anim) {
    if (auto* bar = _bar.Get())
        bar->SetBackValue(back, anim);
    SetText(text);
}

void DeliveryWidget::SetTimerText(const std::string& text) {
    if (auto* bar = _bar.Get())
        bar->SetText(text);
}

void DeliveryWidget::SetProgress(float value) {
    if (auto* bar = _bar.Get())
        bar->SetValue(value, ui::AnimDirection::Forward);
}

void DeliveryWidget::SetOnItsWay(bool onItsWay) {
    if (auto* caption = _caption.Get())
        caption->SetTerm(onItsWay ? "Window/UpgradeStore/OnItsWay" : "Window/UpgradeStore/DeliveryTakes");
    // Only the fill object is switched; the bar's value is not reset here.
    if (auto* fill = _fill.Get())
        fill->SetActive(onItsWay);
}

void UpgradeShopView::Awake() {
    ui::UIPopupView::Awake();
    if (auto* b = _btCurrency.Get())
        _clicks.push_back(b->Click.Subscribe([this] {
            // Copied for the same reason as a row's `Click`: the action may reassign the callback
            // while it runs.
            if (auto action = BuyButtonClick)
                action();
        }));
    if (auto* b = _btVideo.Get())
        _clicks.push_back(b->Click.Subscribe([this] {
            if (auto action = AdsButtonClick)
                action();
        }));
}

void UpgradeShopView::SetDetailVisible(bool visible) {
    Activate(_detail, visible);
}

void UpgradeShopView::SetItemSprite(std::shared_ptr<const engine::Sprite> sprite) {
    ShowSprite(_itemImage.Get(), std::move(sprite));
}

// Hiding leaves the caption and time as they were. Showing does not set the bar's progress, which
// goes separately through DeliveryWidget::SetProgress.
void UpgradeShopView::SetDeliveryPanel(bool visible, const std::string& text, bool onItsWay) {
    auto* panel = _deliveryPanel.Get();
    if (!panel)
        return;
    panel->Owner().SetActive(visible);
    if (!visible)
        return;
    panel->SetOnItsWay(onItsWay);
    panel->SetTimerText(text);
}

void UpgradeShopView::SetUnlockText(bool visible, const std::string& text) {
    if (auto* label = _txtUnlock.Get()) {
        label->Owner().SetActive(visible);
        // Written even when hidden, so hiding with the default argument also clears the old text.
        label->SetText(text);
    }
}

void UpgradeShopView::SetCurrencyButton(bool visible, const std::string& title) {
    if (auto* b = _btCurrency.Get()) {
        b->Owner().SetActive(visible);
        // An empty title means keep the current one, so a caller can show the button first and
        // supply its title in a later call.
        if (visible && !title.empty())
            b->SetTitleText(title);
    }
}

void UpgradeShopView::SetVideoButton(bool visible, const std::string& title) {
    if (auto* b = _btVideo.Get()) {
        b->Owner().SetActive(visible);
        if (visible && !title.empty())
            b->SetTitleText(title);
    }
}

void DeliveredOrderView::SetOpenVfx(bool on) {
    Activate(_openVfx, on);
}

void DeliveredOrderView::SetBlurredBox(bool on) {
    Activate(_blurredBox, on);
}

void DeliveredOrderView::SetDescription(std::string term, std::vector<std::string> arguments) {
    if (auto* label = _description.Get()) {
        // Arguments go in before the term, so the new term never stands with the previous item's
        // arguments.
        label->SetArguments(std::move(arguments));
        label->SetTerm(std::move(term));
    }
}

// Unlike ShowSprite, a null sprite changes nothing here: the current picture stays and the
// object's active state is untouched.
void DeliveredOrderView::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = _itemImage.Get())
        if (sprite)
            image->SetSprite(std::move(sprite));
}

} // namespace game
