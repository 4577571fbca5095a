/*
 * Keeps a table's rows and finds them by id through a map that is built on first use and then
 * reused. TryFindEntity does the search, and FindEntity turns its null into an exception.
 */
#include "app/configdb/db_collection.hpp"

#include "app/configdb/db_errors.hpp"
#include "runtime/types/type_info.hpp"

namespace app {

DbCollection::DbCollection(const runtime::TypeInfo& entityType, std::vector<std::shared_ptr<IDbEntity>> items)
    : _entityType(&entityType)
    , _items(std::move(items)) {}

const runtime::TypeInfo& DbCollection::TypeOf(runtime::TypeRegistry& registry, std::type_index type) {
    if (const runtime::TypeInfo* t = registry.Find(type))
        return *t;
    throw runtime::TypeLoadException("The entity class of a table is not registered");
}

const std::unordered_map<DbEntityId, IDbEntity*>& DbCollection::Map() const {
    if (!_map) {
        // Built aside, so that a duplicate leaves no half-built map behind and fails every lookup.
        std::unordered_map<DbEntityId, IDbEntity*> map;
        map.reserve(_items.size());
        for (const auto& row : _items) {
            const DbEntityId id = row->Id();
            // With ids a, b, a the third emplace reports false, and the throw leaves _map unset,
            // so the next lookup builds again and throws again.
            if (!map.emplace(id, row.get()).second)
                throw runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                                 id.ToString());
        }
        // The raw pointers in the map stay valid because _items shares ownership of the rows.
        _map = std::move(map);
    }
    return *_map;
}

IDbEntity& DbCollection::FindEntity(const DbEntityId& id) const {
    if (IDbEntity* row = TryFindEntity(id))
        return *row;
    throw DbFrameworkException("Cannot find " + std::string(_entityType->Name()) + " id='" + id.ToString() +
                               "'");
}

IDbEntity* DbCollection::TryFindEntity(const DbEntityId& id) const {
    // A duplicate id throws from here too, so a null result means just that no row has this id.
    const auto& map = Map();
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

} // namespace app
