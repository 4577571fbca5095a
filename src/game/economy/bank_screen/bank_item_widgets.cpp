/*
 * Implements the widgets of the bank's item templates: how they are spawned, filled, clicked and
 * given back. A template's Spawn goes through SpawnAs to BankWidgetPool, which uses the object
 * pool when one is bound and otherwise clones the object. Awake connects the buttons once, and the
 * handlers look up the stored action at the moment of the click, so actions may be set before or
 * after waking. Recycle drops the buy action and then returns the instance the same way it came.
 */
#include "game/economy/bank_screen/bank_item_widgets.hpp"

#include "engine/scene/clone.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/bank_screen/bank_badge_widgets.hpp"
#include "toolkit/pool/object_pool.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/extensions/ui_extensions.hpp"

namespace game {

namespace BankWidgetPool {

engine::Component* Spawn(engine::Component& original, engine::Transform& parent) {
    if (toolkit::ObjectPool::IsBound())
        return toolkit::ObjectPool::Instance().SpawnComponent(
            original, toolkit::ObjectPool::PoolParams::Default, &parent, {}, engine::Quaternion::Identity());
    // A clone carries its components in the same order as the original, so the position of
    // `original` finds its counterpart: if it is third on the template, the third on the copy is
    // returned. A position past the end yields null.
    const auto& components = original.Owner().Components();
    std::size_t index = 0;
    while (index < components.size() && components[index].get() != &original)
        ++index;
    engine::SceneObject& copy = engine::Instantiate(original.Owner(), &parent);
    // The copy is switched on explicitly, whatever active state it took over from the template.
    copy.SetActive(true);
    return index < copy.Components().size() ? copy.Components()[index].get() : nullptr;
}

void Recycle(engine::Component& instance) {
    // Without a pool the whole owning object is destroyed, not just this component, so the caller
    // must not use the widget afterwards.
    if (toolkit::ObjectPool::IsBound())
        toolkit::ObjectPool::Instance().Recycle(engine::Ref<engine::Component>(instance));
    else
        instance.GetWorld().Destroy(instance.Owner());
}

} // namespace BankWidgetPool

namespace {

// T is deduced from the concrete widget that calls this, and the cast brings the plain component
// back to that type. A null from the pool or the clone passes through as null.
template <typename T>
IBankItemWidget* SpawnAs(T& original, engine::Transform& parent) {
    return dynamic_cast<T*>(BankWidgetPool::Spawn(original, parent));
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    BankWidgetParts::SetActive(object, active);
}

} // namespace

// A null `info` leaves the badge texts as they are. Otherwise each badge present gets the same
// text, including those the flags hide.
void SetBadges(const std::vector<engine::Ref<LabelPresetWidget>>& labels, LabelPresetType flags,
               const std::string* info) {
    for (const auto& label : labels)
        if (auto* badge = label.Get()) {
            badge->SetState(flags);
            if (info)
                badge->SetText(*info);
        }
}

// ---- buy button ----

engine::RectTransform& BankBuyItemWidget::GetUIRect() {
    return ui::UIExtensions::GetUIRect(*this);
}

void BankBuyItemWidget::SetTitleText(const std::string& text) {
    BankWidgetParts::SetText(_title, text);
}

void BankBuyItemWidget::SetIsEnough(bool enough) {
    // Kept even when there is no button to change, because Start applies it again.
    _isEnough = enough;
    if (auto* button = _btBuy.Get())
        button->SetInteractable(enough);
}

void BankBuyItemWidget::SetCanBuy(bool canBuy) {
    // This hides the button's whole object, whereas SetIsEnough leaves it visible and only changes
    // whether it reacts.
    if (auto* button = _btBuy.Get())
        button->Owner().SetActive(canBuy);
}

void BankBuyItemWidget::SetButtonText(const std::string& text) {
    if (auto* button = _btBuy.Get())
        button->SetTitleText(text);
}

void BankBuyItemWidget::Recycle() {
    // Cleared before the instance goes back, so that a reused widget cannot run the previous
    // item's purchase and does not keep alive what the action captured.
    _buyClick = {};
    BankWidgetPool::Recycle(*this);
}

void BankBuyItemWidget::Start() {
    // The button wakes after this widget: what was set before then is applied again.
    SetIsEnough(_isEnough);
}

void BankBuyItemWidget::Awake() {
    if (auto* button = _btBuy.Get())
        _buyConnection = button->Click.Subscribe([this] {
            // The action is copied before it runs: it may recycle this widget or set another
            // action, and that would otherwise destroy the function while it is executing. An
            // empty action makes the click do nothing.
            if (auto action = _buyClick)
                action();
        });
}

// ---- pack ----

void BankPackChildItemWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = _imgIcon.Get()) {
        // The null test has to come before the move on the next line, which leaves `sprite` empty.
        image->Owner().SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

void BankPackChildItemWidget::SetAmount(const std::string& text) {
    BankWidgetParts::SetText(_txtAmount, text);
}

void BankPackChildItemWidget::Awake() {
    if (auto* button = _btInfo.Get())
        _infoConnection = button->Click.Subscribe([this] {
            if (auto action = InfoClick)
                action();
        });
}

void BankPackItemWidget::Awake() {
    // The override replaces the base version, so the buy button is connected only if this call
    // stays.
    BankBuyItemWidget::Awake();
    // Each child gets its own handler with its index captured by value. The pack's InfoClick is
    // read when the click comes, so it can be set later than this loop.
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* child = _items[static_cast<std::size_t>(i)].Get())
            child->InfoClick = [this, i] {
                if (auto action = InfoClick)
                    action(i);
            };
}

