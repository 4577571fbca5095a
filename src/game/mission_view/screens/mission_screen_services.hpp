// What the mission windows ask of the mission around them that the mission does not offer yet. The
// mission's own controllers implement these when they are wired.
#pragma once

#include "game/mission_view/api/context_clue_controller.hpp"
#include "runtime/tasks/task.hpp"
#include "ui/screens/screen_types.hpp"

#include <string>

namespace game {

struct BoosterModel;
class MissionBoosterWidget;

/// Ends the running mission as failed, with its end animation and the lose window.
class IMissionFailController {
public:
    virtual ~IMissionFailController() = default;
    virtual runtime::Task<> FailMissionAsync() = 0;
};

/// The arguments of the in-mission booster purchase window: the booster and the widget it was
/// opened from. Both outlive the window.
class BuyBoosterOnMissionArgs final : public ui::IScreenArgs {
public:
    BuyBoosterOnMissionArgs() = default;
    BuyBoosterOnMissionArgs(const BoosterModel* model, MissionBoosterWidget* widget)
        : Model(model)
        , Widget(widget) {}
    const BoosterModel* Model = nullptr;
    MissionBoosterWidget* Widget = nullptr;
};

/// The in-mission booster purchase window: any screen class taking `BuyBoosterOnMissionArgs` that
/// also derives from this marker is the one the heads-up display opens.
class IBuyBoosterOnMissionScreen : public virtual ui::IUIScreenBase {};

} // namespace game
