/*
 * Fills the small widgets of the location's windows with icons, amounts and looks, tolerating
 * references that a template left empty. Icons arrive late: LoadIconLater takes a request number
 * from the widget and starts a coroutine, which hands over its sprite only if that number is still
 * the newest. The booster button keeps one look as its state and derives from it which button
 * shows, the glitter and the greying.
 */
#include "game/location/windows/window_widgets.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "ui/controls/ui_button.hpp"

#include <algorithm>

namespace game {

void ShowIcon(engine::UiImage* image, std::shared_ptr<const engine::Sprite> sprite) {
    if (!image)
        return;
    // The sprite is tested before it is moved away on the next line; in the other order it could
    // already read as null and hide the image.
    image->Owner().SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

namespace {

// The name and the reference are taken by value so that they live in the coroutine's frame after
// the caller has returned; `assets` is a bare pointer that the frame does not keep alive.
runtime::Task<> LoadIconTask(app::IAssetProvider* assets, engine::Ref<IconTarget> target,
                             std::string iconName, std::uint64_t request) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = co_await assets->LoadAsync<engine::Sprite>(iconName, "Persistent");
    } catch (const std::exception&) {
        sprite = nullptr; // a picture that cannot be loaded shows as none
    }
    // The widget is looked up only after the wait, as it may have gone meanwhile. If request 1
    // finishes after request 2 was begun, the counter is 2, the check fails and the old picture is
    // dropped.
    if (auto* widget = target.Get(); widget && widget->IsCurrentIconRequest(request))
        widget->SetIcon(std::move(sprite));
}

} // namespace

void LoadIconLater(app::IAssetProvider& assets, engine::Ref<IconTarget> target, std::string iconName) {
    auto* widget = target.Get();
    if (!widget)
        return;
    // Numbered before the empty-name check, so that clearing the icon also makes a load still
    // under way outdated.
    const std::uint64_t request = widget->BeginIconRequest();
    if (iconName.empty()) {
        widget->SetIcon(nullptr);
        return;
    }
    (void)LoadIconTask(&assets, std::move(target), std::move(iconName), request); // the caller's scope
}

// Passes the addresses of the actions rather than copies, so that actions may be assigned after
// this has run.
void BriefingBoosterWidget::Awake() {
    _clicks.push_back(ui::RunOnClick(_btNormal, &NormalClick));
    _clicks.push_back(ui::RunOnClick(_btSelected, &SelectedClick));
    _clicks.push_back(ui::RunOnClick(_btPurchasable, &PurchasableClick));
    _clicks.push_back(ui::RunOnClick(_btDisabled, &DisabledClick));
    // Brings the buttons, glitter and greying in line with the stored look, whatever state the
    // template left them in.
    SetLook(_look);
}

ui::UIButton* BriefingBoosterWidget::ButtonOf(BoosterLook look) const {
    switch (look) {
    case BoosterLook::Normal:
        return _btNormal.Get();
    case BoosterLook::Selected:
        return _btSelected.Get();
    case BoosterLook::Purchasable:
        return _btPurchasable.Get();
    case BoosterLook::Disabled:
        return _btDisabled.Get();
    }
    // Reached only by a value outside the enum; callers must expect null in any case, as a button
    // may be missing.
    return nullptr;
}

void BriefingBoosterWidget::SetLook(BoosterLook look) {
    _look = look;
    for (BoosterLook each :
         {BoosterLook::Normal, BoosterLook::Selected, BoosterLook::Purchasable, BoosterLook::Disabled})
        if (auto* button = ButtonOf(each))
            button->Owner().SetActive(each == look);
    if (auto* glitter = _glitter.Get())
        glitter->SetActive(look == BoosterLook::Selected);
    for (const auto& icon : _icons)
        if (auto* image = icon.Get())
            image->SetGreyedOut(look == BoosterLook::Disabled);
}

void BriefingBoosterWidget::SetAmount(int amount) {
    const std::string text = std::to_string(amount);
    for (const auto& label : _amounts)
        if (auto* l = label.Get())
            l->SetText(text);
}

void BriefingBoosterWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    // The sprite is copied to each image, not moved, since a move could leave the later ones
    // empty. Unlike ShowIcon, a null sprite does not deactivate the images.
    for (const auto& icon : _icons)
        if (auto* image = icon.Get())
            image->SetSprite(sprite);
}

void BriefingBoosterWidget::ShowHint(std::string text) {
    if (auto* hint = _hint.Get())
        hint->Show(std::move(text));
}

void BriefingBoosterWidget::ClearActions() {
    NormalClick = {};
    SelectedClick = {};
    PurchasableClick = {};
    DisabledClick = {};
}

void GoalRowWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    ShowIcon(_icon.Get(), std::move(sprite));
}

void GoalRowWidget::SetAmount(const std::optional<std::string>& text) {
    if (auto* label = _amount.Get()) {
        label->Owner().SetActive(text.has_value());
        label->SetText(text.value_or(std::string()));
    }
}

void BoostersInfoItemWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    ShowIcon(_imgBooster.Get(), std::move(sprite));
}

void BoostersInfoItemWidget::SetItemDescTerm(const std::string& term) {
    if (auto* text = _txtDescription.Get())
        text->SetTerm(term);
}

} // namespace game
