// The scene views of card collections: the collections screen, one collection row, one card slot and
// the card purchase window. Whoever shows them sets their handlers; nothing in the game does yet.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/economy/collections/collection_types.hpp"
#include "runtime/event.hpp"
#include "ui/views/ui_view.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class RectTransform;
class SceneObject;
struct Sprite;
class Transform;
class UiImage;
} // namespace engine

namespace ui {
class CloseableWidget;
class TitleWidget;
class UIButton;
} // namespace ui

namespace game {

class CollectionsView final : public ui::UIView {
public:
    std::function<void(CollectionType)> FilterClick;
    std::function<void()> BackClick;

    static void Reflect(runtime::ClassBuilder<CollectionsView>& t);

    engine::Ref<engine::Transform> _itemRoot;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::SceneObject> _rowTemplate;

protected:
    void Awake() override;

private:
    runtime::Connection _back;
};

class CollectionItemSlotView final : public engine::Behaviour {
public:
    std::function<void()> OnClick;
    /// Shows the icon with a sprite, hides it without one.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    /// False: the icon gets the disabled material and the background the disabled sprite.
    void SetIsEnough(bool enough);
    /// Replaces the normal background sprite.
    void SetBackground(std::shared_ptr<const engine::Sprite> sprite);

    static void Reflect(runtime::ClassBuilder<CollectionItemSlotView>& t);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::UiImage> _background;
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Label> _amount;
    std::shared_ptr<const engine::Sprite> _normalBackground;
    std::shared_ptr<const engine::Sprite> _disabledBackground;

protected:
    void Awake() override;

private:
    bool _enough = true;
    runtime::Connection _click;
};

class CollectionListView final : public engine::Behaviour {
public:
    std::int32_t Id = 0;
    std::function<void()> CollectButtonClick;
    std::function<void()> RewardButtonClick;

    void SetCanCollect(bool canCollect);
    bool CanCollect() const { return _canCollect; }
    void SetLockedState(const std::string& text);
    void SetNormalState();
    void SetCollectionImage(std::shared_ptr<const engine::Sprite> sprite);
    /// Fills the bar to `k` (over 0.3 s when animated); the reward button and effect follow k >= 1.
    void SetProgress(float k, bool animated);
    /// Forgets the id and every click handler of the row and its slots.
    void Cleanup();

    static void Reflect(runtime::ClassBuilder<CollectionListView>& t);

    engine::Ref<engine::Label> _title;
    engine::Ref<engine::UiImage> _collectionImage;
    engine::Ref<engine::UiImage> _background;
    std::vector<engine::Ref<CollectionItemSlotView>> _itemSlots;
    engine::Ref<CollectionItemSlotView> _activatorSlot;
    engine::Ref<CollectionItemSlotView> _resultSlot;
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::Label> _effectText;
    engine::Ref<engine::Label> _lockText;
    engine::Ref<engine::Label> _badge;
    std::vector<engine::Ref<engine::SceneObject>> _normalObjects;
    std::vector<engine::Ref<engine::SceneObject>> _lockedObjects;
    std::vector<engine::Ref<engine::SceneObject>> _canCollectObjects;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::RectTransform> _progressBar;
    engine::Ref<engine::RectTransform> _progressRoot;
    engine::Ref<engine::UiImage> _rewardImage;
    engine::Ref<engine::SceneObject> _rewardEffect;
    engine::Ref<engine::Button> _rewardButton;

protected:
    void Awake() override;

private:
    void ApplyRewardState(float k);

    bool _canCollect = false;
    engine::TweenHandle _progressTween;
    runtime::Connection _collect;
    runtime::Connection _reward;
};

class CollectionItemShopView final : public ui::UIView {
public:
    std::function<void()> OnClickClose;
    std::function<void()> OnClickBuy;

    void SetTitleTerm(std::string term);
    void SetDescription(const std::string& text);
    void SetBtnText(const std::string& text);
    void SetWarning(bool visible, const std::string& text);
    /// Shows or hides the button; a shown one is clickable and has its normal look only when available.
    void SetBtnState(bool isVisible, bool isAvailable);

    static void Reflect(runtime::ClassBuilder<CollectionItemShopView>& t);

    engine::Ref<ui::TitleWidget> _titleWidget;
    engine::Ref<ui::CloseableWidget> _closeWidget;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::SceneObject> _warning;
    engine::Ref<engine::Label> _warningText;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::UiImage> _buttonImage;
    engine::Ref<engine::Label> _buttonText;
    engine::Ref<engine::Transform> _itemRoot;

protected:
    void Awake() override;

private:
    runtime::Connection _close;
    runtime::Connection _buy;
};

} // namespace game
