/*
 * Passes icon, amount and visibility on to the image and label when they are there; without them
 * the setters do nothing and the getters answer an empty text and false.
 */
#include "game/mission_view/screens/mission_goal_widget.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"

namespace game {

void MissionGoalWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = _imgGoal.Get())
        image->SetSprite(std::move(sprite));
}

void MissionGoalWidget::SetText(const std::string& text) {
    if (auto* label = _txtGoalAmount.Get())
        label->SetText(text);
}

void MissionGoalWidget::EnableText(bool enabled) {
    if (auto* label = _txtGoalAmount.Get())
        label->Owner().SetActive(enabled);
}

const std::string& MissionGoalWidget::Text() const {
    // The result is a reference, so the fallback has to outlive the call.
    static const std::string none;
    return _txtGoalAmount ? _txtGoalAmount->Text() : none;
}

bool MissionGoalWidget::TextShown() const {
    return _txtGoalAmount && _txtGoalAmount->Owner().ActiveSelf();
}

} // namespace game
