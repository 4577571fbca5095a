/*
 * Shows or hides the small parts of a bank item and writes their labels. The widget methods hand
 * their references to the free functions in BankWidgetParts, which skip an empty reference, so a
 * template may leave a part out. Visibility follows from the data passed in, and no widget
 * remembers a state of its own.
 */
#include "game/economy/bank_screen/bank_badge_widgets.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout_rebuilder.hpp"

#include <cmath>

namespace game {

void LabelPresetWidget::SetState(LabelPresetType flags) {
    BankWidgetParts::SetActive(_badgeGo, HasFlag(flags, _presetType));
}

void LabelPresetWidget::SetText(const std::string& info) {
    BankWidgetParts::SetText(_labelTxt, info);
}

void ItemTimerWidget::SetTimerText(const std::optional<std::string>& text) {
    const bool shown = text && !text->empty();
    if (shown)
        BankWidgetParts::SetText(_txtTimer, *text);
    // The old text stays in the label while the timer is hidden. The rebuild below has to follow
    // this switch, or the layout would be measured with the timer in its former state.
    BankWidgetParts::SetActive(_pTimer, shown);
    if (auto* rect = Owner().GetRectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

namespace BankWidgetText {

std::string Discount(std::optional<double> percent) {
    if (!percent)
        return {};
    // Narrowing to float first drops tiny double errors that the ceiling would turn into a whole
    // percent: 60.000000000001 becomes 60 and gives "-60%", while 66.67 gives "-67%".
    const double rounded = std::ceil(static_cast<double>(static_cast<float>(*percent)));
    return "-" + std::to_string(static_cast<long long>(rounded)) + "%";
}

double DiscountOf(float fakePriceMult) {
    const double m = fakePriceMult;
    // A multiplier of 4 gives (1 - 0.25) * 100 = 75.
    return static_cast<float>((1.0 - 1.0 / m) * 100.0);
}

} // namespace BankWidgetText

void DiscountWidget::SetDiscount(std::optional<double> percent) {
    BankWidgetParts::ApplyDiscount(_discountTxt, _discountGo, percent);
}

void FakePriceWidget::SetFakePrice(const std::string& text) {
    BankWidgetParts::ApplyFakePrice(_fakePrice, text);
}

namespace BankWidgetParts {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get())
        o->SetActive(active);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get())
        l->SetText(text);
}

void ApplyFakePrice(const engine::Ref<engine::Label>& price, const std::string& text) {
    if (auto* label = price.Get()) {
        label->SetText(text);
        label->Owner().SetActive(!text.empty());
    }
}

void ApplyDiscount(const engine::Ref<engine::Label>& text, const engine::Ref<engine::SceneObject>& badge,
                   std::optional<double> percent) {
    SetText(text, BankWidgetText::Discount(percent));
    // Presence decides, not size: a percent of 0 still shows the badge, as "-0%".
    SetActive(badge, percent.has_value());
}

} // namespace BankWidgetParts

} // namespace game
