#include "game/shell/startup/loader_controller.hpp"

#include "game/shell/startup/loader_view.hpp"

namespace game {

// The view takes its animation at its first frame; the loader is asked about before that, so each
// entry makes sure it has.
runtime::Task<> LoaderController::ShowLoaderAsync() {
    _view.Initialize();
    if (_view.IsVisible())
        return runtime::Task<>::CompletedTask();
    _view.SetBgVisible(true);
    return _view.ShowAsync(ui::UIShowFlags::BringToFront);
}

runtime::Task<> LoaderController::HideAsync() {
    _view.Initialize();
    if (!_view.IsVisible())
        return runtime::Task<>::CompletedTask();
    return _view.HideAsync(ui::UIHideFlags::None);
}

void LoaderController::SetProgressValue(float value) {
    _view.SetProgressValue(value);
}

bool LoaderController::LoaderVisible() const {
    _view.Initialize();
    return _view.IsVisible();
}

void LoaderController::SetVersion(const std::string& text) {
    _view.SetVersion(text);
}

float LoaderController::AnimationDuration() const {
    return _view.AnimationDuration();
}

} // namespace game
