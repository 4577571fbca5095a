// Configuration tables. A table holds the rows of one entity class in the order it was given; rows are
// shared objects at stable addresses, so references between rows are plain pointers into the tables.
// Lookup by id goes through a map built on the first lookup; two rows with the same id make every
// lookup fail with the duplicate-key error (enumeration and reference building do not need the map).
#pragma once

#include "app/configdb/db_entity_id.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace runtime {
class TypeInfo;
class TypeRegistry;
} // namespace runtime

namespace app {

/// Every configuration row.
class IDbEntity {
public:
    virtual ~IDbEntity() = default;
    virtual DbEntityId Id() const = 0;
};

class IDbCollection {
public:
    virtual ~IDbCollection() = default;
    /// The entity class the table was made for (not the rows' own classes).
    virtual const runtime::TypeInfo& EntityType() const = 0;
    virtual std::size_t Count() const = 0;
    bool IsEmpty() const { return Count() == 0; }
    /// The rows, in order.
    virtual std::span<const std::shared_ptr<IDbEntity>> GetItems() const = 0;
    /// The row with that id; `DbFrameworkException` "Cannot find {class} id='{id}'" when none.
    virtual IDbEntity& FindEntity(const DbEntityId& id) const = 0;
    /// The row with that id, or null.
    virtual IDbEntity* TryFindEntity(const DbEntityId& id) const = 0;
    /// The address of the document the rows were read from; empty for a table made in memory.
    virtual const std::string& Source() const = 0;
};

/// The one table implementation.
class DbCollection final : public IDbCollection {
public:
    DbCollection(const runtime::TypeInfo& entityType, std::vector<std::shared_ptr<IDbEntity>> items);

    /// A table of T (registered in the current registry) over these rows.
    template <typename T>
    static std::shared_ptr<DbCollection> Of(std::vector<std::shared_ptr<T>> items);

    const runtime::TypeInfo& EntityType() const override { return *_entityType; }
    std::size_t Count() const override { return _items.size(); }
    std::span<const std::shared_ptr<IDbEntity>> GetItems() const override { return _items; }
    IDbEntity& FindEntity(const DbEntityId& id) const override;
    IDbEntity* TryFindEntity(const DbEntityId& id) const override;
    const std::string& Source() const override { return _source; }
    void SetSource(std::string source) { _source = std::move(source); }

private:
    const std::unordered_map<DbEntityId, IDbEntity*>& Map() const;
    static const runtime::TypeInfo& TypeOf(runtime::TypeRegistry& registry, std::type_index type);

    const runtime::TypeInfo* _entityType;
    std::vector<std::shared_ptr<IDbEntity>> _items;
    std::string _source;
    mutable std::optional<std::unordered_map<DbEntityId, IDbEntity*>> _map; // lookup only
};

/// A typed view of a table whose entity class is T.
template <typename T>
class DbTable {
public:
    explicit DbTable(const IDbCollection& table)
        : _table(&table) {}

    std::size_t Count() const { return _table->Count(); }
    bool IsEmpty() const { return _table->IsEmpty(); }
    const T& Find(const DbEntityId& id) const { return static_cast<const T&>(_table->FindEntity(id)); }
    const T* TryFind(const DbEntityId& id) const { return static_cast<const T*>(_table->TryFindEntity(id)); }
    const T& At(std::size_t index) const { return static_cast<const T&>(*_table->GetItems()[index]); }
    /// The rows, in order.
    std::vector<const T*> Items() const {
        std::vector<const T*> rows;
        rows.reserve(Count());
        for (const auto& row : _table->GetItems())
            rows.push_back(static_cast<const T*>(row.get()));
        return rows;
    }
    const IDbCollection& Untyped() const { return *_table; }

private:
    const IDbCollection* _table;
};

} // namespace app

#include "runtime/types/type_registry.hpp"

namespace app {

template <typename T>
std::shared_ptr<DbCollection> DbCollection::Of(std::vector<std::shared_ptr<T>> items) {
    static_assert(std::is_base_of_v<IDbEntity, T>);
    std::vector<std::shared_ptr<IDbEntity>> rows(items.begin(), items.end());
    return std::make_shared<DbCollection>(TypeOf(runtime::TypeRegistry::Current(), typeid(T)),
                                          std::move(rows));
}

} // namespace app
