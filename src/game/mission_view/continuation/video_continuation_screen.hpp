// The offer to go on with a mission after watching a rewarded video: the icon of the failure goal that
// fired, the video button (usable while a video can be shown) and the way out. A video watched to the
// end closes the window with a positive answer; a cancelled or failed one leaves it open.
#pragma once

#include "engine/scene/object.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/mission_view/continuation/continuation_screen.hpp"
#include "runtime/event.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace app {
class IAssetProvider;
}
namespace engine {
class Button;
class UiImage;
struct Sprite;
} // namespace engine
namespace runtime {
class TaskScope;
}

namespace game {

class IMissionData;
class IPurchaseTracker;
class RewardedVideoPrice;

struct VideoMissionContinuationArgs final : ui::IScreenArgs {
    /// Set by the window when the video was watched.
    bool IsVideoContinuation = false;
};

class VideoMissionContinuationView final : public ui::UIPopupView {
public:
    engine::Ref<engine::Button> _btVideo;
    engine::Ref<engine::Button> _btLeave;
    engine::Ref<engine::UiImage> _imgIcon;

    std::function<void()> VideoClick;
    std::function<void()> LeaveClick;

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetVideoInteractable(bool interactable);

protected:
    void Awake() override;

private:
    runtime::ConnectionSet _clicks;
};

class VideoMissionContinuationMediator final {
public:
    struct Services {
        VideoMissionContinuationView& View;
        IPurchaseTracker& Purchases;
        IFinanceProcessor& Finance;
        IMissionData& MissionData;
        app::IAssetProvider& Assets;
    };
    explicit VideoMissionContinuationMediator(Services services);
    ~VideoMissionContinuationMediator();

    /// The one price of this window's videos, at the mission continuation's placement.
    const std::shared_ptr<RewardedVideoPrice>& MissionContinueVideoPrice() const { return _price; }

    runtime::Task<> ShowAsync(std::shared_ptr<VideoMissionContinuationArgs> args,
                              std::function<void()> goBack);
    runtime::Task<> HideAsync();

private:
    static runtime::Task<> WatchAsync(VideoMissionContinuationMediator* self,
                                      std::shared_ptr<VideoMissionContinuationArgs> args,
                                      std::function<void()> goBack);

    Services _s;
    engine::Ref<VideoMissionContinuationView> _view;
    std::shared_ptr<RewardedVideoPrice> _price;
    std::optional<EnoughSubscription> _enough;
    std::unique_ptr<runtime::TaskScope> _showing;
};

class VideoMissionContinuationScreen final
    : public ContinuationScreen<VideoMissionContinuationMediator, VideoMissionContinuationArgs> {
public:
    using ContinuationScreen::ContinuationScreen;
};

} // namespace game
