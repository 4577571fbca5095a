// The loading screen's view: a bar (root rectangle and fill image), the version text and a background.
// The bar shows a fraction of 0 up to 0.1 as empty; growth runs over 0.3 s of real time with linear
// easing, shrinking is immediate, and a change of less than 2 units does nothing. The fill never gets
// narrower than the designer-set minimum width.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <string>

namespace engine {
class Label;
class RectTransform;
class SceneObject;
class UiImage;
} // namespace engine

namespace game {

class LoaderView final : public engine::Behaviour {
public:
    static constexpr float MinBarClamp = 0.1f;
    static constexpr float GrowSeconds = 0.3f;

    void SetProgressValue(float value);
    void SetBgVisible(bool visible);
    void SetVersion(const std::string& text);
    const std::string& Version() const;
    bool IsVisible() const;
    void Show();
    void Hide();

    /// The running bar animation's ease period: 0, since the bar's linear growth has none (so the
    /// states' waits derived from it are nil).
    float AnimationDuration() const { return 0; }
    bool IsAnimating() const { return _animating; }
    /// The fill's current and target widths in canvas units.
    float FillWidth() const;
    float TargetWidth() const { return _to; }

    static void Reflect(runtime::ClassBuilder<LoaderView>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetFill(float width);

    engine::Ref<engine::RectTransform> _barRoot;
    engine::Ref<engine::RectTransform> _fill;
    float _minWidth = 0;
    engine::Ref<engine::Label> _versionText;
    engine::Ref<engine::SceneObject> _background;

    bool _animating = false;
    float _from = 0, _to = 0, _elapsed = 0;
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
