// The configuration database: one table per entity class, built once and read-only afterwards.
// Construction indexes the tables and fills every reference declared with `DbReference` (db_marks.hpp),
// table by table and row by row; a broken reference is a `DbBuilderException` and no database results.
#pragma once

#include "app/configdb/db_collection.hpp"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace app {

class IDbContext {
public:
    virtual ~IDbContext() = default;
    /// The table whose entity class is exactly that class; `DbFrameworkException` "Collection for type
    /// {full name} is not found!" when none.
    virtual const IDbCollection& All(const runtime::TypeInfo& entityType) const = 0;
    /// Every table, in the order given.
    virtual std::vector<const IDbCollection*> AllTables() const = 0;

    template <typename T>
    DbTable<T> All() const {
        return DbTable<T>(All(runtime::TypeRegistry::Current().Get<T>()));
    }
    template <typename T>
    const T& Get(const DbEntityId& id) const {
        return All<T>().Find(id);
    }
    template <typename T>
    const T* TryGet(const DbEntityId& id) const {
        return All<T>().TryFind(id);
    }
    /// The only row; another count is a `DbFrameworkException` "Cannot get unique item {class}: expected
    /// 1 entity, but found {count}".
    template <typename T>
    const T& Unique() const {
        auto table = All<T>();
        if (table.Count() != 1)
            ThrowNotUnique(table.Untyped());
        return table.At(0);
    }

private:
    [[noreturn]] static void ThrowNotUnique(const IDbCollection& table);
};

class DbContext final : public IDbContext {
public:
    /// Two tables of one entity class are a duplicate-key `ArgumentException`.
    explicit DbContext(std::vector<std::shared_ptr<IDbCollection>> tables);

    using IDbContext::All;
    const IDbCollection& All(const runtime::TypeInfo& entityType) const override;
    std::vector<const IDbCollection*> AllTables() const override;

private:
    void Build(void* object, const runtime::TypeInfo& type);

    std::vector<std::shared_ptr<IDbCollection>> _tables;
    std::unordered_map<const runtime::TypeInfo*, const IDbCollection*> _byType; // lookup only
};

} // namespace app

#include "runtime/types/type_registry.hpp"
