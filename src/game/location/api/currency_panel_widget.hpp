// One amount of the currency panel (and of every screen that shows a balance): the main amount, an
// optional second amount and extra icon, shop buttons that all run `Click`, and a count-up of the main
// amount. The count-up runs on real time (it goes on while the game's time is stopped).
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

class CurrencyPanelWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> _txtMain;
    engine::Ref<engine::Label> _txtAdditional;             ///< optional
    std::vector<engine::Ref<engine::Button>> _shopButtons; ///< optional
    engine::Ref<engine::SceneObject> _extraIcon;           ///< optional
    float _animDuration = 1;
    engine::Ref<engine::RectTransform> _vfxGravityPoint;

    /// Ends a running count-up at its end value, then shows `text`.
    void SetMainValue(const std::string& text);
    /// Writes the second amount when the widget has one.
    void SetAdditionalValue(const std::string& text);
    void SetExtraIconVisible(bool visible);
    /// The start value of the next count-up.
    void SetInitValue(double value) { _startValue = value; }
    /// Ends a running count-up, then counts the main amount from the start value to `endValue` over
    /// `duration` seconds (`_animDuration` when none), with an exponential ease-in, after 0.4 s.
    void SetValueAnimated(double endValue, std::optional<float> duration = std::nullopt);

    engine::RectTransform* VfxGravityPoint() const;
    /// Run by every shop button; may be cleared.
    std::function<void()> Click;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    struct CountUp {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };
    void CompleteCountUp();
    void ShowCounted(float value);

    double _startValue = 0;
    std::optional<CountUp> _countUp;
    std::vector<runtime::Connection> _clicks;
};

} // namespace game
