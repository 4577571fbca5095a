/*
 * Indexes the tables by entity class and then fills in the references between rows, driven by the
 * DbReference marks on each row's class. The constructor does both in two passes, since a row may
 * point into a table that comes later in the list. Build handles one object: it reads key members
 * through reflection, finds the target rows and stores pointers to them, and it calls itself for
 * nested objects. A mark that cannot be resolved throws, so no context comes out of the
 * constructor.
 */
#include "app/configdb/db_context.hpp"

#include "app/configdb/db_errors.hpp"
#include "app/configdb/db_marks.hpp"
#include "foundation/types/reflection_extensions.hpp"
#include "runtime/types/type_info.hpp"

namespace app {

namespace {

using runtime::MemberInfo;
using runtime::TypeInfo;

std::string Full(const TypeInfo& t) {
    return std::string(t.FullName());
}

// Casting to void* gives the address of the complete object, whatever base the pointer came
// through. It has to be paired with RowType, which gives the class of that same complete object;
// UpcastTo starts from both.
void* MostDerived(IDbEntity* row) {
    return dynamic_cast<void*>(row);
}

// Uses the row's dynamic class, which may derive from the table's entity class, so marks and
// members of the derived class are seen too.
const TypeInfo& RowType(runtime::TypeRegistry& registry, IDbEntity& row) {
    if (const TypeInfo* t = registry.Find(typeid(row)))
        return *t;
    throw runtime::TypeLoadException("A configuration row's class is not registered");
}

bool IsConcreteEntity(const TypeInfo* t, const TypeInfo& entity) {
    return t && t->IsClass() && !t->IsAbstract() && t->IsAssignableTo(entity);
}

/// The value of a `DbEntityId` (or id array) member of `object`, an instance of `type`.
template <typename V>
V ReadMember(const MemberInfo& member, void* object, const TypeInfo& type) {
    V value{};
    // The member may be declared in a base class, so the address is first moved to that base's
    // part of the object. V must be exactly the member's type, because the value is written
    // through an untyped pointer.
    member.Get(type.UpcastTo(member.DeclaringType(), object), &value);
    return value;
}

// Properties are searched before fields and the first match wins. The parent must be the very
// class named in the mark; a key that names a base class of the parent does not match.
const MemberInfo* FindForeignKey(const TypeInfo& child, const TypeInfo& parent) {
    for (const auto& list : {foundation::ReflectionExtensions::GetInstanceProperties(&child, true),
                             foundation::ReflectionExtensions::GetInstanceFields(&child, true)})
        for (const MemberInfo* m : list)
            if (const auto* fk = m->GetAttribute<ForeignKey>(); fk && fk->Parent == parent.Id())
                return m;
    return nullptr;
}

const MemberInfo& FindKeyField(const TypeInfo& owner, const std::string& name) {
    for (const MemberInfo* m : foundation::ReflectionExtensions::GetInstanceFields(&owner, true))
        if (m->Name() == name)
            return *m;
    throw DbBuilderException::For(owner,
                                  "Cannot find field in type '" + Full(owner) + "' with name '" + name + "'");
}

// Scans the rows in order instead of using the table's id map, so duplicate ids do not fail here:
// the first row with the id is taken. The cost is one pass over the table for each id resolved.
IDbEntity* FirstWithId(const IDbCollection& table, const DbEntityId& id) {
    for (const auto& row : table.GetItems())
        if (row->Id() == id)
            return row.get();
    return nullptr;
}

} // namespace

void IDbContext::ThrowNotUnique(const IDbCollection& table) {
    throw DbFrameworkException("Cannot get unique item " + std::string(table.EntityType().Name()) +
                               ": expected 1 entity, but found " + std::to_string(table.Count()));
}

DbContext::DbContext(std::vector<std::shared_ptr<IDbCollection>> tables)
    : _tables(std::move(tables)) {
    for (const auto& table : _tables) {
        if (!table)
            throw runtime::ArgumentNullException("collections");
        // The key is the address of the type's description, so each entity class can have one
        // table. The map borrows the tables, and _tables keeps them alive.
        if (!_byType.emplace(&table->EntityType(), table.get()).second)
            throw runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                             Full(table->EntityType()));
    }
    auto& registry = runtime::TypeRegistry::Current();
    // Must follow the loop above, because Build looks up target tables through _byType.
    for (const auto& table : _tables)
        for (const auto& row : table->GetItems())
            Build(MostDerived(row.get()), RowType(registry, *row));
}

// Matches the exact class: a table made for a derived class is not found when its base is asked
// for.
const IDbCollection& DbContext::All(const TypeInfo& entityType) const {
    auto it = _byType.find(&entityType);
    if (it == _byType.end())
        throw DbFrameworkException("Collection for type " + Full(entityType) + " is not found!");
    return *it->second;
}

std::vector<const IDbCollection*> DbContext::AllTables() const {
    std::vector<const IDbCollection*> all;
    all.reserve(_tables.size());
    for (const auto& table : _tables)
        all.push_back(table.get());
    return all;
}

