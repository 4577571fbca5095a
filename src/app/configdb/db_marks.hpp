// Markers of configuration classes in the type registry.
//
// Members read from and written to the table documents carry one of `DataMember`, `JsonProperty` or
// `JsonRequired`; other members are left alone by the tables:
//
//     .Field("_groupId", &StationModel::_groupId).With<DataMember>()
//
// A child row names its parent with `ForeignKey` on its id member:
//
//     .Field("_locationId",
//     &MissionModel::_locationId).With<DataMember>().With<ForeignKey>(typeid(LocationModel))
//
// References filled when the database is built are declared on the class, in member order:
//
//     .Attr<DbReference>(DbReference::Table("Missions", &LocationModel::Missions))        // rows naming it
//     .Attr<DbReference>(DbReference::Single("Group", &StationModel::Group, "_groupId"))  // by an id field
//     .Attr<DbReference>(DbReference::Array("Parts", &ItemModel::Parts, "_partIds"))      // by an id array
//     .Attr<DbReference>(DbReference::Nested("Items", &DialogModel::Items))               // look inside
//
// Links are non-owning pointers into the tables, which own the rows.
#pragma once

#include "runtime/types/attribute.hpp"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace app {

class IDbEntity;

class DataMember final : public runtime::Attribute {};
class JsonRequired final : public runtime::Attribute {};
/// A member with an optional key of its own.
class JsonProperty final : public runtime::Attribute {
public:
    JsonProperty() = default;
    explicit JsonProperty(std::string name)
        : Name(std::move(name)) {}
    std::string Name;
};

class ForeignKey final : public runtime::Attribute {
public:
    explicit ForeignKey(std::type_index parent)
        : Parent(parent) {}
    std::type_index Parent;
};

/// A computed member that neither the tables nor reference building fill.
enum class CalculatedType { Index = 0 };
class Calculated final : public runtime::Attribute {
public:
    explicit Calculated(CalculatedType type)
        : Type(type) {}
    CalculatedType Type;
};

/// One reference member of a class, filled once when the database is built.
class DbReference final : public runtime::Attribute {
public:
    enum class Kind { Table, Single, Array, Nested };
    /// Stores rows (already checked to be of the target class) into the member of `owner`.
    using Assign = std::function<void(void* owner, const std::vector<IDbEntity*>& rows)>;
    /// The nested objects held by the member of `owner`, each with its run-time class.
    using Children = std::function<std::vector<std::pair<void*, std::type_index>>(void* owner)>;

    Kind What;
    std::string Member;
    std::type_index Owner;  ///< the class declaring the member
    std::type_index Target; ///< the row class, or the nested class
    std::string KeyField;   ///< Single and Array: the id field of the same object
    Assign Store;
    Children Walk;

    template <typename O, typename C>
    static DbReference Table(std::string member, std::vector<C*> O::* field) {
        return DbReference(Kind::Table, std::move(member), typeid(O), typeid(C), {}, StoreMany(field), {});
    }
    template <typename O, typename C>
    static DbReference Single(std::string member, C* O::* field, std::string keyField) {
        return DbReference(Kind::Single, std::move(member), typeid(O), typeid(C), std::move(keyField),
                           [field](void* owner, const std::vector<IDbEntity*>& rows) {
                               static_cast<O*>(owner)->*field = dynamic_cast<C*>(rows.at(0));
                           },
                           {});
    }
    template <typename O, typename C>
    static DbReference Array(std::string member, std::vector<C*> O::* field, std::string keyField) {
        return DbReference(Kind::Array, std::move(member), typeid(O), typeid(C), std::move(keyField),
                           StoreMany(field), {});
    }
    /// N held by value, by `shared_ptr`, or in a vector of either.
    template <typename O, typename M>
    static DbReference Nested(std::string member, M O::* field);

private:
    DbReference(Kind what, std::string member, std::type_index owner, std::type_index target,
                std::string keyField, Assign store, Children walk)
        : What(what)
        , Member(std::move(member))
        , Owner(owner)
        , Target(target)
        , KeyField(std::move(keyField))
        , Store(std::move(store))
        , Walk(std::move(walk)) {}

    template <typename O, typename C>
    static Assign StoreMany(std::vector<C*> O::* field) {
        return [field](void* owner, const std::vector<IDbEntity*>& rows) {
            std::vector<C*> links;
            links.reserve(rows.size());
            for (IDbEntity* row : rows)
                links.push_back(dynamic_cast<C*>(row));
            static_cast<O*>(owner)->*field = std::move(links);
        };
    }

    template <typename N>
    struct NestedOf {
        using Type = N;
        static void Add(N& value, std::vector<std::pair<void*, std::type_index>>& out) {
            out.emplace_back(static_cast<void*>(&value), std::type_index(typeid(value)));
        }
    };
    template <typename N>
    struct NestedOf<std::shared_ptr<N>> {
        using Type = N;
        static void Add(std::shared_ptr<N>& value, std::vector<std::pair<void*, std::type_index>>& out) {
            if (!value)
                return;
            if constexpr (std::is_polymorphic_v<N>) {
                const N& object = *value;
                out.emplace_back(dynamic_cast<void*>(value.get()), std::type_index(typeid(object)));
            } else
                out.emplace_back(static_cast<void*>(value.get()), std::type_index(typeid(N)));
        }
    };
    template <typename N>
    struct NestedOf<std::vector<N>> {
        using Type = typename NestedOf<N>::Type;
        static void Add(std::vector<N>& values, std::vector<std::pair<void*, std::type_index>>& out) {
            for (auto& value : values)
                NestedOf<N>::Add(value, out);
        }
    };
};

template <typename O, typename M>
DbReference DbReference::Nested(std::string member, M O::* field) {
    return DbReference(Kind::Nested, std::move(member), typeid(O), typeid(typename NestedOf<M>::Type), {}, {},
                       [field](void* owner) {
                           std::vector<std::pair<void*, std::type_index>> out;
                           NestedOf<M>::Add(static_cast<O*>(owner)->*field, out);
                           return out;
                       });
}

} // namespace app
