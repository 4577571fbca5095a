/*
 * Looks up collection cards and results by id and lists the cards that a collection asks for. The
 * Try lookups share one linear search and give null for an unknown id, while the Get lookups build
 * on them and throw instead. All returned pointers and references point into the model's own
 * storage.
 */
#include "game/economy/collections/collection_models.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

namespace game {

std::optional<CollectionType> CollectionItemModelBase::CollectionType() const {
    // Type() is virtual, so the subclass decides: a result model never takes this branch and gives
    // its stored type.
    if (Type() == CollectionItemType::Activator)
        return std::nullopt;
    return StoredCollectionType;
}

// The pointers stay valid only while Items is not resized and Activator is not reset. Four items
// and an activator give five entries.
std::vector<const CollectionItemPrice*> CollectionModel::AllItems() const {
    std::vector<const CollectionItemPrice*> all;
    all.reserve(Items.size() + 1);
    for (const auto& item : Items)
        all.push_back(&item);
    if (Activator)
        all.push_back(&*Activator);
    return all;
}

namespace {

template <typename T>
const T* FirstWithId(const std::vector<T>& list, std::int32_t id) {
    for (const auto& entry : list)
        if (entry.Id == id)
            return &entry;
    return nullptr;
}

} // namespace

const CollectionItemModel* CollectionItemsListModel::TryGetItem(std::int32_t id) const {
    return FirstWithId(Items, id);
}

const CollectionResultItemModel* CollectionItemsListModel::TryGetResult(std::int32_t id) const {
    return FirstWithId(Results, id);
}

const CollectionItemModel& CollectionItemsListModel::GetItem(std::int32_t id) const {
    if (const auto* item = TryGetItem(id))
        return *item;
    throw runtime::KeyNotFoundException(runtime::Format("Cannot find CollectionItemModel id={0}", id));
}

const CollectionResultItemModel& CollectionItemsListModel::GetResult(std::int32_t id) const {
    if (const auto* result = TryGetResult(id))
        return *result;
    throw runtime::KeyNotFoundException(runtime::Format("Cannot find CollectionResultItemModel id={0}", id));
}

const CollectionItemModelBase& CollectionItemsListModel::GetBaseItem(std::int32_t id) const {
    if (const auto* item = TryGetItem(id))
        return *item;
    // Reached only when no item has the id, so an item hides a result with the same id.
    if (const auto* result = TryGetResult(id))
        return *result;
    throw runtime::KeyNotFoundException(runtime::Format("Cannot find CollectionItemModelBase id={0}", id));
}

} // namespace game
