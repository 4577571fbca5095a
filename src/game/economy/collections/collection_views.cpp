/*
 * Connects the widgets of the collection screens to plain callbacks and setters. Awake subscribes
 * to the buttons, and a click is passed on to whatever handler the owner has assigned at that
 * moment; the setters push state the other way, into images, labels and tweens. Widget references
 * may be unset, and each use checks for that, so a scene can leave parts out. Reflect registers
 * the fields under the names by which they are bound.
 */
#include "game/economy/collections/collection_views.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_tweens.hpp"
#include "ui/widgets/close_title_widgets.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr float ProgressSeconds = 0.3f;

// Skips unset entries, so a list with gaps still switches the rest.
void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& o : objects)
        if (o)
            o->SetActive(shown);
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

/// Calls a copy of the handler, so that it may replace or clear itself.
void Invoke(const std::function<void()>& handler) {
    // The test also skips an empty handler, which would throw if called. The copy matters when a
    // click handler ends up in Cleanup, which clears the very function that is running.
    if (auto copy = handler)
        copy();
}

} // namespace

void CollectionsView::Awake() {
    // The lambda reads BackClick at click time, so the handler may be assigned or replaced after
    // Awake.
    if (_backButton)
        _back = _backButton->onClick.Subscribe([this] { Invoke(BackClick); });
}

void CollectionsView::Reflect(runtime::ClassBuilder<CollectionsView>& t) {
    t.Field("_itemRoot", &CollectionsView::_itemRoot)
        .Field("_backButton", &CollectionsView::_backButton)
        .Field("_rowTemplate", &CollectionsView::_rowTemplate);
}

void CollectionItemSlotView::Awake() {
    // Hides the icon until a sprite arrives. An icon set before Awake is lost here.
    SetIcon(nullptr);
    if (_button)
        _click = _button->onClick.Subscribe([this] { Invoke(OnClick); });
}

void CollectionItemSlotView::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (!_icon)
        return;
    // Must be read before the move below, which leaves the pointer empty.
    const bool shown = sprite != nullptr;
    _icon->SetSprite(std::move(sprite));
    _icon->Owner().SetActive(shown);
}

// Remembers the state as well as showing it, because SetBackground needs it to decide whether its
// sprite may be shown at once.
void CollectionItemSlotView::SetIsEnough(bool enough) {
    _enough = enough;
    if (_icon)
        _icon->SetGreyedOut(!enough);
    if (_background) {
        _background->SetSprite(enough ? _normalBackground : _disabledBackground);
        _background->SetType(engine::ImageType::Sliced);
    }
}

void CollectionItemSlotView::SetBackground(std::shared_ptr<const engine::Sprite> sprite) {
    _normalBackground = std::move(sprite);
    // While the slot shows the disabled background the new sprite is only stored; the next
    // SetIsEnough(true) puts it on screen.
    if (_enough && _background)
        _background->SetSprite(_normalBackground);
}

void CollectionItemSlotView::Reflect(runtime::ClassBuilder<CollectionItemSlotView>& t) {
    t.Field("_button", &CollectionItemSlotView::_button)
        .Field("_background", &CollectionItemSlotView::_background)
        .Field("_icon", &CollectionItemSlotView::_icon)
        .Field("_amount", &CollectionItemSlotView::_amount)
        .Field("_normalBackground", &CollectionItemSlotView::_normalBackground)
        .Field("_disabledBackground", &CollectionItemSlotView::_disabledBackground);
}

void CollectionListView::Awake() {
    if (_collectButton)
        _collect = _collectButton->onClick.Subscribe([this] { Invoke(CollectButtonClick); });
    if (_rewardButton)
        _reward = _rewardButton->onClick.Subscribe([this] { Invoke(RewardButtonClick); });
    // Starts in the normal state with no reward effect. A lock applied before Awake would be
    // undone here, so call SetLockedState afterwards.
    SetActive(_rewardEffect, false);
    ShowAll(_lockedObjects, false);
    ShowAll(_normalObjects, true);
}

// Keeps the button, the marker objects and the badge in step; the badge reads "1" when there is
// something to collect and "0" otherwise.
void CollectionListView::SetCanCollect(bool canCollect) {
    _canCollect = canCollect;
    ShowAll(_canCollectObjects, canCollect);
    if (_collectButton)
        _collectButton->SetInteractable(canCollect);
    if (_badge)
        _badge->SetText(canCollect ? "1" : "0");
}

void CollectionListView::SetLockedState(const std::string& text) {
    if (_lockText)
        _lockText->SetText(text);
    ShowAll(_lockedObjects, true);
    ShowAll(_normalObjects, false);
    // A locked collection cannot be collected. SetNormalState does not bring this back, so after
    // unlocking the caller has to call SetCanCollect again.
    SetCanCollect(false);
}

void CollectionListView::SetNormalState() {
    ShowAll(_lockedObjects, false);
    ShowAll(_normalObjects, true);
}

void CollectionListView::SetCollectionImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (!_collectionImage)
        return;
    _collectionImage->SetSprite(std::move(sprite));
    // Takes its size from the current sprite, so it has to follow SetSprite.
    _collectionImage->SetNativeSize();
}

// The reward opens at a full share: 0.99 keeps the button disabled and the effect hidden, 1
// enables both.
void CollectionListView::ApplyRewardState(float k) {
    if (_rewardButton)
        _rewardButton->SetInteractable(k >= 1);
    SetActive(_rewardEffect, k >= 1);
}

