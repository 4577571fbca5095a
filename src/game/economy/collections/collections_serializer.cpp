/*
 * Converts between the collection and card entities of the game context and the two lists of the
 * saved record. Writing walks both entity groups, drops entries whose count is 0 and passes each
 * number through a range check. Reading makes one new entity per entry and copies the numbers as
 * they stand.
 */
#include "game/economy/collections/collections_serializer.hpp"

#include "ecs/entity.hpp"
#include "game/economy/collections/collection_types.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"

#include <algorithm>

namespace game {

namespace {

// Returns an in-range value silently; otherwise logs the value and the limit used instead. A
// remaining reward count of 300 with the range 0..255 is saved as 255.
std::int32_t Clamped(std::int32_t value, std::int32_t low, std::int32_t high, const char* what,
                     std::int32_t id) {
    if (value >= low && value <= high)
        return value;
    runtime::Log::Warning(runtime::Format("[Collections] {0} of {1} is {2}, saved as {3}", what, id, value,
                                          std::clamp(value, low, high)));
    return std::clamp(value, low, high);
}

} // namespace

std::shared_ptr<CollectionsData> CollectionsSerializer::DoSerialize() {
    auto record = std::make_shared<CollectionsData>();
    for (ecs::Entity* e : _game.AllOf<CCollection>().ToArray()) {
        const std::int32_t count = e->Get<CCollectedCount>(0);
        if (count == 0)
            continue;
        const std::int32_t id = e->Get<CCollection>()->Id;
        record->Collections.push_back(CollectionData{
            .Id = id,
            .CollectedCount = Clamped(count, -32768, 32767, "Collected count", id),
            .CollectionProgress = Clamped(e->Get<CCollectedProgress>(0), -32768, 32767, "Progress", id),
            .RemainRewards = Clamped(e->Get<CRemainRewards>(0), 0, 255, "Remaining rewards", id),
        });
    }
    for (ecs::Entity* e : _game.AllOf<CCollectionItem>().ToArray()) {
        const std::int32_t count = e->Get<CCollectedCount>(0);
        // Tests the count before clamping, so a count of -3 passes and is written as an entry with
        // 0.
        if (count == 0)
            continue;
        const std::int32_t id = e->Get<CCollectionItem>()->Id;
        record->Items.push_back(
            CollectionItemData{.ItemId = id, .Count = Clamped(count, 0, 65535, "Card count", id)});
    }
    return record;
}

// Entities are created without looking for one with the same id, so calling this twice on one
// context would leave two entities for each entry.
void CollectionsSerializer::DoDeserialize(const CollectionsData& record) {
    for (const CollectionData& data : record.Collections) {
        ecs::Entity& e = _game.CreateEntity();
        e.Add<CCollection>().Id = data.Id;
        e.Set<CCollectedCount>(data.CollectedCount);
        e.Set<CCollectedProgress>(data.CollectionProgress);
        e.Set<CRemainRewards>(data.RemainRewards);
    }
    for (const CollectionItemData& data : record.Items) {
        ecs::Entity& e = _game.CreateEntity();
        e.Add<CCollectionItem>().Id = data.ItemId;
        e.Set<CCollectedCount>(data.Count);
    }
}

} // namespace game
