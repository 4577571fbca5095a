/*
 * Drives the item info popup from a reward to the visible texts and icon. The static ShowForReward
 * turns a reward into arguments and asks the screen manager for the screen, whose ShowAsync hands
 * them to the mediator. The mediator fills the view and starts the icon load on the side. A
 * generation number, raised by each show and hide, decides whether a loaded icon still belongs to
 * what is on screen.
 */
#include "game/economy/api/item_info_screen.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/item_info_mediator.hpp"
#include "game/economy/item_info_view.hpp"
#include "game/economy/popups/reward_info_presenter.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

void ItemInfoView::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* icon = _icon.Get()) {
        // Has to come before the move below, which leaves sprite empty and would make this test
        // hide the icon.
        icon->Owner().SetActive(sprite != nullptr);
        icon->SetSprite(std::move(sprite));
    }
}

void ItemInfoView::SetDescText(const std::string& text) {
    if (auto* desc = _desc.Get())
        desc->SetText(text);
}

ItemInfoMediator::ItemInfoMediator(ItemInfoView& view, app::IAssetProvider& assets)
    : _view(view)
    , _assets(assets) {}

runtime::Task<> ItemInfoMediator::ShowAsync(std::string iconName, std::string titleText, std::string descText,
                                            std::function<void()> onClose) {
    // The number is taken before the load starts and travels with it. If reward A shows as 1 and B
    // as 2, A's late icon finds 2 and is dropped.
    const std::uint64_t generation = ++_generation;
    // Clears the previous reward's icon, which would otherwise stand beside the new texts until
    // the load ends, or for good when there is no icon name.
    _view.SetIcon(nullptr);
    if (!iconName.empty())
        (void)_tasks.Start(&LoadIconAsync, weak_from_this(), iconName, generation);
    _view.SetTitleText(std::move(titleText));
    _view.SetDescText(descText);
    _view.SetCloseClick(std::move(onClose));
    return _view.ShowAsync(ui::UIShowFlags::BringToFront);
}

// Static and given a weak pointer, so a pending load doesn't keep the mediator alive.
runtime::Task<> ItemInfoMediator::LoadIconAsync(std::weak_ptr<ItemInfoMediator> self, std::string iconName,
                                                std::uint64_t generation) {
    auto* assets = &self.lock()->_assets;
    auto sprite = co_await assets->LoadAsync<engine::Sprite>(iconName, "Persistent");
    // The mediator may have gone during the await, so it is locked again and held while the view
    // is touched.
    auto live = self.lock();
    if (live && live->_generation == generation)
        live->_view.SetIcon(std::move(sprite));
}

runtime::Task<> ItemInfoMediator::HideAsync() {
    // Makes any load still under way stale before the view begins to hide.
    ++_generation;
    _view.SetCloseClick({});
    return _view.HideAsync(ui::UIHideFlags::None);
}

runtime::Task<> ItemInfoScreen::ShowAsync(std::shared_ptr<Args> args) {
    // Missing arguments are replaced by default ones, so the mediator is called either way.
    auto on = args ? args : std::make_shared<Args>();
    return Mediator().ShowAsync(on->IconName, on->TitleText, on->DescText, GoBackAction());
}

// Explains two kinds of reward: a resource that has a booster model, and unlimited lives. For all
// others, null included, it returns without opening anything, as it does for a default resource id
// or one without a booster.
void ItemInfoScreen::ShowForReward(ui::IScreenManager& screenManager, const IGameData& gameData,
                                   const std::shared_ptr<IReward>& reward,
                                   const engine::Localization* texts) {
    // Without localization the term itself is shown in place of its translation.
    const auto text = [texts](const std::string& term) { return texts ? texts->Get(term) : term; };
    auto args = std::make_shared<Args>();
    if (const auto* resource = dynamic_cast<const GameResourceReward*>(reward.get())) {
        if (resource->Id.IsDefault())
            return;
        const auto* booster = gameData.TryGet<BoosterModel>(resource->Id.ToDbEntity());
        if (!booster)
            return;
        args->IconName = reward->ViewId();
        args->TitleText = text(booster->_nameTerm);
        args->DescText = text(booster->_descTerm);
    } else if (const auto* lives = dynamic_cast<const PlayerInfinityLivesReward*>(reward.get())) {
        args->IconName = reward->ViewId();
        args->TitleText = text(std::string(PlayerInfinityLivesReward::NameTerm));
        const engine::Localization none;
        const std::string duration =
            TimeExtensions::SecondsToTime(texts ? *texts : none, lives->TimeoutSec(), true);
        // The translated description is itself the format string, and the duration fills its
        // placeholder.
        args->DescText = runtime::Format(text(std::string(PlayerInfinityLivesReward::DescTerm)), duration);
    } else {
        return;
    }
    // the manager's (the application's)
    (void)ui::ScreenManagerExtensions::ShowAsync<ItemInfoScreen, Args>(screenManager, std::move(args));
}

void ItemInfoRewardPresenter::ShowForReward(std::shared_ptr<IReward> reward) {
    ItemInfoScreen::ShowForReward(_screens, _gameData, reward, _texts);
}

} // namespace game
