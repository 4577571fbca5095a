// The widgets that show one bank item, one per item template: a pack of several rewards, a single
// reward, a reward paid by a video, and the cat banner. The mediator talks to them through
// `IBankItemWidget`; what only one kind has (pack children, icons, amounts) is on the class.
//
// Instances come from the object pool (a plain copy when no pool is bound), so everything the
// mediator sets (buy and info actions, fake price, discount, badges) is written on every spawn; the
// widgets do not reset themselves when they wake, since the mediator may fill them before that.
#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/api/finance_enums.hpp"
#include "runtime/event.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
class RectTransform;
class SceneObject;
class Transform;
class UiImage;
struct Sprite;
} // namespace engine

namespace ui {
class UIButton;
}

namespace game {

class LabelPresetWidget;

class IBankItemWidget {
public:
    virtual ~IBankItemWidget() = default;
    virtual engine::RectTransform& GetUIRect() = 0;
    virtual void SetTitleText(const std::string& text) = 0;
    virtual const std::function<void()>& BuyClick() const = 0;
    virtual void SetBuyClick(std::function<void()> action) = 0;
    /// Whether the price can be paid now.
    virtual void SetIsEnough(bool enough) = 0;
    /// Whether the item may be bought now.
    virtual void SetCanBuy(bool canBuy) = 0;
    /// The price text on the buy button.
    virtual void SetButtonText(const std::string& text) = 0;
    /// The badges and their info text.
    virtual void SetLabel(LabelPresetType flags, const std::string& info) = 0;
    /// A new instance of this template under `parent`; null when none could be made.
    virtual IBankItemWidget* Spawn(engine::Transform& parent) = 0;
    /// Gives the instance back (it is destroyed when the pool did not make it).
    virtual void Recycle() = 0;
    /// The widget as the scene component it is.
    virtual engine::Component& AsComponent() = 0;
};

namespace BankWidgetPool {
/// An instance of `original`'s object under `parent`, its counterpart of `original` returned.
engine::Component* Spawn(engine::Component& original, engine::Transform& parent);
void Recycle(engine::Component& instance);
} // namespace BankWidgetPool

/// What the three widgets with a buy button share: the title and the buy button.
class BankBuyItemWidget : public engine::Behaviour, public IBankItemWidget {
public:
    engine::Ref<engine::Label> _title;
    engine::Ref<ui::UIButton> _btBuy;

    engine::RectTransform& GetUIRect() override;
    void SetTitleText(const std::string& text) override;
    const std::function<void()>& BuyClick() const override { return _buyClick; }
    void SetBuyClick(std::function<void()> action) override { _buyClick = std::move(action); }
    void SetIsEnough(bool enough) override;
    void SetCanBuy(bool canBuy) override;
    void SetButtonText(const std::string& text) override;
    void Recycle() override;
    engine::Component& AsComponent() override { return *this; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool _isEnough = true;
    std::function<void()> _buyClick;
    runtime::Connection _buyConnection;
};

/// Badges of an item, all set alike.
void SetBadges(const std::vector<engine::Ref<LabelPresetWidget>>& labels, LabelPresetType flags,
               const std::string* info);

/// One reward inside a pack.
class BankPackChildItemWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::UiImage> _imgIcon;
    engine::Ref<engine::Label> _txtAmount;
    engine::Ref<ui::UIButton> _btInfo;

    /// Run by the info button.
    std::function<void()> InfoClick;
    /// None hides the icon.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetAmount(const std::string& text);

protected:
    void Awake() override;

private:
    runtime::Connection _infoConnection;
};

class BankPackItemWidget final : public BankBuyItemWidget {
public:
    std::vector<engine::Ref<BankPackChildItemWidget>> _items;
    std::vector<engine::Ref<engine::SceneObject>> _rows; ///< two children to a row
    engine::Ref<engine::Label> _fakePrice;
    engine::Ref<engine::Label> _discountTxt;
    engine::Ref<engine::SceneObject> _discountGo;
    std::vector<engine::Ref<LabelPresetWidget>> _labels;

    /// Run by child `index`'s info button.
    std::function<void(int)> InfoClick;

    /// Shows row j exactly when 2j < n and child j exactly when j < n.
    void SetItemCount(int count);
    /// Both ignore an index beyond the children.
    void SetIcon(int index, std::shared_ptr<const engine::Sprite> sprite);
    void SetAmount(int index, const std::string& text);
    void SetFakePrice(const std::string& text);
    void SetDiscount(std::optional<double> percent);

    int ChildCount() const { return static_cast<int>(_items.size()); }
    void SetLabel(LabelPresetType flags, const std::string& info) override;
    IBankItemWidget* Spawn(engine::Transform& parent) override;

protected:
    void Awake() override;
};

class BankSingleItemWidget final : public BankBuyItemWidget {
public:
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Label> _txtAmount;
    engine::Ref<ui::UIButton> _btInfo;
    std::vector<engine::Ref<LabelPresetWidget>> _labels;

    /// Run by the info button.
    std::function<void()> InfoClick;
    /// The icon is shown only with a sprite.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetAmount(const std::string& text);

    void SetLabel(LabelPresetType flags, const std::string& info) override;
    IBankItemWidget* Spawn(engine::Transform& parent) override;

protected:
    void Awake() override;

private:
    runtime::Connection _infoConnection;
};

/// Paid by a rewarded video; no badges. Its active face shows while the item can be bought.
class BankVideoBonusWidget final : public BankBuyItemWidget {
public:
    engine::Ref<engine::Label> _txtAmount;
    engine::Ref<engine::SceneObject> _pActive;
    engine::Ref<engine::SceneObject> _pInactive;

    void SetAmount(const std::string& text);
    void SetCanBuy(bool canBuy) override;
    void SetLabel(LabelPresetType, const std::string&) override {}
    IBankItemWidget* Spawn(engine::Transform& parent) override;
};

/// A banner without a buy button: only its badges change.
class CatBonusBankWidget final : public engine::Behaviour, public IBankItemWidget {
public:
    std::vector<engine::Ref<LabelPresetWidget>> _labels;

    engine::RectTransform& GetUIRect() override;
    void SetTitleText(const std::string& text) override { _titleText = text; }
    const std::string& TitleText() const { return _titleText; }
    const std::function<void()>& BuyClick() const override { return _buyClick; }
    void SetBuyClick(std::function<void()> action) override { _buyClick = std::move(action); }
    void SetIsEnough(bool) override {}
    void SetCanBuy(bool) override {}
    void SetButtonText(const std::string&) override {}
    void SetLabel(LabelPresetType flags, const std::string& info) override;
    IBankItemWidget* Spawn(engine::Transform& parent) override;
    void Recycle() override;
    engine::Component& AsComponent() override { return *this; }

private:
    std::string _titleText;
    std::function<void()> _buyClick;
};

} // namespace game
