// The per-mission database: the tables of the mission's runtime model behind the configuration
// database's read interface, so that mission rules and tutorial steps look up stations, items, groups,
// goals and settings by class and id. Readable only between `InitializeAsync` and `Shutdown`; reading
// outside is an `InvalidOperationException` "MissionData is not initialized!".
#pragma once

#include "app/configdb/db_context.hpp"
#include "runtime/tasks/task.hpp"

#include <memory>
#include <vector>

namespace game {

class MissionRuntimeModel;

class IMissionData : public app::IDbContext {
public:
    /// Builds the database over the model's tables and resolves the references between rows (the
    /// content items of every item). Completes at once; a failed build (two tables of one class, an
    /// unknown content item) fails the task and leaves the data uninitialized.
    virtual runtime::Task<> InitializeAsync(std::shared_ptr<MissionRuntimeModel> model) = 0;
    /// Forgets the database.
    virtual void Shutdown() = 0;
    virtual bool IsInitialized() const = 0;

    /// The rows of T's table in order, as the mutable objects they are (goals and the order randomness
    /// change during a mission).
    template <typename T>
    std::vector<T*> Rows() const {
        std::vector<T*> rows;
        const auto& table = All(runtime::TypeRegistry::Current().Get<T>());
        rows.reserve(table.Count());
        for (const auto& row : table.GetItems())
            rows.push_back(dynamic_cast<T*>(row.get()));
        return rows;
    }
    /// The single row of T's table, or null when the table holds none (a mission without tutorial
    /// orders); more than one row fails as `Unique` does.
    template <typename T>
    T* UniqueOrNull() const {
        const auto& table = All(runtime::TypeRegistry::Current().Get<T>());
        if (table.IsEmpty())
            return nullptr;
        Unique<T>();
        return dynamic_cast<T*>(table.GetItems()[0].get());
    }
};

} // namespace game
