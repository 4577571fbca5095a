/*
 * Checks, takes and grants collection and card counts, which live as components on ECS entities.
 * Each operation finds its entity by id through CollectionEntities, then reads or replaces
 * CCollectedCount, treating an absent count as 0. Payments go through Pay, and rewards add to the
 * count directly. The price processors also watch their entity group, so a count that changes
 * elsewhere still reaches their listeners through SourceChanged.
 */
#include "game/economy/collections/collection_processors.hpp"

#include "ecs/entity.hpp"
#include "ecs/group.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <algorithm>

namespace game {

namespace {

// Scans the entities that carry the marker and compares ids, so the cost grows with their number.
// Null means no match; the public lookups turn that into an exception.
template <typename CMarker>
ecs::Entity* FindById(IEcsContexts& contexts, std::int32_t id) {
    for (ecs::Entity* e : contexts.Game().AllOf<CMarker>().ToArray())
        if (e->template Get<CMarker>()->Id == id)
            return e;
    return nullptr;
}

runtime::Task<std::string> CountLabel(std::int32_t count) {
    return runtime::Task<std::string>::FromResult(runtime::Format("{0}", count));
}

// Does not check affordability: the count stops at 0 instead of going negative. Paying 3 from 5
// leaves 2, but paying 5 from 3 leaves 0, so ask DoIsEnough first.
void Pay(ecs::Entity& e, std::int32_t count) {
    e.Set<CCollectedCount>(std::max(0, e.Get<CCollectedCount>(0) - count));
}

} // namespace

namespace CollectionEntities {

ecs::Entity& Collection(IEcsContexts& contexts, std::int32_t id) {
    if (ecs::Entity* e = FindById<CCollection>(contexts, id))
        return *e;
    throw runtime::KeyNotFoundException(runtime::Format("Dont exist collection entity with id: {0}", id));
}

ecs::Entity& Item(IEcsContexts& contexts, std::int32_t id) {
    if (ecs::Entity* e = FindById<CCollectionItem>(contexts, id))
        return *e;
    throw runtime::KeyNotFoundException(
        runtime::Format("Dont exist collection item entity with id: {0}", id));
}

} // namespace CollectionEntities

// The group includes the count, so that a change of the count is an update of the group (a group of
// the marker alone reports only changes of the marker).
void CollectionPriceProcessor::Initialize() {
    // The callback ignores which entity changed, so one update of a collection makes the listeners
    // of each collection price look again.
    _updated = _contexts.Game().AllOf<CCollection, CCollectedCount>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            SourceChanged();
        });
    PriceProcessor::Initialize();
}

// Holding exactly the price is enough: a count of 5 covers a price of 5. A missing entity throws
// straight to the caller, as this is no coroutine.
bool CollectionPriceProcessor::DoIsEnough(const CollectionPrice& price) {
    return CollectionEntities::Collection(_contexts, price.CollectionId).Get<CCollectedCount>(0) >=
           price.Count;
}

// The co_return makes this a coroutine, so a failed lookup ends up in the task. The price is taken
// by value, which keeps it alive in the coroutine frame.
runtime::Task<> CollectionPriceProcessor::DoProcessAsync(std::shared_ptr<CollectionPrice> price) {
    Pay(CollectionEntities::Collection(_contexts, price->CollectionId), price->Count);
    co_return;
}

runtime::Task<std::string> CollectionPriceProcessor::DoGetLabelAsync(std::shared_ptr<CollectionPrice> price,
                                                                     LabelOptions) {
    return CountLabel(price->Count);
}

void CollectionItemPriceProcessor::Initialize() {
    // Both components are required: a card entity without a count is outside the group until it
    // gets one.
    _updated = _contexts.Game().AllOf<CCollectionItem, CCollectedCount>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            SourceChanged();
        });
    PriceProcessor::Initialize();
}

bool CollectionItemPriceProcessor::DoIsEnough(const CollectionItemPrice& price) {
    return CollectionEntities::Item(_contexts, price.ItemId).Get<CCollectedCount>(0) >= price.Count;
}

runtime::Task<> CollectionItemPriceProcessor::DoProcessAsync(std::shared_ptr<CollectionItemPrice> price) {
    Pay(CollectionEntities::Item(_contexts, price->ItemId), price->Count);
    co_return;
}

runtime::Task<std::string>
CollectionItemPriceProcessor::DoGetLabelAsync(std::shared_ptr<CollectionItemPrice> price, LabelOptions) {
    return CountLabel(price->Count);
}

runtime::Task<> CollectionRewardProcessor::DoProcessAsync(std::shared_ptr<CollectionReward> reward) {
    ecs::Entity& e = CollectionEntities::Collection(_contexts, reward->CollectionId);
    e.Set<CCollectedCount>(e.Get<CCollectedCount>(0) + reward->Count);
    // Progress grows together with the count but is not spent. With count 2 and progress 5, a
    // reward of 3 gives 5 and 8; paying 4 afterwards leaves 1 and 8.
    e.Set<CCollectedProgress>(e.Get<CCollectedProgress>(0) + reward->Count);
    co_return;
}

runtime::Task<std::string>
CollectionRewardProcessor::DoGetLabelAsync(std::shared_ptr<CollectionReward> reward, LabelOptions) {
    return CountLabel(reward->Count);
}

runtime::Task<> CollectionItemRewardProcessor::DoProcessAsync(std::shared_ptr<CollectionItemReward> reward) {
    ecs::Entity& e = CollectionEntities::Item(_contexts, reward->ItemId);
    // Cards have no progress component to raise, unlike collections; only the spendable count
    // changes.
    e.Set<CCollectedCount>(e.Get<CCollectedCount>(0) + reward->Count);
    co_return;
}

runtime::Task<std::string>
CollectionItemRewardProcessor::DoGetLabelAsync(std::shared_ptr<CollectionItemReward> reward, LabelOptions) {
    return CountLabel(reward->Count);
}

} // namespace game
