#include "game/shell/startup/loader_controller.hpp"

#include "game/shell/startup/loader_view.hpp"

namespace game {

runtime::Task<> LoaderController::ShowLoaderAsync() {
    if (!_view.IsVisible()) {
        _view.SetBgVisible(true);
        _view.Show();
    }
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> LoaderController::HideAsync() {
    if (_view.IsVisible())
        _view.Hide();
    return runtime::Task<>::CompletedTask();
}

void LoaderController::SetProgressValue(float value) {
    _view.SetProgressValue(value);
}

bool LoaderController::LoaderVisible() const {
    return _view.IsVisible();
}

void LoaderController::SetVersion(const std::string& text) {
    _view.SetVersion(text);
}

float LoaderController::AnimationDuration() const {
    return _view.AnimationDuration();
}

} // namespace game
