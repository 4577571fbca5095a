/*
 * Drives the loading screen's bar, version label, background and tap blocking, and lets the canvas
 * component lead to the view. Progress goes through one clamp into the fill helper, and the tween
 * handle it returns stays in `_bar`, which `AnimationDuration` reads. A view whose scene
 * references are unset skips the work that needs them, while a canvas without a view throws.
 */
#include "game/shell/startup/loader_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/fill_image_utility.hpp"

namespace game {

void LoaderView::Awake() {
    if (_versionText)
        _versionText->SetText("");
}

void LoaderView::OnEnable() {
    SetProgressValue(0);
}

float LoaderView::FillWidth() const {
    return _fill ? _fill->SizeDelta().x : 0;
}

void LoaderView::SetProgressValue(float value) {
    if (!_barRoot || !_fill)
        return;
    // The comparison is strict, so 0.1 is drawn as 0 while 0.25 passes unchanged.
    const float shown = value > MinBarClamp ? value : 0.0f;
    _bar = ui::FillImageUtility::FillProgress(shown, *_fill, *_barRoot, ui::AnimDirection::Forward,
                                              GrowSeconds, engine::Ease::Linear, _minWidth);
    // The handle is empty when the change started no growth, so it is tested before use.
    if (_bar)
        _bar.SetUnscaledTime();
}

void LoaderView::SetBgVisible(bool visible) {
    if (_background)
        _background->SetActive(visible);
}

void LoaderView::SetVersion(const std::string& text) {
    if (_versionText)
        _versionText->SetText(text);
}

runtime::Task<> LoaderView::ShowAsync(ui::UIShowFlags flags) {
    // Undoes what an earlier `HideAsync` set; without it a loader shown again would let taps
    // through.
    SetTakesTaps(true);
    return UIView::ShowAsync(flags);
}

runtime::Task<> LoaderView::HideAsync(ui::UIHideFlags flags) {
    SetTakesTaps(false);
    return UIView::HideAsync(flags);
}

void LoaderView::SetTakesTaps(bool takes) {
    // The group is added on first use, so the scene object need not carry one.
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    if (!group)
        group = &Owner().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = takes;
}

const std::string& LoaderView::Version() const {
    // The method returns a reference, so the fallback must outlive the call.
    static const std::string none;
    return _versionText ? _versionText->Text() : none;
}

void LoaderView::Reflect(runtime::ClassBuilder<LoaderView>& t) {
    t.Field("_barRoot", &LoaderView::_barRoot)
        .Field("_fill", &LoaderView::_fill)
        .Field("_minWidth", &LoaderView::_minWidth)
        .Field("_versionText", &LoaderView::_versionText)
        .Field("_background", &LoaderView::_background);
}

LoaderView& LoaderCanvas::View() const {
    if (!_view)
        throw runtime::InvalidOperationException("The loader canvas '" + Owner().Name() + "' has no view");
    return *_view;
}

void LoaderCanvas::Reflect(runtime::ClassBuilder<LoaderCanvas>& t) {
    t.Field("_view", &LoaderCanvas::_view);
}

} // namespace game
