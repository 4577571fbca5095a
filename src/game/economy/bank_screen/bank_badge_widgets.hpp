// The small parts of a bank item: a badge of one preset, the countdown, the discount and the
// crossed-out former price. Each is a scene component whose references are set in its template; a
// missing optional reference (a badge's text) is skipped.
#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/api/finance_enums.hpp"

#include <optional>
#include <string>

namespace engine {
class Label;
class SceneObject;
} // namespace engine

namespace game {

/// One badge: shown exactly when the flags hold every bit of its own preset.
class LabelPresetWidget final : public engine::Behaviour {
public:
    LabelPresetType _presetType = LabelPresetType::None;
    engine::Ref<engine::SceneObject> _badgeGo;
    engine::Ref<engine::Label> _labelTxt; ///< may be absent

    void SetState(LabelPresetType flags);
    /// Writes the badge's text when it has one.
    void SetText(const std::string& info);
};

/// The countdown of an item; it sits on the item widget's own object.
class ItemTimerWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _pTimer;
    engine::Ref<engine::Label> _txtTimer;

    /// A non-empty text is written and the timer shown; none or "" hides it. The widget's layout is
    /// rebuilt at once either way.
    void SetTimerText(const std::optional<std::string>& text);
};

namespace BankWidgetText {
/// "-{0}%" of the value rounded up to a whole number; "" without a value.
std::string Discount(std::optional<double> percent);
/// The discount of a fake price multiplier: (1 - 1/m) × 100, worked out in double and narrowed to
/// single precision before it is rounded up (so 2.5 gives 60, not 61).
double DiscountOf(float fakePriceMult);
} // namespace BankWidgetText

/// A discount badge on its own.
class DiscountWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> _discountTxt;
    engine::Ref<engine::SceneObject> _discountGo;

    /// Shown exactly when a value is given, as "-{0}%".
    void SetDiscount(std::optional<double> percent);
};

/// A crossed-out price on its own.
class FakePriceWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> _fakePrice;

    /// Shown exactly when the text is not "".
    void SetFakePrice(const std::string& text);
};

namespace BankWidgetParts {
/// Activates an object that exists; nothing for a missing one.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
/// Writes a label that exists.
void SetText(const engine::Ref<engine::Label>& label, const std::string& text);
/// The fake price and discount rule shared by the pack widget and the two stand-alone widgets.
void ApplyFakePrice(const engine::Ref<engine::Label>& price, const std::string& text);
void ApplyDiscount(const engine::Ref<engine::Label>& text, const engine::Ref<engine::SceneObject>& badge,
                   std::optional<double> percent);
} // namespace BankWidgetParts

} // namespace game
