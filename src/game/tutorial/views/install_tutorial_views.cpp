/*
 * Publishes the tutorial views found among the loaded ones in the container and builds the dialog
 * and black screen features on top of them. Each of those two features is a chain: the view is
 * bound first, a mediator is made from the view and its services, and a screen is made from the
 * mediator. A missing view cuts its chain at the start, so neither its mediator nor its screen is
 * bound. The arrow and bubble views have no such chain and are only bound.
 */
#include "game/tutorial/api/install_tutorial_views.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/monetization/api/analytics_service.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_arrow_view.hpp"
#include "game/tutorial/api/tutorial_black_screen.hpp"
#include "game/tutorial/api/tutorial_bubble_view.hpp"
#include "game/tutorial/api/tutorial_dialog_screen.hpp"
#include "game/tutorial/views/tutorial_black_screen_mediator.hpp"
#include "game/tutorial/views/tutorial_black_screen_view.hpp"
#include "game/tutorial/views/tutorial_dialog_mediator.hpp"
#include "game/tutorial/views/tutorial_dialog_view.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace di = runtime::di;

namespace {

// Fixes the "[Tutorial]" tag for this module's views. The result tells the caller whether bindings
// that depend on the view may follow.
template <typename T>
bool BindView(di::Container& c, const char* name) {
    return BindLoadedView<T>(c, "[Tutorial]", name);
}

} // namespace

void InstallTutorialViewBindings(di::Container& c) {
    // A camera already set on the view is kept; the main camera only fills an empty reference.
    // With no world bound the reference stays empty, and the view then measures world boxes along
    // the plain world axes.
    if (auto* lock = FindLoadedView<LockScreenView>(c); lock && !lock->WorldCamera)
        if (auto world = c.TryResolve<engine::World>())
            lock->WorldCamera = engine::Ref<engine::Camera>(engine::Camera::Main(*world));
    BindView<TutorialArrowView>(c, "tutorial arrow");
    BindView<TutorialBubbleView>(c, "tutorial bubble");
    if (BindView<TutorialDialogView>(c, "tutorial dialog")) {
        c.Bind<TutorialDialogMediator>()
            .FromMethod([](di::Container& k) {
                // Dereferenced services are required, while those fetched with TryResolve arrive
                // as raw pointers that may be null. The mediator owns none of them, so the bound
                // objects have to outlive it.
                return std::make_shared<TutorialDialogMediator>(TutorialDialogMediator::Services{
                    .View = *k.Resolve<TutorialDialogView>(),
                    .Data = *k.Resolve<IGameData>(),
                    .Loader = *k.Resolve<engine::SceneLoader>(),
                    .Texts = k.TryResolve<engine::Localization>().get(),
                    .Frames = *k.Resolve<runtime::FrameScheduler>(),
                    .Analytics = k.TryResolve<IAnalyticsController>().get(),
                });
            })
            .AsSingle();
        // Binding under the interface as well lets code that asks for ui::IUIScreenBase reach this
        // screen without knowing its type.
        c.Bind<TutorialDialogScreen, ui::IUIScreenBase>()
            .FromMethod([](di::Container& k) {
                // The lock view is optional here, so the screen has to cope with a null pointer.
                return std::make_shared<TutorialDialogScreen>(k.Resolve<TutorialDialogMediator>(),
                                                              k.TryResolve<LockScreenView>().get(),
                                                              *k.Resolve<ui::IScreenManager>());
            })
            .AsEager();
    }
    if (BindView<TutorialBlackScreenView>(c, "tutorial black screen")) {
        c.Bind<TutorialBlackScreenMediator>()
            .FromMethod([](di::Container& k) {
                return std::make_shared<TutorialBlackScreenMediator>(
                    *k.Resolve<TutorialBlackScreenView>(), k.TryResolve<engine::Localization>().get(),
                    *k.Resolve<runtime::FrameScheduler>());
            })
            .AsSingle();
        c.Bind<TutorialBlackScreen, ui::IUIScreenBase>()
            .FromMethod([](di::Container& k) {
                return std::make_shared<TutorialBlackScreen>(k.Resolve<TutorialBlackScreenMediator>(),
                                                             *k.Resolve<ui::IScreenManager>());
            })
            .AsEager();
    }
}

} // namespace game
