/*
 * Answers whether a bank item may be shown, from the player's components, the configuration and
 * the time given in the context. The filters only read: purchase and offer times, flags and the
 * active list are written elsewhere, for example by the purchase tracker. Times are ticks, and
 * zero stands for "never happened". Shared helpers do the time arithmetic, and the registration at
 * the end gives each class its type key and, where it has one, its configured member.
 */
#include "game/economy/bank/view_filters.hpp"

#include "app/configdb/db_marks.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/save_components.hpp"
#include "runtime/time/time_span.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

GameContext& Game(const ViewFilterCtx& ctx) {
    return ctx.Contexts().Game();
}

template <typename C>
std::int64_t TimeOf(GameContext& game, const app::DbEntityId& id) {
    const C* times = game.Get<C>();
    return times ? times->Get(id) : 0;
}

/// Seconds from `now` to `start` + `durationSec` (the duration in whole milliseconds), at least 0.
float RemainingSec(std::int64_t start, float durationSec, std::int64_t now) {
    const std::int64_t end = start + runtime::TimeSpan::FromSeconds(durationSec).Ticks();
    const double seconds = runtime::TimeSpan(end - now).TotalSeconds();
    return static_cast<float>(std::max(0.0, seconds));
}

// Signed: when `to` lies before `from` the result is negative, so a threshold of zero or more is
// not exceeded.
double MinutesBetween(std::int64_t from, std::int64_t to) {
    return runtime::TimeSpan(to - from).TotalMinutes();
}

bool IsFirstLaunch(GameContext& game) {
    const auto* action = game.Get<CEnterLocationAction>();
    return action && action->Value == AutoAction::FirstLaunch;
}

// Looks only at the direct parts of a pack. A resource reward outside a pack, or inside a pack
// within the pack, does not count, and a null reward or part is passed over. The two id types are
// compared by their text.
bool HoldsResource(const IReward* reward, const app::DbEntityId& id) {
    const auto* pack = dynamic_cast<const PackReward*>(reward);
    if (!pack)
        return false;
    return std::any_of(pack->Rewards.begin(), pack->Rewards.end(), [&](const std::shared_ptr<IReward>& part) {
        const auto* resource = dynamic_cast<const GameResourceReward*>(part.get());
        return resource && !resource->Id.IsDefault() && resource->Id.ToString() == id.ToString();
    });
}

// Defined by exclusion: whatever is neither a rewarded video nor free counts as paid, and so does
// a null price.
bool IsPaid(const IPrice* price) {
    return !dynamic_cast<const RewardedVideoPrice*>(price) && !dynamic_cast<const FreePrice*>(price);
}

// The member pointer lets the compiler deduce both the class and the member type, so callers pass
// only names. Names and keys are written out as strings, so renaming a C++ class or member does
// not change them.
template <typename T, typename M>
void Filter(runtime::ModuleBuilder& m, const std::string& name, const char* key, M T::* member) {
    auto b = m.Class<T>("Game.Finance.Bank.ViewFilters." + name);
    b.template Implements<IViewFilter>();
    b.Field(key, member).template With<app::DataMember>();
}

template <typename T>
void Filter(runtime::ModuleBuilder& m, const std::string& name) {
    m.Class<T>("Game.Finance.Bank.ViewFilters." + name).template Implements<IViewFilter>();
}

} // namespace

// The flag is set by PurchaseTracker on a purchase with an InappPrice.
bool CatViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return !Game(ctx).Has<CCatUnlocked>();
}

bool OneTimePurchaseViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return TimeOf<CLastPurchaseTime>(Game(ctx), ctx.ModelId) == 0;
}

// Goes from direct evidence to indirect: a resource entry, a purchase of the item itself, then the
// contents of each bought pack. The last step needs the configuration; without it the answer rests
// on the first two.
bool EverPurchasedViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    GameContext& game = Game(ctx);
    if (ctx.ModelId.IsEmpty())
        return false;
    if (const auto* resources = game.Get<CGameResources>())
        if (resources->ContainsKey(GameResourceId(ctx.ModelId.ToString())))
            return true;
    const auto* purchases = game.Get<CLastPurchaseTime>();
    if (!purchases)
        return false;
    if (purchases->ContainsKey(ctx.ModelId))
        return true;
    if (!ctx.GameData)
        return false;
    for (const auto& [id, time] : purchases->Value()) {
        // Purchases whose id is not found in the configuration are skipped.
        const auto* bought = ctx.GameData->TryGet<BankItemModel>(id);
        if (bought && HoldsResource(bought->_reward.get(), ctx.ModelId))
            return true;
    }
    return false;
}

bool OnlyWhenEnabledViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return DisplayTagsEnabledExtensions::IsDisplayTagEnabled(Game(ctx), _tag);
}

bool OutOfLivesViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return CGameResourcesExtensions::Get(Game(ctx), GameResourceId::Lives) <= 0;
}

bool ReplayMissionOfferConditionViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    const auto* replays = Game(ctx).Get<CReplayCount>();
    // A missing counter reads as 0. The comparison is strict: with a threshold of 2 the item
    // appears from the third replay on.
    return ReplayCountExclusive < static_cast<double>(replays ? replays->Value : 0);
}

bool LocationViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return ctx.LocationsService && LocationId.Equals(ctx.LocationsService->LocationId());
}

bool MissionViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    if (!ctx.LocationsService)
        return false;
    const MissionModel* mission = ctx.LocationsService->GetCurrentMission();
    // No current mission gives false, even if the configured id is empty.
    return mission && mission->Id() == MissionId;
}

bool AbsenteeOfferConditionViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    GameContext& game = Game(ctx);
    if (!IsFirstLaunch(game))
        return false;
    // Without a recorded save the evaluation time stands in, so nothing has elapsed.
    const auto* saved = game.Get<CGlobalSerializationTime>();
    const std::int64_t reference = saved ? saved->Value.Ticks() : ctx.UtcNowTicks;
    // Strict as well: with a threshold of 60, a save exactly 60 minutes old does not qualify, one
    // 61 minutes old does.
    return AbstentionSpanMin < MinutesBetween(reference, ctx.UtcNowTicks);
}

// Picks the moment to count from, then compares the elapsed minutes with the threshold. Free and
// video purchases do not move that moment: with a threshold of 100, a paid purchase 150 minutes
// ago and a free one 5 minutes ago still give true.
bool NonPayingCustomerConditionViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    GameContext& game = Game(ctx);
    if (!IsFirstLaunch(game) || !ctx.GameData)
        return false;
    std::int64_t lastPaid = 0;
    if (const auto* purchases = game.Get<CLastPurchaseTime>())
        for (const auto& [id, time] : purchases->Value()) {
            const auto* item = ctx.GameData->TryGet<BankItemModel>(id);
            // The latest paid purchase wins. It stays 0 when nothing paid was found, which leads
            // to the offer times below.
            if (item && IsPaid(item->_price.get()))
                lastPaid = std::max(lastPaid, time);
        }
    std::int64_t reference = lastPaid;
    if (reference == 0) {
        const auto* offers = game.Get<CBankItemOfferTime>();
        if (!offers || offers->Value().empty())
            return false;
        // Starting from the largest value lets the first offer time replace it; the empty list has
        // already been turned away above.
        reference = std::numeric_limits<std::int64_t>::max();
        for (const auto& [id, time] : offers->Value())
            reference = std::min(reference, time);
        if (reference == 0)
            return false;
    }
    return NoPurchasesTimerMin < MinutesBetween(reference, ctx.UtcNowTicks);
}

// An item not offered yet has its whole duration left, so a countdown starts with the recorded
// offer time.
float LimitedTimeOfferViewFilter::GetRemainingSec(const ViewFilterCtx& ctx) const {
    const std::int64_t offered = TimeOf<CBankItemOfferTime>(Game(ctx), ctx.ModelId);
    if (offered <= 0)
        return _durationSec;
    return RemainingSec(offered, _durationSec, ctx.UtcNowTicks);
}

bool LimitedTimeOfferViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    const auto* active = Game(ctx).Get<CActiveBankItems>();
    const bool isActive =
        active && std::any_of(active->Value.begin(), active->Value.end(),
                              [&](const BankItemModel* item) { return item && item->_id == ctx.ModelId; });
    // Only an active item is judged by its countdown. With a duration of 3600 and an offer 4000
    // seconds ago, the active item gets false, while the same item outside the list gets true. The
    // answer thus depends on the list at the time of the call.
    return !isActive || GetRemainingSec(ctx) > 0;
}

float TimeoutAfterBuyViewFilter::GetRemainingSec(const ViewFilterCtx& ctx) const {
    GameContext& game = Game(ctx);
    // The later of the two times restarts the wait. Bought at second 100 and timed out at second
    // 130, with a duration of 60, the item has 40 seconds left at second 150.
    const std::int64_t start =
        std::max(TimeOf<CLastPurchaseTime>(game, ctx.ModelId), TimeOf<CLastTimeoutTime>(game, ctx.ModelId));
    if (start <= 0)
        return 0;
    return RemainingSec(start, _durationSec, ctx.UtcNowTicks);
}

// The reverse of the limited offer: the item is held back while time remains and comes back when
// it reaches 0.
bool TimeoutAfterBuyViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return GetRemainingSec(ctx) <= 0;
}

// A new filter class needs its own line here to get a type key. Those with a configured member use
// the overload that takes the member pointer, the others name the class as template argument.
void RegisterViewFilters(runtime::ModuleBuilder& m) {
    Filter<AlwaysDisplayViewFilter>(m, "AlwaysDisplayViewFilter");
    Filter<OnApplicationEnterViewFilter>(m, "OnApplicationEnterViewFilter");
    Filter<CatViewFilter>(m, "CatViewFilter");
    Filter<OneTimePurchaseViewFilter>(m, "OneTimePurchaseViewFilter");
    Filter<EverPurchasedViewFilter>(m, "EverPurchasedViewFilter");
    Filter(m, "OnlyWhenEnabledViewFilter", "_tag", &OnlyWhenEnabledViewFilter::_tag);
    Filter<OutOfLivesViewFilter>(m, "OutOfLivesViewFilter");
    Filter(m, "ReplayMissionOfferConditionViewFilter", "ReplayCountExclusive",
           &ReplayMissionOfferConditionViewFilter::ReplayCountExclusive);
    Filter(m, "LocationViewFilter", "LocationId", &LocationViewFilter::LocationId);
    Filter(m, "MissionViewFilter", "MissionId", &MissionViewFilter::MissionId);
    Filter(m, "AbsenteeOfferConditionViewFilter", "AbstentionSpanMin",
           &AbsenteeOfferConditionViewFilter::AbstentionSpanMin);
    Filter(m, "NonPayingCustomerConditionViewFilter", "NoPurchasesTimerMin",
           &NonPayingCustomerConditionViewFilter::NoPurchasesTimerMin);
    Filter(m, "LimitedTimeOfferViewFilter", "_durationSec", &LimitedTimeOfferViewFilter::_durationSec);
    Filter(m, "TimeoutAfterBuyViewFilter", "_durationSec", &TimeoutAfterBuyViewFilter::_durationSec);
}

} // namespace game
