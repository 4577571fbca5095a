// The development rewarded videos (chosen by --dev-ads): no video service, a "video" is a panel that the
// developer accepts (the reward is earned) or skips (the show fails as not watched). Whether a video is
// ready is one switch shared by every instance, on at first; releasing Space flips it, so the game's
// answers to "no video" can be tried. Neither answer raises the success or the closed event.
//
// `EditorAdsView` is the panel in the location's interface; the controller lives as long as the
// application, so it shows through `LentEditorAdsView`, which the location lends its panel to while it
// is loaded. Without a panel a show is skipped at once.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/monetization/ads/ads_controller_base.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <optional>

namespace engine {
class Button;
class IInputSource;
class SceneObject;
} // namespace engine

namespace game {

class IEditorAdsView {
public:
    virtual ~IEditorAdsView() = default;
    /// The developer accepted the video.
    runtime::Event<> Completed;
    /// The developer skipped it.
    runtime::Event<> Rejected;
    virtual void Show() = 0;
};

class EditorAdsController final : public AdsControllerBase {
public:
    /// Both must outlive the controller; `input` may be null (Space never released).
    EditorAdsController(IEditorAdsView& view, const engine::Time* time, const engine::IInputSource* input);

    bool IsAvailableAds() override;
    runtime::Task<> ShowAdAsync() override;
    void Tick() override;

    /// The switch shared by every instance.
    static bool IsAvailable();
    static void SetAvailable(bool available);

private:
    void EndShow(bool rewarded);

    IEditorAdsView& _view;
    const engine::IInputSource* _input;
    std::optional<runtime::TaskCompletionSource<>> _showAsync;
    bool _spaceHeld = false;
    runtime::ConnectionSet _events;
};

/// The panel: hidden when made; OK hides it and raises `Completed`, Cancel hides it and raises
/// `Rejected`.
class EditorAdsView final : public engine::Behaviour, public IEditorAdsView {
public:
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _cancelButton;

    void Show() override;
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(bool accepted);
    runtime::ConnectionSet _clicks;
};

/// The application's stand-in for the location's panel.
class LentEditorAdsView final : public IEditorAdsView {
public:
    /// The panel to show with, or null; a show waiting on a panel that goes is skipped.
    void Lend(EditorAdsView* view);
    void Show() override;

private:
    engine::Ref<EditorAdsView> _view;
    bool _waiting = false;
    runtime::ConnectionSet _answers;
};

} // namespace game
