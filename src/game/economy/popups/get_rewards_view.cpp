/*
 * Writes the popup's reward line and hands out the row template and the root for the rows. The
 * line is either plain text or a localized term, and each setter first puts the localized label
 * into the state its mode needs. The labels may be missing and are then skipped, but asking for a
 * missing root or template throws.
 */
#include "game/economy/popups/get_rewards_view.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "game/economy/popups/rewards_single_item_widget.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void GetRewardsView::Awake() {
    UIPopupView::Awake();
    // The template stays as the model of the rows; it is never shown itself.
    if (_itemTemplate)
        _itemTemplate->Owner().SetActive(false);
}

void GetRewardsView::SetRewardName(const std::string& text) {
    // Disabled before the text is written, so the localized label doesn't replace the text with
    // its term.
    if (_rewardNameLoc)
        _rewardNameLoc->SetEnabled(false);
    if (_rewardName)
        _rewardName->SetText(text);
}

void GetRewardsView::SetRewardNameTerm(std::string term) {
    // Without a localized label the term itself is shown as plain text.
    if (!_rewardNameLoc) {
        SetRewardName(term);
        return;
    }
    // An earlier `SetRewardName` may have left the label disabled.
    _rewardNameLoc->SetEnabled(true);
    _rewardNameLoc->SetTerm(std::move(term));
    _rewardNameLoc->LocalizeNow();
}

const std::string& GetRewardsView::RewardName() const {
    // Static, because the method returns a reference that must outlive the call when there is no
    // label.
    static const std::string none;
    return _rewardName ? _rewardName->Text() : none;
}

engine::Transform& GetRewardsView::ContentRoot() const {
    if (!_contentRoot)
        throw runtime::InvalidOperationException("The reward popup '" + Owner().Name() +
                                                 "' has no content root");
    return *_contentRoot;
}

RewardsSingleItemWidget& GetRewardsView::ItemTemplate() const {
    if (!_itemTemplate)
        throw runtime::InvalidOperationException("The reward popup '" + Owner().Name() +
                                                 "' has no row template");
    return *_itemTemplate;
}

void GetRewardsView::Reflect(runtime::ClassBuilder<GetRewardsView>& t) {
    t.Field("_contentRoot", &GetRewardsView::_contentRoot)
        .Field("_itemTemplate", &GetRewardsView::_itemTemplate)
        .Field("_rewardName", &GetRewardsView::_rewardName)
        .Field("_rewardNameLoc", &GetRewardsView::_rewardNameLoc);
}

} // namespace game