// Shows the share k of the goal by moving the bar's right anchor, at once or over ProgressSeconds.
// The reward test uses k itself while the bar uses the clamped value: 1.2 fills the bar to 1 and
// opens the reward.
void CollectionListView::SetProgress(float k, bool animated) {
    // Stops the running tween first, or it would keep writing the same anchor and fight the new
    // value.
    _progressTween.Kill();
    // With no bar there is nothing to animate, so the reward state is applied immediately even
    // when animation was asked for.
    if (!_progressBar)
        return ApplyRewardState(k);
    const float target = std::clamp(k, 0.0f, 1.0f);
    engine::RectTransform* bar = _progressBar.Get();
    // Changes only the horizontal anchor and writes the vertical one back as it was.
    auto set = [bar](float x) { bar->SetAnchorMax({x, bar->AnchorMax().y}); };
    if (!animated) {
        set(target);
        return ApplyRewardState(k);
    }
    // The effect stays hidden while the bar moves, even if it was showing before, and the
    // completion callback decides about it again.
    SetActive(_rewardEffect, false);
    // Starts from where the bar stands now, so an interrupted animation continues without a jump.
    // From 0.25 to 0.75 it passes 0.5 after 0.15 seconds.
    _progressTween = ui::UiTweens::Of(GetWorld())
                         .To([bar] { return bar->AnchorMax().x; }, set, target, ProgressSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetTarget(Owner())
                         .OnComplete([this, k] { ApplyRewardState(k); });
    // The button does not wait for the tween: at k = 1 it can be clicked at once, and the effect
    // follows when the bar arrives.
    if (_rewardButton)
        _rewardButton->SetInteractable(k >= 1);
}

// Detaches the view from its owner by dropping the id and the handlers, including those of the
// slots. The button subscriptions made in Awake stay, so new handlers are enough to use the view
// again; texts, sprites and lock state remain until set anew.
void CollectionListView::Cleanup() {
    Id = 0;
    CollectButtonClick = {};
    RewardButtonClick = {};
    for (const auto& slot : _itemSlots)
        if (slot)
            slot->OnClick = {};
    if (_activatorSlot)
        _activatorSlot->OnClick = {};
    if (_resultSlot)
        _resultSlot->OnClick = {};
}

void CollectionListView::Reflect(runtime::ClassBuilder<CollectionListView>& t) {
    using V = CollectionListView;
    t.Field("_title", &V::_title)
        .Field("_collectionImage", &V::_collectionImage)
        .Field("_background", &V::_background)
        .Field("_itemSlots", &V::_itemSlots)
        .Field("_activatorSlot", &V::_activatorSlot)
        .Field("_resultSlot", &V::_resultSlot)
        .Field("_collectButton", &V::_collectButton)
        .Field("_effectText", &V::_effectText)
        .Field("_lockText", &V::_lockText)
        .Field("_badge", &V::_badge)
        .Field("_normalObjects", &V::_normalObjects)
        .Field("_lockedObjects", &V::_lockedObjects)
        .Field("_canCollectObjects", &V::_canCollectObjects)
        .Field("_progressText", &V::_progressText)
        .Field("_progressBar", &V::_progressBar)
        .Field("_progressRoot", &V::_progressRoot)
        .Field("_rewardImage", &V::_rewardImage)
        .Field("_rewardEffect", &V::_rewardEffect)
        .Field("_rewardButton", &V::_rewardButton);
}

void CollectionItemShopView::Awake() {
    // The close widget and the buy button are independent: either may be absent and the other
    // still works.
    if (_closeWidget)
        _close = _closeWidget->CloseClick.Subscribe([this] { Invoke(OnClickClose); });
    if (_buyButton)
        _buy = _buyButton->onClick.Subscribe([this] { Invoke(OnClickBuy); });
}

void CollectionItemShopView::SetTitleTerm(std::string term) {
    if (_titleWidget)
        _titleWidget->SetTitleTerm(std::move(term));
}

void CollectionItemShopView::SetDescription(const std::string& text) {
    if (_description)
        _description->SetText(text);
}

void CollectionItemShopView::SetBtnText(const std::string& text) {
    if (_buttonText)
        _buttonText->SetText(text);
}

void CollectionItemShopView::SetWarning(bool visible, const std::string& text) {
    SetActive(_warning, visible);
    // The text is written even when the warning is hidden, so it replaces whatever was there
    // before.
    if (_warningText)
        _warningText->SetText(text);
}

void CollectionItemShopView::SetBtnState(bool isVisible, bool isAvailable) {
    if (!_buyButton)
        return;
    _buyButton->Owner().SetActive(isVisible);
    // A hidden button keeps its earlier interactable and grey state; both are written again when
    // it is next shown.
    if (!isVisible)
        return;
    _buyButton->SetInteractable(isAvailable);
    // The grey look is set separately from SetInteractable, on an image that may be absent, so the
    // two have to change together.
    if (_buttonImage)
        _buttonImage->SetGreyedOut(!isAvailable);
}

void CollectionItemShopView::Reflect(runtime::ClassBuilder<CollectionItemShopView>& t) {
    using V = CollectionItemShopView;
    t.Field("_titleWidget", &V::_titleWidget)
        .Field("_closeWidget", &V::_closeWidget)
        .Field("_description", &V::_description)
        .Field("_warning", &V::_warning)
        .Field("_warningText", &V::_warningText)
        .Field("_buyButton", &V::_buyButton)
        .Field("_buttonImage", &V::_buttonImage)
        .Field("_buttonText", &V::_buttonText)
        .Field("_itemRoot", &V::_itemRoot);
}

} // namespace game
