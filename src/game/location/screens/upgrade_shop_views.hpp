// The scene side of the upgrade shop and of the delivered-order popup: the shop with its list rows,
// parameter bars and delivery bar, and the popup with its reveal parts.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"
#include "ui/controls/fill_image_utility.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class LocalizedLabel;
class RectTransform;
class ScrollRect;
class SceneObject;
struct Sprite;
class UiImage;
} // namespace engine
namespace ui {
class UIButton;
class UIDoubleProgressBar;
class UIProgressBar;
} // namespace ui

namespace game {

class CurrencyPanelWidget;

/// One level marker of a row: the unlit and the lit look.
class UpgradeMarker final : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _off;
    engine::Ref<engine::SceneObject> _on;
    /// Neither, unlit or lit.
    void Show(bool visible, bool lit);
};

class UpgradeListItemWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _content;
    float _selectedX = 40;
    engine::Ref<engine::LocalizedLabel> _name;
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::Label> _txtUnlock;
    engine::Ref<engine::SceneObject> _maxBadge;
    engine::Ref<engine::SceneObject> _delivery;
    std::vector<engine::Ref<UpgradeMarker>> _levels;
    engine::Ref<engine::Button> _button;
    std::vector<engine::Ref<engine::SceneObject>> _selection;
    engine::Ref<engine::SceneObject> _recommended;

    std::function<void()> Click;

    void SetSelected(bool selected);
    void SetNameTerm(const std::string& term);
    /// Puts the row back to its first look (unselected, no markers), for a row taken from the pool.
    void ResetLook();

protected:
    void Awake() override;

private:
    runtime::Connection _click;
};

class UpgradeProgressBar2Widget final : public engine::Behaviour {
public:
    engine::Ref<ui::UIDoubleProgressBar> _bar;
    engine::Ref<engine::LocalizedLabel> _name;
    engine::Ref<engine::UiImage> _icon;
    int _parameterKind = 0; ///< set in the scene, read by nothing

    void SetNameTerm(const std::string& term);
    /// No sprite hides the icon.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetText(const std::string& value);
    void SetText(const std::string& value, const std::string& potential);
    void SetProgress(float back, float front, ui::AnimDirection anim);
    void SetProgress(float front, const std::string& text, ui::AnimDirection anim);
    void SetProgress(float back, float front, const std::string& min, const std::string& max,
                     ui::AnimDirection anim);
    void SetBaseProgress(float back, const std::string& text, ui::AnimDirection anim);
};

/// The delivery of the selected level: before it is bought, how long it will take (a caption and the
/// time, no fill); once on its way, the time left over a bar that fills as it comes.
class DeliveryWidget final : public engine::Behaviour {
public:
    engine::Ref<ui::UIProgressBar> _bar;
    engine::Ref<engine::LocalizedLabel> _caption;
    engine::Ref<engine::SceneObject> _fill;
    void SetTimerText(const std::string& text);
    void SetProgress(float value);
    /// The caption and the fill of a delivery still to be bought (`onItsWay` false) or running.
    void SetOnItsWay(bool onItsWay);
};

class UpgradeShopView final : public ui::UIPopupView {
public:
    engine::Ref<CurrencyPanelWidget> _softCurrency;
    engine::Ref<CurrencyPanelWidget> _hardCurrency;
    engine::Ref<engine::RectTransform> _listRoot;
    engine::Ref<UpgradeListItemWidget> _rowTemplate;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::SceneObject> _detail;
    engine::Ref<engine::UiImage> _itemImage;
    engine::Ref<engine::LocalizedLabel> _description;
    engine::Ref<engine::Label> _txtUnlock;
    std::vector<engine::Ref<UpgradeProgressBar2Widget>> _bars;
    engine::Ref<DeliveryWidget> _deliveryPanel;
    engine::Ref<ui::UIButton> _btCurrency;
    engine::Ref<ui::UIButton> _btVideo;

    std::function<void()> BuyButtonClick;
    std::function<void()> AdsButtonClick;

    void SetDetailVisible(bool visible);
    void SetItemSprite(std::shared_ptr<const engine::Sprite> sprite);
    /// Hides the panel, or shows it with the delivery's time: the whole time of a level not yet bought,
    /// or the time left of one on its way.
    void SetDeliveryPanel(bool visible, const std::string& text = {}, bool onItsWay = false);
    void SetUnlockText(bool visible, const std::string& text = {});
    void SetCurrencyButton(bool visible, const std::string& title = {});
    void SetVideoButton(bool visible, const std::string& title = {});

protected:
    void Awake() override;

private:
    std::vector<runtime::Connection> _clicks;
};

class DeliveredOrderView final : public ui::UIPopupView {
public:
    engine::Ref<engine::SceneObject> _openVfx;
    engine::Ref<engine::SceneObject> _item;
    engine::Ref<engine::RectTransform> _itemTransform;
    engine::Ref<engine::UiImage> _itemImage;
    float _startScale = 0.2f;
    float _finalScale = 1;
    engine::Ref<engine::SceneObject> _blurredBox;
    /// The line under the box that names what arrived.
    engine::Ref<engine::LocalizedLabel> _description;

    void SetOpenVfx(bool on);
    void SetBlurredBox(bool on);
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    /// The line under the box shows `term` with `arguments` in the current language.
    void SetDescription(std::string term, std::vector<std::string> arguments);
    engine::SceneObject* Item() const { return _item.Get(); }
    engine::RectTransform* ItemTransform() const { return _itemTransform.Get(); }
    float StartScale() const { return _startScale; }
    float FinalScale() const { return _finalScale; }
};

} // namespace game