void BankPackItemWidget::SetItemCount(int count) {
    // With a count of 3, rows 0 and 1 show (0 < 3, 2 < 3) and row 2 does not (4 < 3 fails), while
    // children 0 to 2 show. The second child of row 1 is therefore hidden though its row is
    // visible. A count of 0 hides all of them.
    for (std::size_t j = 0; j < _rows.size(); ++j)
        SetActive(_rows[j], static_cast<int>(2 * j) < count);
    for (std::size_t j = 0; j < _items.size(); ++j)
        if (auto* child = _items[j].Get())
            child->Owner().SetActive(static_cast<int>(j) < count);
}

void BankPackItemWidget::SetIcon(int index, std::shared_ptr<const engine::Sprite> sprite) {
    // Negative indexes are ignored too, as is a slot whose child reference is empty.
    if (index >= 0 && index < ChildCount())
        if (auto* child = _items[static_cast<std::size_t>(index)].Get())
            child->SetIcon(std::move(sprite));
}

void BankPackItemWidget::SetAmount(int index, const std::string& text) {
    if (index >= 0 && index < ChildCount())
        if (auto* child = _items[static_cast<std::size_t>(index)].Get())
            child->SetAmount(text);
}

void BankPackItemWidget::SetFakePrice(const std::string& text) {
    BankWidgetParts::ApplyFakePrice(_fakePrice, text);
}

void BankPackItemWidget::SetDiscount(std::optional<double> percent) {
    BankWidgetParts::ApplyDiscount(_discountTxt, _discountGo, percent);
}

void BankPackItemWidget::SetLabel(LabelPresetType flags, const std::string&) {
    // The info text is dropped here, so a pack's badges keep the texts they already have.
    SetBadges(_labels, flags, nullptr);
}

IBankItemWidget* BankPackItemWidget::Spawn(engine::Transform& parent) {
    return SpawnAs(*this, parent);
}

// ---- single ----

void BankSingleItemWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = _icon.Get()) {
        image->Owner().SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

void BankSingleItemWidget::SetAmount(const std::string& text) {
    BankWidgetParts::SetText(_txtAmount, text);
}

void BankSingleItemWidget::SetLabel(LabelPresetType flags, const std::string& info) {
    // Unlike the pack, a single item passes its info text on to the badges.
    SetBadges(_labels, flags, &info);
}

IBankItemWidget* BankSingleItemWidget::Spawn(engine::Transform& parent) {
    return SpawnAs(*this, parent);
}

void BankSingleItemWidget::Awake() {
    BankBuyItemWidget::Awake();
    if (auto* button = _btInfo.Get())
        _infoConnection = button->Click.Subscribe([this] {
            if (auto action = InfoClick)
                action();
        });
}

// ---- video ----

void BankVideoBonusWidget::SetAmount(const std::string& text) {
    BankWidgetParts::SetText(_txtAmount, text);
}

void BankVideoBonusWidget::SetCanBuy(bool canBuy) {
    // The base call shows or hides the buy button. The two faces then take opposite states, so one
    // replaces the other.
    BankBuyItemWidget::SetCanBuy(canBuy);
    SetActive(_pActive, canBuy);
    SetActive(_pInactive, !canBuy);
}

IBankItemWidget* BankVideoBonusWidget::Spawn(engine::Transform& parent) {
    return SpawnAs(*this, parent);
}

// ---- cat banner ----

engine::RectTransform& CatBonusBankWidget::GetUIRect() {
    return ui::UIExtensions::GetUIRect(*this);
}

void CatBonusBankWidget::SetLabel(LabelPresetType flags, const std::string&) {
    SetBadges(_labels, flags, nullptr);
}

IBankItemWidget* CatBonusBankWidget::Spawn(engine::Transform& parent) {
    return SpawnAs(*this, parent);
}

void CatBonusBankWidget::Recycle() {
    // Repeats the buy widgets' order, clear first and then give back, because the banner does not
    // derive from BankBuyItemWidget.
    _buyClick = {};
    BankWidgetPool::Recycle(*this);
}

} // namespace game