void DbContext::Build(void* object, const TypeInfo& type) {
    // A nested walk may yield a null child, which has nothing to link.
    if (!object)
        return;
    auto& registry = type.Registry();
    const TypeInfo& entity = registry.Get<IDbEntity>();
    for (const DbReference* mark : type.GetAttributes<DbReference>(true)) {
        const TypeInfo* ownerType = registry.Find(mark->Owner);
        // Store works on the class that declares the reference, so for a mark inherited from a
        // base the object's address is moved to that base. An unregistered owner ends in the same
        // exception as a failed upcast.
        void* owner = ownerType ? type.UpcastTo(*ownerType, object) : nullptr;
        if (!owner)
            throw DbBuilderException::For(type, mark->Member,
                                          "The class declaring the reference is not registered");
        const TypeInfo* target = registry.Find(mark->Target);

        switch (mark->What) {
        case DbReference::Kind::Table: {
            // This kind needs the object's own id to compare with, which a nested object that is
            // not an entity does not have.
            if (!type.IsAssignableTo(entity))
                throw DbBuilderException(Full(type) +
                                         " must be derived from IDbEntity to use this attributes");
            if (!IsConcreteEntity(target, entity))
                throw DbBuilderException::For(
                    type, "must have type: array from IDbEntity derived non-abstract class");
            const MemberInfo* fk = FindForeignKey(*target, type);
            if (!fk)
                throw DbBuilderException::For(type, "Cannot find FK property in ref type '" + Full(*target) +
                                                        "' with [ForeignKey(" + Full(type) + ")]");
            const IDbCollection& children = All(*target);
            const DbEntityId parentId = static_cast<IDbEntity*>(type.UpcastTo(entity, object))->Id();
            std::vector<IDbEntity*> rows;
            for (const auto& row : children.GetItems()) {
                const TypeInfo& rowType = RowType(registry, *row);
                // The key member was found on the target class, but it is read through the row's
                // own class, as the row may be of a derived one. For parent a and child keys a, b,
                // a, the first and third rows are collected in table order; with no match an empty
                // list is stored.
                if (ReadMember<DbEntityId>(*fk, MostDerived(row.get()), rowType) == parentId)
                    rows.push_back(row.get());
            }
            mark->Store(owner, rows);
            break;
        }
        case DbReference::Kind::Single:
        case DbReference::Kind::Array: {
            const bool single = mark->What == DbReference::Kind::Single;
            if (!IsConcreteEntity(target, entity))
                throw DbBuilderException::For(
                    type, single ? "must have type: IDbEntity derived non-abstract class"
                                 : "must have type: array from IDbEntity derived non-abstract class");
            const MemberInfo& key = FindKeyField(type, mark->KeyField);
            std::vector<DbEntityId> ids;
            if (single) {
                // The exact type is checked first because ReadMember writes into a DbEntityId
                // through an untyped pointer.
                if (key.Type().Id() != std::type_index(typeid(DbEntityId)))
                    throw DbBuilderException::For(type, "ValueRef field '" + mark->KeyField +
                                                            "' must be of type 'DbEntityId'");
                const auto id = ReadMember<DbEntityId>(key, object, type);
                // An empty id means no reference: the break leaves the switch with nothing stored,
                // and the next mark follows. Empty ids inside an array are not skipped this way;
                // they are looked up like the rest.
                if (id.IsEmpty())
                    break;
                ids.push_back(id);
            } else {
                if (key.Type().Id() != std::type_index(typeid(std::vector<DbEntityId>)))
                    throw DbBuilderException::For(type, "ValueRef field '" + mark->KeyField +
                                                            "' must be of type 'DbEntityId[]'");
                ids = ReadMember<std::vector<DbEntityId>>(key, object, type);
                // Stores an empty list and leaves before the table lookup, so an object with no
                // ids does not need the target table to exist.
                if (ids.empty()) {
                    mark->Store(owner, {});
                    break;
                }
            }
            const IDbCollection& table = All(*target);
            std::vector<IDbEntity*> rows;
            rows.reserve(ids.size());
            // Keeps the order and repeats of the key field: ids b, a, b give three pointers, the
            // first and last to the same row. Store runs after the loop, so one missing id leaves
            // this member unset.
            for (const DbEntityId& id : ids) {
                IDbEntity* row = FirstWithId(table, id);
                if (!row)
                    throw DbBuilderException::For(type, "Cannot find '" + std::string(target->Name()) +
                                                            "' item with id='" + id.ToString() + "'");
                rows.push_back(row);
            }
            mark->Store(owner, rows);
            break;
        }
        case DbReference::Kind::Nested:
            // Each child comes with its class, and the address must fit that class because Build
            // upcasts from it. Visited objects are not recorded, so nesting must not lead back to
            // an object already being built.
            for (auto [child, childClass] : mark->Walk(owner)) {
                const TypeInfo* childType = registry.Find(childClass);
                if (!childType)
                    throw DbBuilderException::For(type, mark->Member, "The nested class is not registered");
                Build(child, *childType);
            }
            break;
        }
    }
}

} // namespace app
