// What the mission windows ask of the mission around them. The mission's own controllers implement
// these when they are wired; until then nothing is bound and the windows that need one are not made.
#pragma once

#include "runtime/tasks/task.hpp"
#include "ui/screens/screen_types.hpp"

#include <string>

namespace game {

struct BoosterModel;
class MissionBoosterWidget;

/// Spends one unit of an in-mission booster and starts its effect. The task fails (and changes
/// nothing) when the booster cannot be used now.
class IMissionBoosterController {
public:
    virtual ~IMissionBoosterController() = default;
    virtual runtime::Task<> UseBoosterAsync(std::string resourceId) = 0;
};

/// Ends the running mission as failed, with its end animation and the lose window.
class IMissionFailController {
public:
    virtual ~IMissionFailController() = default;
    virtual runtime::Task<> FailMissionAsync() = 0;
};

/// The hint hand over the mission scene.
class IContextClueController {
public:
    virtual ~IContextClueController() = default;
    virtual void HideClue() = 0;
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
