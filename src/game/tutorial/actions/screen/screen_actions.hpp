// Actions that open or close whole screens and decide which gated parts of the interface are visible.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"

#include <cstdint>
#include <string>

namespace runtime {
class FrameScheduler;
}
namespace ui {
class IScreenManager;
}

namespace game {
class GameContext;
}

namespace game::tutorial {

/// Every gated part of the interface.
constexpr TutorialViewType AllTutorialViews =
    TutorialViewType::Settings | TutorialViewType::MoneyPanel | TutorialViewType::GiftPanel |
    TutorialViewType::UpgradeShop | TutorialViewType::ChangeLocation | TutorialViewType::PlayMissionButton |
    TutorialViewType::Offers | TutorialViewType::MissionBriefingWindow | TutorialViewType::MissionBoosters |
    TutorialViewType::MissionPause;

/// Sets or clears parts in `CAvailableShowViews` (created empty when absent; one commit), then waits
/// `AnimationDuration` seconds of game time so the parts can animate.
class ChangeUIVisibility final : public ITutorialAction {
public:
    static constexpr double AnimationDuration = 0.3;
    /// All parts.
    explicit ChangeUIVisibility(bool isVisible);
    ChangeUIVisibility(TutorialViewType viewAvailableShowType, bool isVisible);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    TutorialViewType _viewAvailableShowType = TutorialViewType::None;
    bool _isVisible = true;
    bool _all = false;
    GameContext* _game = nullptr;
    runtime::FrameScheduler* _frames = nullptr;
};

/// Opens the upgrade shop (all upgrades; completes once shown) or closes it (nothing when it is closed).
class UIWindowTutorialAction final : public ITutorialAction {
public:
    enum class WindowType : std::int32_t { Upgrades = 1 };
    UIWindowTutorialAction(WindowType type, bool open);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _open;
    ui::IScreenManager* _screens = nullptr;
};

/// Waits until the location screen is on top (checked once a frame), then plays the character dialog
/// `dialogId` and completes once the dialog screen has left the stack. While another screen stays on
/// top the dialog does not start.
class ShowDialog final : public ITutorialAction {
public:
    explicit ShowDialog(app::DbEntityId dialogId);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _dialogId;
    ui::IScreenManager* _screens = nullptr;
};

/// Shows the black screen with the text of `term` over whatever is on top and completes once it has
/// closed itself.
class ShowBlackScreen final : public ITutorialAction {
public:
    explicit ShowBlackScreen(std::string term);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    std::string _term;
    ui::IScreenManager* _screens = nullptr;
};

/// Has no behaviour: always fails with `NotSupportedException`, raised by the call itself.
class HideUpgradePanel final : public ITutorialAction {
public:
    runtime::Task<> ExecuteAsync() override;
};

class ChangeUIVisibilityNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    bool _allUi = false;
    TutorialViewType _viewAvailableShowType = TutorialViewType::None;
    bool _isVisible = true;
};

class UIWindowActionNode final : public TutorialActionNode {
public:
    using WindowType = UIWindowTutorialAction::WindowType;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    WindowType _type = static_cast<WindowType>(0);
    bool _open = false;
};

class ShowDialogNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    app::DbEntityId _dialogId;
};

class ShowBlackScreenNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    std::string _term;
};

class HideUpgradePanelNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

} // namespace game::tutorial
