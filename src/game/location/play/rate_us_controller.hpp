// The one request for a store rating per profile: offered on entering a location whose current
// mission index is 5, half a second of real time after the entry and out of a tutorial step's way.
#pragma once

#include "runtime/di/inject.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

namespace app {
class IRateUsService;
class ISerializationService;
} // namespace app
namespace engine {
class Localization;
}
namespace runtime {
class FrameScheduler;
}

namespace game {

struct ClientConfig;
class GameContext;
class ITutorialController;

class IRateUsController {
public:
    virtual ~IRateUsController() = default;
    /// Cancelling `ct` before the dialog is asked for ends the wait and sets no flag.
    virtual runtime::Task<> TryShowRateUsAsync(runtime::CancellationToken ct) = 0;
};

class RateUsController final : public IRateUsController {
public:
    static constexpr const char* TitleTerm = "RateUs/Title";
    static constexpr const char* BodyTerm = "RateUs/Body";
    static constexpr const char* YesTerm = "RateUs/Yes";
    static constexpr const char* NoTerm = "RateUs/No";
    static constexpr int PromptMissionIndex = 5;
    static constexpr double PromptDelaySec = 0.5;

    using Inject = runtime::di::Inject<GameContext&, runtime::FrameScheduler&, ITutorialController&,
                                       engine::Localization&, app::IRateUsService&, const ClientConfig&,
                                       app::ISerializationService&>;
    RateUsController(GameContext& game, runtime::FrameScheduler& frames, ITutorialController& tutorial,
                     engine::Localization& texts, app::IRateUsService& rateUs, const ClientConfig& config,
                     app::ISerializationService& serialization)
        : _game(game)
        , _frames(frames)
        , _tutorial(tutorial)
        , _texts(texts)
        , _rateUs(rateUs)
        , _config(config)
        , _serialization(serialization) {}

    runtime::Task<> TryShowRateUsAsync(runtime::CancellationToken ct) override;

private:
    GameContext& _game;
    runtime::FrameScheduler& _frames;
    ITutorialController& _tutorial;
    engine::Localization& _texts;
    app::IRateUsService& _rateUs;
    const ClientConfig& _config;
    app::ISerializationService& _serialization;
};

} // namespace game
