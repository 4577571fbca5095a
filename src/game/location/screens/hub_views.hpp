// The scene side of the location hub: the main part, the currency panel and the gift panel. Each view
// forwards its buttons to actions that its mediator sets while shown and clears on hide; a button
// without an action does nothing. Actions are copied before they run, so one may clear itself.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "runtime/event.hpp"
#include "ui/views/ui_view.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Label;
class SceneObject;
} // namespace engine
namespace ui {
class UIButton;
class UIProgressBar;
} // namespace ui

namespace game {

class CurrencyPanelWidget;
class IBadgeWidget;
class SimpleHintWidget;

class LocationMainView final : public ui::UIView {
public:
    engine::Ref<engine::Label> _txtMissionIndex;
    engine::Ref<engine::Button> _btPlay;
    engine::Ref<engine::Button> _btUpgrade;
    engine::Ref<engine::Button> _btChangeLocation;
    engine::Ref<engine::SceneObject> _playNormal;
    engine::Ref<engine::SceneObject> _playDifficult;
    engine::Ref<engine::Component> _badge; ///< optional, an `IBadgeWidget`
    engine::Ref<engine::CanvasGroup> _hintHand;
    engine::Ref<engine::SceneObject> _deliveryItem;
    engine::Ref<engine::Button> _btDelivery;
    engine::Ref<engine::Label> _txtDeliveryTimer;

    std::function<void()> DeliveryClick;
    std::function<void()> PlayClick;
    std::function<void()> UpgradeButtonClick;
    std::function<void()> ChangeLocationClick;

    /// Shows index + 1.
    void SetMissionIndex(int index);
    void SetPlayIcon(bool isDifficultMission);
    void SetUpgradeButtonVisible(bool visible);
    void SetChangeLocationVisible(bool visible);
    void SetPlayVisible(bool visible);
    void SetDeliveryItemVisible(bool visible);
    void SetDeliveryTimerText(const std::string& text);
    IBadgeWidget* Badge() const;
    /// Playing: the hand fades in (0.2 s) and moves; not playing: it fades out and stops.
    void SetClueAnimationState(bool isPlaying);
    float HintAlpha() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<runtime::Connection> _clicks;
    engine::TweenHandle _handFade;
    float _handTimeScale = 0;
    float _handPhase = 0;
    std::optional<engine::Vector2> _handBase; ///< where the hand rests, taken when it first moves
};

class CurrencyPanelView final : public ui::UIView {
public:
    engine::Ref<CurrencyPanelWidget> _hardCurrency;
    engine::Ref<CurrencyPanelWidget> _softCurrency;
    engine::Ref<CurrencyPanelWidget> _lives;
    engine::Ref<engine::Button> _btSettings;

    std::function<void()> SettingsClick;

    void SetSettingsButtonVisible(bool visible);
    /// All three amounts at once.
    void SetMoneyVisible(bool visible);

protected:
    void Awake() override;

private:
    runtime::Connection _settings;
};

/// One gift of the gift panel: its index and the button that explains when it comes.
class PrizeWidget final : public engine::Behaviour {
public:
    int _index = 0;
    engine::Ref<ui::UIButton> _btHint;

    int Index() const { return _index; }
    std::function<void()> Click;

protected:
    void Awake() override;

private:
    runtime::Connection _click;
};

class GiftPanelView final : public ui::UIView {
public:
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<ui::UIProgressBar> _progress;
    std::vector<engine::Ref<engine::SceneObject>> _checkMarks; ///< entries may be missing
    std::vector<engine::Ref<SimpleHintWidget>> _hints;
    std::vector<engine::Ref<PrizeWidget>> _prizes;

    std::function<void(int)> OnClickGift;

    /// Fills the bar forwards, then binds each prize's click to `OnClickGift` with its index.
    void SetProgress(float value);
    /// Check mark i is shown exactly when i < passedCount.
    void SetPassedCount(int passedCount);
    void SetAllVisible(bool visible);
};

} // namespace game
