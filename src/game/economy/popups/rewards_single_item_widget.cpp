/*
 * Fills one reward row and forwards clicks on its information button to `InfoClick`. Each part of
 * the row may be missing: the setters then do nothing and the getters report an empty value, while
 * `AnimRoot` throws.
 */
#include "game/economy/popups/rewards_single_item_widget.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RewardsSingleItemWidget::Awake() {
    // Subscribed once for the row's life; the click reads `InfoClick` at that moment, so the
    // action can be swapped or emptied for another reward without subscribing again.
    if (_infoButton)
        _infoClick = _infoButton->onClick.Subscribe([this] {
            if (auto action = InfoClick) // copied: the action may clear itself
                action();
        });
}

void RewardsSingleItemWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (!_icon)
        return;
    // Worked out before the move below, which leaves `sprite` null.
    const bool shown = sprite != nullptr;
    _icon->SetSprite(std::move(sprite));
    _icon->Owner().SetActive(shown);
}

bool RewardsSingleItemWidget::IconShown() const {
    // Needs both an active object and a sprite, so an icon that was activated without a picture
    // doesn't count as shown.
    return _icon && _icon->Owner().ActiveSelf() && _icon->GetSprite() != nullptr;
}

void RewardsSingleItemWidget::SetAmount(const std::string& text) {
    if (_amount)
        _amount->SetText(text);
}

const std::string& RewardsSingleItemWidget::AmountText() const {
    static const std::string none;
    return _amount ? _amount->Text() : none;
}

void RewardsSingleItemWidget::SetTitleText(const std::string& text) {
    if (!_title)
        return;
    _title->SetText(text);
    // An empty title hides its object, and a later non-empty one shows it again.
    _title->Owner().SetActive(!text.empty());
}

engine::Transform& RewardsSingleItemWidget::AnimRoot() const {
    if (!_animRoot)
        throw runtime::InvalidOperationException("The reward row '" + Owner().Name() +
                                                 "' has no animated root");
    return *_animRoot;
}

void RewardsSingleItemWidget::Reflect(runtime::ClassBuilder<RewardsSingleItemWidget>& t) {
    t.Field("_animRoot", &RewardsSingleItemWidget::_animRoot)
        .Field("_icon", &RewardsSingleItemWidget::_icon)
        .Field("_title", &RewardsSingleItemWidget::_title)
        .Field("_amount", &RewardsSingleItemWidget::_amount)
        .Field("_infoButton", &RewardsSingleItemWidget::_infoButton);
}

} // namespace game
