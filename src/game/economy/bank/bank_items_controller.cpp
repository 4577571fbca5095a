/*
 * Keeps the list of bank items currently on offer and answers whether one item may be shown or
 * bought and how long it has left. An update drops at most one item from the stored list, then
 * adds the configured items whose filters and timeout record allow it. Popup items join only once
 * their offer has been shown. Filter questions share one mutable context, filled with the current
 * time and item id before evaluation, so calls must not overlap. Lists and times live on the game
 * context.
 */
#include "game/economy/bank/bank_items_controller.hpp"

#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/bank/fake_price.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/monetization/api/offer_models.hpp"
#include "game/monetization/api/offers_controller.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "runtime/time/time_span.hpp"

#include <algorithm>

namespace game {

namespace {

// An empty entry in the filter list never matches, because dynamic_cast of a null pointer gives
// null.
template <typename T>
bool HasFilter(const BankItemModel& model) {
    return std::any_of(model._viewFilters.begin(), model._viewFilters.end(),
                       [](const std::shared_ptr<IViewFilter>& f) { return dynamic_cast<const T*>(f.get()); });
}

bool IsPopup(const BankItemModel& model) {
    return model._offer && model._offer->Action() == OfferActionType::Popup;
}

bool Contains(const std::vector<const BankItemModel*>& items, const BankItemModel* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

/// The seconds after a recorded timeout within which a popup item whose time ran out leaves quietly.
constexpr float QuietDropSec = 10;

} // namespace

BankItemsController::BankItemsController(IEcsContexts& contexts, engine::ITrustedClock& clock,
                                         ILocationsService& locations, IGameData& data,
                                         IOffersController& offers)
    : _contexts(contexts)
    , _clock(clock)
    , _locations(locations)
    , _data(data)
    , _offers(offers)
    , _ctx(contexts) {}

void BankItemsController::Prepare(const BankItemModel& model) {
    _ctx.UtcNowTicks = _clock.UtcNow().Ticks();
    _ctx.ModelId = model._id;
}

// Every filter must agree. An item without filters returns before the shared context is touched.
bool BankItemsController::isDisplayEnabled(const BankItemModel& model) {
    if (model._viewFilters.empty())
        return true;
    Prepare(model);
    _ctx.GameData = &_data;
    _ctx.LocationsService = &_locations;
    for (const auto& filter : model._viewFilters)
        if (filter && !filter->CanDisplay(_ctx))
            return false;
    return true;
}

bool BankItemsController::IsPurchasingEnabled(const BankItemModel& model) {
    if (model._viewFilters.empty())
        return true;
    Prepare(model);
    for (const auto& filter : model._viewFilters)
        if (filter && !filter->CanPurchase(_ctx))
            return false;
    return true;
}

// Evaluates against the context as the last call left it, so the answer is for the item and time
// prepared there; an item without filters prepares nothing.
bool BankItemsController::IsFilterEnabled(const IViewFilter& filter) {
    return filter.CanDisplay(_ctx);
}

// The first filter with a duration decides and later ones are not asked. Less than a full second
// counts as finished: 1.0 left gives Active with 1.0, while 0.6 gives JustCompleted without a
// value.
std::pair<TimerStatus, std::optional<float>>
BankItemsController::GetRemainingSec(const BankItemModel& model) {
    for (const auto& filter : model._viewFilters) {
        const auto* timed = dynamic_cast<const IViewFilterHasDuration*>(filter.get());
        if (!timed)
            continue;
        Prepare(model);
        const float remaining = timed->GetRemainingSec(_ctx);
        if (remaining >= 1.0f)
            return {TimerStatus::Active, remaining};
        return {TimerStatus::JustCompleted, std::nullopt};
    }
    return {TimerStatus::None, std::nullopt};
}

// No value means no timeout was ever recorded, which callers must tell apart from 0 seconds.
std::optional<float> BankItemsController::GetSpanSecSinceLastTimeout(const BankItemModel& model) {
    const auto* timeouts = _contexts.Game().Get<CLastTimeoutTime>();
    if (!timeouts || !timeouts->ContainsKey(model._id))
        return std::nullopt;
    const std::int64_t elapsed = _clock.UtcNow().Ticks() - timeouts->Get(model._id);
    return static_cast<float>(runtime::TimeSpan(elapsed).TotalSeconds());
}

void BankItemsController::ReportItemOffered(const BankItemModel& model) {
    GameContext& game = _contexts.Game();
    game.Add<CBankItemOfferTime>(true).Set(model._id, _clock.UtcNow().Ticks());
    game.CommitChanges<CBankItemOfferTime>();
}

void BankItemsController::RecordTimeoutTime(const BankItemModel& model) {
    _contexts.Game().Add<CLastTimeoutTime>(true).Set(model._id, _clock.UtcNow().Ticks());
}

std::string BankItemsController::ProcessFakePrice(const std::string& originalPrice,
                                                  const BankItemModel& model) {
    const auto multiplier = model.FakePriceMult();
    if (!multiplier)
        return {};
    return FakePriceText::Build(originalPrice, static_cast<double>(*multiplier));
}

// The record's age is not examined: one recorded timeout keeps the item from being offered again,
// unless it has the after-buy filter.
bool BankItemsController::IsTimeoutAvailable(const BankItemModel& model) {
    if (HasFilter<TimeoutAfterBuyViewFilter>(model))
        return true;
    const auto* timeouts = _contexts.Game().Get<CLastTimeoutTime>();
    return !timeouts || !timeouts->ContainsKey(model._id);
}

// Returns right after the erase, so the size taken up front and the index never go stale.
bool BankItemsController::DropOne(std::vector<const BankItemModel*>& active) {
    const std::size_t n = active.size();
    for (std::size_t i = 0; i < n; ++i) {
        const BankItemModel& item = *active[i];
        bool drop = false;
        if (HasFilter<CatViewFilter>(item) && !isDisplayEnabled(item)) {
            drop = true;
        } else if (item._offer && GetRemainingSec(item).first == TimerStatus::JustCompleted &&
                   IsPopup(item)) {
            const auto sinceTimeout = GetSpanSecSinceLastTimeout(item);
            // With a timeout recorded 4 seconds ago the item goes without its offer being shown;
            // at 12 seconds, or with no record, the offer is tried, and a refusal keeps the item
            // listed.
            if (sinceTimeout && *sinceTimeout < QuietDropSec) {
                drop = true;
            } else if (_offers.TryShowOffer(item, true)) {
                // Without this record the same update could pick the dropped item as a candidate
                // again.
                RecordTimeoutTime(item);
                drop = true;
            }
        }
        if (drop) {
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

void BankItemsController::UpdateBankItems() {
    GameContext& game = _contexts.Game();
    if (game.Has<CBankItemsUpdateRequest>())
        game.Remove<CBankItemsUpdateRequest>();

    // Work on a copy: showing an offer can start screen changes that read or replace the list.
    const auto* current = game.Get<CActiveBankItems>();
    std::vector<const BankItemModel*> active = current ? current->Value : std::vector<const BankItemModel*>{};
    // Null entries must go first, since DropOne dereferences each one.
    active.erase(std::remove(active.begin(), active.end(), nullptr), active.end());
    DropOne(active);
    game.Add<CActiveBankItems>(true).Value = active;

    // Candidates are settled before any of their offers is shown, so screen changes cannot disturb
    // the walk over the configuration.
    std::vector<const BankItemModel*> candidates;
    for (const BankItemModel* item : _data.All<BankItemModel>().Items())
        if (!Contains(active, item) && isDisplayEnabled(*item) && IsTimeoutAvailable(*item))
            candidates.push_back(item);
    for (const BankItemModel* item : candidates) {
        // A popup that could not be shown is neither listed nor reported, and stays eligible for a
        // later update.
        if (IsPopup(*item) && !_offers.TryShowOffer(*item, false))
            continue;
        // Fetched anew for each item, and checked for duplicates again, because showing the offer
        // may have changed the list.
        auto& list = game.Add<CActiveBankItems>(true).Value;
        if (!Contains(list, item))
            list.push_back(item);
        ReportItemOffered(*item);
    }
    game.CommitChanges<CActiveBankItems>();
}

} // namespace game
