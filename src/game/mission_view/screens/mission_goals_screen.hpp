// The goals briefing: when a mission starts, a panel slides in over the heads-up display listing
// the mission's goals (icon and description), stays two seconds of real time and slides out by
// itself. It holds the game-wide input lock from the start of its show until the slide-out has
// ended, so it cannot be closed earlier; the back key does nothing. The slides and the wait run on
// real time, so a stopped game does not hold them up.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "runtime/di/inject.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_view.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class Label;
class Localization;
class RectTransform;
struct Sprite;
class UiImage;
} // namespace engine
namespace runtime {
class TaskScope;
}

namespace game {

class IMissionData;
class LockScreenView;

class MissionGoalDescWidget final : public engine::Behaviour {
public:
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetDesc(const std::string& text);
    const std::string& Desc() const;

    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Label> _descText;
};

class MissionGoalsView final : public ui::UIView {
public:
    using UIView::HideAsync;
    using UIView::ShowAsync;

    /// Places the content at the start, shows, then slides it to the shown place.
    runtime::Task<> ShowAsync(ui::UIShowFlags flags) override;
    /// Slides the content to the end place, then hides.
    runtime::Task<> HideAsync(ui::UIHideFlags flags) override;
    void StopAnimations();

    engine::Ref<engine::RectTransform> _content;
    float _startPointY = 600;
    float _showPointY = 0;
    float _endPointY = 600;
    float _movingTime = 0.35f;
    std::vector<engine::Ref<MissionGoalDescWidget>> _missionGoals;
    engine::Ref<engine::SceneObject> _separator;

protected:
    void OnDisable() override;

private:
    runtime::Task<> SlideAsync(float y, bool in);

    engine::TweenHandle _slide;
};

class MissionGoalsMediator final {
public:
    static constexpr double ShowTime = 2.0;
    static constexpr std::string_view LockHandle = "MissionGoalsMediator";

    /// `lockScreen` may be null (no input lock then).
    MissionGoalsMediator(MissionGoalsView& view, IMissionData& missionData, app::IAssetProvider& assets,
                         const engine::Localization& texts, ui::IScreenManager& screens,
                         LockScreenView* lockScreen);
    ~MissionGoalsMediator();
    MissionGoalsMediator(const MissionGoalsMediator&) = delete;
    MissionGoalsMediator& operator=(const MissionGoalsMediator&) = delete;

    /// Locks input, fills the rows, slides in; completes once in. Then closes itself after `ShowTime`.
    runtime::Task<> ShowAsync(std::function<void()> goBack);
    /// Slides out, then unlocks input.
    runtime::Task<> HideAsync();
    /// Cancels a pending automatic close; later shows no longer close by themselves.
    void Dispose();

private:
    runtime::Task<> ShowInScopeAsync(std::function<void()> goBack);

    engine::Ref<MissionGoalsView> _view;
    IMissionData& _missionData;
    app::IAssetProvider& _assets;
    const engine::Localization& _texts;
    ui::IScreenManager& _screens;
    engine::Ref<LockScreenView> _lockScreen;
    std::unique_ptr<runtime::TaskScope> _icons;
    std::unique_ptr<runtime::TaskScope> _cancellation;
};

class MissionGoalsScreen final : public ui::UIScreen<> {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<MissionGoalsMediator>>;
    explicit MissionGoalsScreen(std::shared_ptr<MissionGoalsMediator> mediator);
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }

protected:
    runtime::Task<> ShowAsync() override;
    runtime::Task<> HideAsync() override;

private:
    std::shared_ptr<MissionGoalsMediator> _mediator;
};

} // namespace game
