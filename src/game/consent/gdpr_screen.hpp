// The consent screen shown over the loader on a start without stored consent. Accepting adds
// `CGDPRApplied` to the game context (kept by the next write of the global record) and closes the
// screen; the close button quits the application; the links open the configured pages as often as the
// player likes. The back key does nothing here.
#pragma once

#include "engine/scene/object.hpp"
#include "ui/screens/ui_screen.hpp"

#include <functional>

namespace engine {
class ILinkOpener;
}

namespace game {

class GameContext;
class GDPRView;
struct ClientConfig;

class GDPRMediator final : public ui::IUPopupMediator {
public:
    /// Everything must outlive the mediator; `quit` ends the application.
    GDPRMediator(GDPRView& view, GameContext& game, const ClientConfig& config, engine::ILinkOpener& links,
                 std::function<void()> quit);

    /// Sets the four actions and shows the view brought to the front; completes when the show has played.
    runtime::Task<> ShowAsync(std::function<void()> onClose) override;
    /// Clears the four actions and hides the view.
    runtime::Task<> HideAsync() override;

private:
    engine::Ref<GDPRView> _view;
    GameContext& _game;
    const ClientConfig& _config;
    engine::ILinkOpener& _links;
    std::function<void()> _quit;
};

class GDPRScreen final : public ui::UIPopupScreen<GDPRMediator> {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<GDPRMediator>>;
    using UIPopupScreen::UIPopupScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }
};

} // namespace game
