// The video service of the desktop build: a "video" is a short countdown panel that the player can
// close early (no reward). Loads succeed at once unless a test scripts otherwise; a test can also
// script how each show ends. Without a panel nothing can be displayed.
#pragma once

#include "game/monetization/ads/rewarded_video_service.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

/// How a show ends.
enum class VideoOutcome { Watched, ClosedEarly, DisplayFails };

/// Shows the countdown; `finished(true)` when it ran to its end, `finished(false)` when closed early.
class IVideoPanel {
public:
    virtual ~IVideoPanel() = default;
    virtual void Play(float seconds, std::function<void(bool watched)> finished) = 0;
};

struct DesktopVideoScript {
    /// No video ever loads.
    bool unavailable = false;
    /// The next this many loads fail.
    int failingLoads = 0;
    /// Outcomes of the next shows, in turn; once empty `always`, or else the panel, decides.
    std::deque<VideoOutcome> outcomes;
    /// The outcome of every further show.
    std::optional<VideoOutcome> always;
};

class DesktopVideoService final : public IRewardedVideoService {
public:
    static constexpr float VideoSeconds = 5.0f;
    static constexpr int NoFillError = 204;
    static constexpr int DisplayError = -23;

    DesktopVideoService() = default;
    ~DesktopVideoService() override;

    DesktopVideoScript& Script() { return _script; }
    void SetPanel(IVideoPanel* panel) { _panel = panel; }
    bool IsPlaying() const { return _playing; }

    void Initialize(const std::string& key) override;
    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(const std::string& unit) override;

private:
    void End(bool watched);

    DesktopVideoScript _script;
    IVideoPanel* _panel = nullptr;
    bool _ready = false;
    bool _playing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
