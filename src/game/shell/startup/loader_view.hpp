// The loading screen's view: a bar (root rectangle and fill image), the version text and a background.
// It is an interface view: its show and hide play the animated view on its object and can be awaited.
// While it fades out it no longer takes taps, so the screen it uncovers answers at once.
// The bar shows a fraction of 0 up to 0.1 as empty; growth is a linear tween of 0.3 s on real time,
// shrinking is immediate, and a change of less than 2 units does nothing (and leaves a running growth
// alone). The fill never gets narrower than the designer-set minimum width.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "ui/views/ui_view.hpp"

#include <string>

namespace engine {
class Label;
class RectTransform;
class SceneObject;
class UiImage;
} // namespace engine

namespace game {

class LoaderView final : public ui::UIView {
public:
    static constexpr float MinBarClamp = 0.1f;
    static constexpr float GrowSeconds = 0.3f;

    void SetProgressValue(float value);
    void SetBgVisible(bool visible);
    void SetVersion(const std::string& text);
    const std::string& Version() const;

    using ui::UIView::HideAsync;
    using ui::UIView::ShowAsync;
    runtime::Task<> ShowAsync(ui::UIShowFlags flags) override;
    runtime::Task<> HideAsync(ui::UIHideFlags flags) override;

    /// The ease period of the growth the last call started (the tweens' default, as the bar sets
    /// none); 0 when that call started none or the growth has ended. The loading steps wait this long
    /// so that the bar is seen to move.
    float AnimationDuration() const { return _bar.EasePeriod(); }
    /// The fill's current width in canvas units.
    float FillWidth() const;

    static void Reflect(runtime::ClassBuilder<LoaderView>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> _barRoot;
    engine::Ref<engine::RectTransform> _fill;
    float _minWidth = 0;
    engine::Ref<engine::Label> _versionText;
    engine::Ref<engine::SceneObject> _background;

    void SetTakesTaps(bool takes);

    engine::TweenHandle _bar;
};

/// The scene object that holds the loader view; it survives scene loads.
class LoaderCanvas final : public engine::Behaviour {
public:
    LoaderView& View() const;

    static void Reflect(runtime::ClassBuilder<LoaderCanvas>& t);

private:
    engine::Ref<LoaderView> _view;
};

} // namespace game
