// The characters' end-of-mission animation: the florist (and the helper, when one is linked) cheer or
// sulk for the configured time, with the heads-up display's completion effect on a win.
#pragma once

#include "game/mission/api/mission_enums.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>

namespace runtime {
class FrameScheduler;
}

namespace game {

class IMissionScreens;
class VisualContext;
struct ClientConfig;

class IEndLevelAnimationController {
public:
    virtual ~IEndLevelAnimationController() = default;
    /// Completes after `ClientConfig.DefaultAnimTime` seconds of real time. Without a player animator
    /// view it fails with "Couldn't find an entity with component VPlayerAnimator".
    virtual runtime::Task<> PlayAnimAsync(EndLevelResult result) = 0;
};

class EndLevelAnimationController final : public IEndLevelAnimationController {
public:
    /// `screens` may be null: no completion effect is shown.
    EndLevelAnimationController(VisualContext& visual, const ClientConfig& config,
                                runtime::FrameScheduler& frames, std::function<IMissionScreens*()> screens);
    runtime::Task<> PlayAnimAsync(EndLevelResult result) override;

private:
    VisualContext& _visual;
    const ClientConfig& _config;
    runtime::FrameScheduler& _frames;
    std::function<IMissionScreens*()> _screens;
};

} // namespace game
