// The loading screen as the game states and the configuration loading see it. Show and hide complete
// when the view has played its show or hide; the bar animates by itself.
#pragma once

#include "runtime/tasks/task.hpp"

#include <string>

namespace game {

class LoaderView;

class LoaderController {
public:
    /// The view must outlive the controller (it lives in the persistent scene).
    explicit LoaderController(LoaderView& view)
        : _view(view) {}

    /// Visible: completes at once. Otherwise switches the background on and shows the view in front of
    /// its siblings, completing when the show has played.
    runtime::Task<> ShowLoaderAsync();
    runtime::Task<> ShowLoaderIfEmptyAsync() { return ShowLoaderAsync(); }
    /// Visible: hides the view and completes when it is hidden. Otherwise completes at once.
    runtime::Task<> HideAsync();
    void SetProgressValue(float value);
    bool LoaderVisible() const;
    void SetVersion(const std::string& text);
    /// The ease period of the bar growth the last progress change started; 0 when none runs. The
    /// loading steps wait for it (or half of it) so that each step is seen on the bar.
    float AnimationDuration() const;
    LoaderView& View() const { return _view; }

private:
    LoaderView& _view;
};

} // namespace game
