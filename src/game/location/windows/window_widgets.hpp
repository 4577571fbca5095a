// The small widgets the location's windows are built from: a before-mission booster button with its
// four looks, a goal row, a booster explanation row, and late icon loads that land only on the widget
// and request they were made for.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class Label;
class LocalizedLabel;
class UiImage;
struct Sprite;
} // namespace engine
namespace ui {
class UIButton;
}

namespace game {

class SimpleHintWidget;

/// Shows `sprite` on `image` and the image only while there is one.
void ShowIcon(engine::UiImage* image, std::shared_ptr<const engine::Sprite> sprite);

/// A widget that takes late icons: each request gets a number, and only the newest request's sprite is
/// shown. A failed load counts as no sprite.
class IconTarget : public engine::Behaviour {
public:
    std::uint64_t BeginIconRequest() { return ++_iconRequest; }
    bool IsCurrentIconRequest(std::uint64_t request) const { return _iconRequest == request; }
    virtual void SetIcon(std::shared_ptr<const engine::Sprite>) {}

private:
    std::uint64_t _iconRequest = 0;
};

/// Loads `iconName` from the "Persistent" assets and hands it to the widget, unless the widget is gone
/// or asked for another icon since. Not awaited by callers; `assets` must outlive the load.
void LoadIconLater(app::IAssetProvider& assets, engine::Ref<IconTarget> target, std::string iconName);

/// How a booster button looks; exactly one of its four buttons shows.
enum class BoosterLook { Normal = 0, Selected = 1, Purchasable = 2, Disabled = 3 };

class BriefingBoosterWidget final : public IconTarget {
public:
    engine::Ref<ui::UIButton> _btNormal;
    engine::Ref<ui::UIButton> _btSelected;
    engine::Ref<ui::UIButton> _btPurchasable;
    engine::Ref<ui::UIButton> _btDisabled;
    std::vector<engine::Ref<engine::UiImage>> _icons;
    std::vector<engine::Ref<engine::Label>> _amounts;
    engine::Ref<engine::SceneObject> _glitter; ///< optional; shown while selected
    engine::Ref<SimpleHintWidget> _hint;       ///< optional

    /// Run by the button of that look; each may clear itself while it runs.
    std::function<void()> NormalClick;
    std::function<void()> SelectedClick;
    std::function<void()> PurchasableClick;
    std::function<void()> DisabledClick;

    void SetLook(BoosterLook look);
    BoosterLook Look() const { return _look; }
    void SetAmount(int amount);
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) override;
    void ShowHint(std::string text);
    void ClearActions();
    ui::UIButton* ButtonOf(BoosterLook look) const;

protected:
    void Awake() override;

private:
    BoosterLook _look = BoosterLook::Normal;
    std::vector<runtime::Connection> _clicks;
};

/// One goal of the briefing: its icon and, unless the goal counts a single thing, its target.
class GoalRowWidget final : public IconTarget {
public:
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Label> _amount;

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) override;
    /// None hides the label.
    void SetAmount(const std::optional<std::string>& text);
};

/// One booster of the boosters-info window: its picture and its description.
class BoostersInfoItemWidget final : public IconTarget {
public:
    engine::Ref<engine::UiImage> _imgBooster;
    engine::Ref<engine::LocalizedLabel> _txtDescription;

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) override;
    void SetItemDescTerm(const std::string& term);
};

} // namespace game
