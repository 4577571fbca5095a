/*
 * Splits the booster table by usage and lays each part over a fixed set of row widgets that are
 * reused from one show to the next.
 */
#include "game/location/windows/boosters_info_window.hpp"

#include "engine/scene/scene_object.hpp"
#include "game/location/windows/window_widgets.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_data.hpp"

namespace game {

BoostersInfoMediator::BoostersInfoMediator(BoostersInfoView& view, IGameData& data,
                                           app::IAssetProvider& assets)
    : _view(view)
    , _data(data)
    , _assets(assets) {}

runtime::Task<> BoostersInfoMediator::ShowAsync(std::function<void()> onClose) {
    _view.SetCloseClick(std::move(onClose));
    _levelBoosters.clear();
    _oneTimeBoosters.clear();
    // Whatever is not marked BeforeMission lands in the second group, so a new usage value would
    // appear there too.
    for (const BoosterModel* booster : _data.All<BoosterModel>().Items())
        (booster->_usage == BoosterUsage::BeforeMission ? _levelBoosters : _oneTimeBoosters)
            .push_back(booster);
    Fill(_levelBoosters, _view._levelUsedBoosters);
    Fill(_oneTimeBoosters, _view._oneTimeBoosters);
    return _view.ShowAsync(ui::UIShowFlags::BringToFront);
}

void BoostersInfoMediator::Fill(const std::vector<const BoosterModel*>& boosters,
                                const std::vector<engine::Ref<BoostersInfoItemWidget>>& items) {
    // Checked before the loop, so a group that does not fit leaves its own rows untouched.
    if (boosters.size() > items.size())
        throw runtime::InvalidOperationException("The boosters info has " + std::to_string(items.size()) +
                                                 " rows for " + std::to_string(boosters.size()) +
                                                 " boosters");
    // The loop runs over rows, not boosters, to switch off the surplus: with 5 rows and 3
    // boosters, rows 3 and 4 are hidden. A missing widget uses up its index, so the booster at
    // that position is left out rather than moved down.
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i].Get();
        if (!item)
            continue;
        item->Owner().SetActive(i < boosters.size());
        if (i >= boosters.size())
            continue;
        LoadIconLater(_assets, engine::Ref<IconTarget>(item), boosters[i]->_iconName);
        item->SetItemDescTerm(boosters[i]->_descTerm);
    }
}

runtime::Task<> BoostersInfoMediator::HideAsync() {
    _view.SetCloseClick({});
    return _view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
