// A small user interface for the screen tests: a world with device input, an event system, an overlay
// canvas of 1280x720 pixels, a frame scheduler and the screen manager, stepped one frame at a time in
// the order of the application's loop.
#pragma once

#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"
#include "ui/widgets/close_title_widgets.hpp"

#include <string>

namespace ui::testing {

class HitArea final : public engine::Graphic {};

/// Shows and hides one popup view; the close action goes back.
class PopupMediator final : public IUPopupMediator {
public:
    explicit PopupMediator(engine::Ref<UIPopupView> view)
        : _view(std::move(view)) {}
    runtime::Task<> ShowAsync(std::function<void()> onClose) override {
        _view->SetCloseClick(std::move(onClose));
        return _view->ShowAsync(UIShowFlags::Default);
    }
    runtime::Task<> HideAsync() override {
        _view->SetCloseClick({});
        return _view->HideAsync(UIHideFlags::None);
    }

private:
    engine::Ref<UIPopupView> _view;
};

class ShopPopup final : public UIPopupScreen<PopupMediator> {
    using UIPopupScreen::UIPopupScreen;
};
class ConfirmPopup final : public UIPopupScreen<PopupMediator> {
    using UIPopupScreen::UIPopupScreen;
};

struct ScreenScene {
    runtime::ScopedTypeRegistry registry;
    engine::World world;
    engine::Input input;
    runtime::FrameScheduler frames;
    ScreenManager manager{frames, input};
    engine::Canvas* canvas;

    ScreenScene() {
        auto m = registry->Module("Tests.Screens");
        m.Class<ShopPopup>("Tests.Screens.ShopPopup");
        m.Class<ConfirmPopup>("Tests.Screens.ConfirmPopup");
        world.CreateObject("EventSystem").AddComponent<engine::EventSystem>().SetInputSource(&input);
        auto& root = world.CreateUIObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        canvas->FitToScreen({1280, 720});
        manager.SetCanGoBack([] { return true; });
    }

    /// A button under `parent` centred at `center` (the parent's bottom-left corner is the origin).
    engine::Button& AddButton(const std::string& name, engine::Transform& parent, engine::Vector2 center) {
        auto& o = world.CreateUIObject(name, &parent);
        auto& r = *o.GetRectTransform();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta({80, 40});
        r.SetAnchoredPosition(center);
        o.AddComponent<HitArea>();
        return o.AddComponent<engine::Button>();
    }

    /// A full-screen popup view with an animated show and hide and one close button at `closeAt`.
    UIPopupView& AddPopup(const std::string& name, engine::Vector2 closeAt) {
        auto& o = world.CreateUIObject(name, &canvas->GetTransform());
        o.SetActive(false); // wakes on its first show, with its references set
        o.GetRectTransform()->FillParent();
        auto& view = o.AddComponent<engine::AnimatedView>();
        view.startVisible = false;
        view.showAnimation = engine::ViewAnimationKind::ScalePop;
        auto& closeable = o.AddComponent<CloseableWidget>();
        closeable._closeButtons.push_back(&AddButton("Close", o.GetTransform(), closeAt));
        auto& popup = o.AddComponent<UIPopupView>();
        popup._closeableView = &closeable;
        return popup;
    }

    template <typename Screen>
    std::shared_ptr<Screen> AddScreen(UIPopupView& view) {
        auto screen = std::make_shared<Screen>(std::make_shared<PopupMediator>(&view));
        screen->SetScreenManager(manager);
        manager.Register(screen);
        return screen;
    }

    void Frame(float dt = 1.0f / 60) {
        input.BeginFrame();
        world.BeginFrame(dt);
        const auto& time = world.GetTime();
        frames.Tick(time.deltaTime, time.unscaledDeltaTime);
        manager.Tick();
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void PressBack() {
        input.KeyDown(engine::Key::Escape);
        input.KeyUp(engine::Key::Escape);
    }
};

} // namespace ui::testing
