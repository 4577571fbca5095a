// The reward popup's window: the popup kit's title and close buttons, the line naming what was
// received, the row template and the root the rows are laid out in.
#pragma once

#include "engine/scene/object.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <string>

namespace engine {
class Label;
class LocalizedLabel;
class Transform;
} // namespace engine

namespace game {

class RewardsSingleItemWidget;

class GetRewardsView final : public ui::UIPopupView {
public:
    /// Stops the line's localization and shows `text`.
    void SetRewardName(const std::string& text);
    /// Shows the line as a term, kept in the current language.
    void SetRewardNameTerm(std::string term);
    const std::string& RewardName() const;

    engine::Transform& ContentRoot() const;
    RewardsSingleItemWidget& ItemTemplate() const;

    static void Reflect(runtime::ClassBuilder<GetRewardsView>& t);

    engine::Ref<engine::Transform> _contentRoot;
    engine::Ref<RewardsSingleItemWidget> _itemTemplate;
    engine::Ref<engine::Label> _rewardName;
    engine::Ref<engine::LocalizedLabel> _rewardNameLoc;

protected:
    void Awake() override;
};

} // namespace game
