// What the program knows about its own types: registered classes, interfaces, value types and enums
// with their names, module, bases, markers and members in declaration order, plus the containers and
// smart pointers built from them (lists, maps, sets, optionals, pointers). It serves JSON mapping,
// scene files, the entity framework and the type scan.
//
// A `TypeInfo` lives as long as its `TypeRegistry`; references to it stay valid.
#pragma once

#include "runtime/types/attribute.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace runtime {

class TypeInfo;
class TypeRegistry;
class ModuleBuilder;
struct ModuleInfo;

enum class TypeKind : std::uint8_t { Primitive, Class, Interface, Struct, Enum, Constructed };

/// The classification of a type's values; enums take their underlying integer's code.
enum class TypeCode : std::uint8_t {
    Empty,
    Object,
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    DateTime,
    String,
};

/// The container form of a constructed type.
/// `Handle` is a non-owning reference to an object that lives elsewhere (the engine's `Ref<T>`).
enum class TypeShape : std::uint8_t { None, List, Map, Set, Optional, Pointer, Handle };

/// The template a constructed type was made from (`std::vector` is List, `OrderedMap` Dictionary,
/// `OrderedSet` HashSet, ...); None for every other type.
enum class GenericDefinition : std::uint8_t {
    None,
    List,
    Queue,
    Dictionary,
    SortedDictionary,
    HashSet,
    SortedSet,
    Nullable,
    Shared,
    Unique,
    Handle,
};

enum class MemberKind : std::uint8_t { Field, Property };

/// A type named by a member or a base before the registry may know it; resolved on first use.
struct TypeRef {
    std::type_index id = typeid(void);
    const TypeInfo& (*resolve)(TypeRegistry&) = nullptr;
};

/// How to handle a value of a type in raw storage of `size` bytes aligned to `align`.
struct ValueOps {
    std::size_t size = 0;
    std::size_t align = 1;
    void (*construct)(void* at) = nullptr; ///< default construction; null when not possible
    void (*destroy)(void* at) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;   ///< copy assignment; null when not copyable
    bool (*equals)(const void* a, const void* b) = nullptr; ///< null when the type has no ==
};

/// Element access of a list-shaped type (vector, deque, array).
struct ListOps {
    std::size_t (*size)(const void* list);
    const void* (*at)(const void* list, std::size_t index);
    void* (*atMutable)(void* list, std::size_t index);
    void (*clear)(void* list);
    void* (*append)(void* list); ///< appends a default element and returns it; null for fixed arrays
};

/// Entry access of a map-shaped type; `forEach` walks in the map's own order.
struct MapOps {
    std::size_t (*size)(const void* map);
    void (*forEach)(const void* map, const std::function<void(const void* key, const void* value)>& visit);
    void (*clear)(void* map);
    void* (*slot)(void* map, const void* key); ///< the value under key, added default when missing
};

struct SetOps {
    std::size_t (*size)(const void* set);
    void (*forEach)(const void* set, const std::function<void(const void* item)>& visit);
    void (*clear)(void* set);
    bool (*insert)(void* set, const void* item);
};

struct OptionalOps {
    bool (*has)(const void* optional);
    const void* (*get)(const void* optional);
    void* (*emplace)(void* optional); ///< makes it hold a default value and returns it
    void (*reset)(void* optional);
};

/// A `shared_ptr<T>` or `unique_ptr<T>` holder; the element type is T.
struct PointerOps {
    const void* (*get)(const void* holder); ///< as a T*; null when empty
    /// The run-time class of the object held (T's own id for a non-polymorphic T); `void` when empty.
    std::type_index (*dynamicType)(const void* holder);
    /// The address of the whole object held, as its run-time class sees it.
    void* (*mostDerived)(const void* holder);
    void (*reset)(void* holder);
    /// Takes over `object`, made by `objectType.Create()`, whose address as a T is `asElement`.
    void (*adopt)(void* holder, std::shared_ptr<void> object, void* asElement);
};

/// A handle type: a non-owning reference whose element type is its target's declared class. The handle's
/// family has one root class (for the engine's `Ref<T>`, `engine::Object`); targets pass in and out as
/// `void*` pointing at that root class. Runtime code never dereferences them.
struct HandleOps {
    void* (*get)(const void* handle); ///< the live target as a root-class pointer; null when none
    /// Points the handle at `target` (a root-class pointer, or null to empty it); false, leaving the
    /// handle as it was, when the target is not an instance of the element type.
    bool (*set)(void* handle, void* target);
};

struct EnumInfo {
    struct Member {
        std::string name;
        std::int64_t value;
    };
    std::vector<Member> members; ///< in declaration order
    bool isSigned = true;
    std::uint8_t width = 4; ///< bytes of the underlying integer
    std::int64_t (*toInt)(const void* value) = nullptr;
    void (*fromInt)(void* value, std::int64_t number) = nullptr;
};

namespace detail {
void SetKind(TypeInfo& info, TypeKind kind, TypeCode code, bool valueType, bool abstract, ValueOps ops,
             std::function<std::shared_ptr<void>()> create);
void FinishConstructed(TypeInfo& info, TypeShape shape, std::vector<TypeRef> arguments, ValueOps ops,
                       std::function<std::shared_ptr<void>()> create);
EnumInfo& MakeEnumInfo(TypeInfo& info);
void InstallList(TypeInfo& info, ListOps ops);
void InstallMap(TypeInfo& info, MapOps ops);
void InstallSet(TypeInfo& info, SetOps ops);
void InstallOptional(TypeInfo& info, OptionalOps ops);
void InstallPointer(TypeInfo& info, PointerOps ops);
void InstallHandle(TypeInfo& info, HandleOps ops);
void SetDefinition(TypeInfo& info, GenericDefinition definition);
} // namespace detail

class MemberInfo {
public:
    const std::string& Name() const { return _name; }
    MemberKind Kind() const { return _kind; }
    bool IsField() const { return _kind == MemberKind::Field; }
    bool IsStatic() const { return _static; }
    const TypeInfo& Type() const;
    const TypeInfo& DeclaringType() const { return *_declaring; }
    const AttributeList& Attributes() const { return _attributes; }
    template <typename A>
    const A* GetAttribute() const {
        return FindAttribute<A>(_attributes);
    }
    template <typename A>
    bool HasAttribute() const {
        return GetAttribute<A>() != nullptr;
    }

    bool CanRead() const { return _get || _address; }
    bool CanWrite() const { return _set || _address; }

    /// The field's storage inside `object` (an instance of the declaring type); null for properties.
    /// Static fields ignore `object`.
    void* Address(void* object) const { return _address ? _address(object) : nullptr; }
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }

    /// Copies the value into `out`, a live value of `Type()`.
    void Get(const void* object, void* out) const;
    /// Assigns `value`, a value of `Type()`. A read-only property is an `InvalidOperationException`.
    void Set(void* object, const void* value) const;

private:
    friend class TypeRegistry;
    template <typename T>
    friend class ClassBuilder;

    std::string _name;
    MemberKind _kind = MemberKind::Field;
    bool _static = false;
    const TypeInfo* _declaring = nullptr;
    TypeRef _type;
    mutable const TypeInfo* _resolved = nullptr;
    AttributeList _attributes;
    std::function<void*(void* object)> _address;
    std::function<void(const void* object, void* out)> _get;
    std::function<void(void* object, const void* value)> _set;
};

class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    std::string_view FullName() const { return _fullName; }
    /// The name without namespace ("ChestReward"); a nested class keeps the part after "+".
    std::string_view Name() const { return _name; }
    std::string_view Namespace() const { return _namespace; }
    /// Null for constructed types, which belong to no module.
    const ModuleInfo* Module() const { return _module; }
    std::type_index Id() const { return _id; }
    /// Dense number of this type in its registry, from 0 in the order types became known.
    std::size_t Index() const { return _index; }
    TypeRegistry& Registry() const { return *_registry; }

    TypeKind Kind() const { return _kind; }
    TypeCode Code() const { return _code; }
    TypeShape Shape() const { return _shape; }
    bool IsAbstract() const { return _abstract || _kind == TypeKind::Interface; }
    bool IsInterface() const { return _kind == TypeKind::Interface; }
    bool IsClass() const { return _kind == TypeKind::Class || _kind == TypeKind::Constructed; }
    bool IsEnum() const { return _kind == TypeKind::Enum; }
    bool IsValueType() const { return _valueType; }
    bool IsPublic() const { return _public; }
    bool IsPrimitive() const { return _kind == TypeKind::Primitive; }
    bool IsGeneric() const { return !_arguments.empty(); }
    /// A list's element, a map's key and value, an optional's or pointer's element.
    std::span<const TypeRef> GenericArgumentRefs() const { return _arguments; }
    const TypeInfo& GenericArgument(std::size_t index) const;
    std::size_t GenericArgumentCount() const { return _arguments.size(); }
    GenericDefinition Definition() const { return _definition; }
    /// An open generic class or interface registered as such (the template itself, not a form of it).
    bool IsGenericTypeDefinition() const { return _openDefinition; }
    /// For a registered form of an open generic class or interface, that definition; else null.
    const TypeInfo* GenericTypeDefinition() const;

    /// The base class; null at the root.
    const TypeInfo* BaseType() const;
    /// Every interface the type implements, its own and its bases', in declaration order, once each.
    std::vector<const TypeInfo*> Interfaces() const;
    /// True when a value of this type can be used as `other`: the same type, a base or an interface.
    bool IsAssignableTo(const TypeInfo& other) const;
    /// `object` (an instance of this type) seen as `target`; null when `target` is not this type, a base
    /// or an interface.
    void* UpcastTo(const TypeInfo& target, void* object) const;

    /// Markers on the type itself.
    const AttributeList& OwnAttributes() const { return _attributes; }
    /// The first marker of kind A on the type or, when `inherit`, on a base class that lets it be
    /// inherited; interfaces' markers count as well when `inherit` is set.
    template <typename A>
    const A* GetAttribute(bool inherit = true) const {
        const A* hit = nullptr;
        VisitAttributes(inherit, [&](const Attribute& a) {
            if (!hit)
                hit = dynamic_cast<const A*>(&a);
        });
        return hit;
    }
    template <typename A>
    std::vector<const A*> GetAttributes(bool inherit = true) const {
        std::vector<const A*> all;
        VisitAttributes(inherit, [&](const Attribute& a) {
            if (auto* hit = dynamic_cast<const A*>(&a))
                all.push_back(hit);
        });
        return all;
    }
    template <typename A>
    bool HasAttribute(bool inherit = true) const {
        return GetAttribute<A>(inherit) != nullptr;
    }

    /// Fields and properties declared by this type itself, in declaration order.
    std::span<const MemberInfo> DeclaredMembers() const { return _members; }
    /// A member by exact name: this type's own first, then its bases'.
    const MemberInfo* FindMember(std::string_view name) const;

    /// Whether `Create` can make an instance (concrete and default-constructible).
    bool CanCreate() const { return static_cast<bool>(_create); }
    /// A new default instance; `InvalidOperationException` when the type cannot be created.
    std::shared_ptr<void> Create() const;

    const ValueOps& Ops() const { return _ops; }
    const ListOps* AsList() const { return _list.get(); }
    const MapOps* AsMap() const { return _map.get(); }
    const SetOps* AsSet() const { return _set.get(); }
    const OptionalOps* AsOptional() const { return _optional.get(); }
    const PointerOps* AsPointer() const { return _pointer.get(); }
    const HandleOps* AsHandle() const { return _handle.get(); }
    const EnumInfo* AsEnum() const { return _enum.get(); }

private:
    friend class TypeRegistry;
    template <typename T>
    friend class ClassBuilder;
    template <typename E>
    friend class EnumBuilder;
    friend class ModuleBuilder;
    friend void detail::SetKind(TypeInfo&, TypeKind, TypeCode, bool, bool, ValueOps,
                                std::function<std::shared_ptr<void>()>);
    friend void detail::FinishConstructed(TypeInfo&, TypeShape, std::vector<TypeRef>, ValueOps,
                                          std::function<std::shared_ptr<void>()>);
    friend EnumInfo& detail::MakeEnumInfo(TypeInfo&);
    friend void detail::InstallList(TypeInfo&, ListOps);
    friend void detail::InstallMap(TypeInfo&, MapOps);
    friend void detail::InstallSet(TypeInfo&, SetOps);
    friend void detail::InstallOptional(TypeInfo&, OptionalOps);
    friend void detail::InstallPointer(TypeInfo&, PointerOps);
    friend void detail::InstallHandle(TypeInfo&, HandleOps);
    friend void detail::SetDefinition(TypeInfo&, GenericDefinition);

    TypeInfo(TypeRegistry& registry, std::type_index id);
    void VisitAttributes(bool inherit, const std::function<void(const Attribute&)>& visit) const;

    struct BaseLink {
        TypeRef type;
        void* (*cast)(void* object);
        bool isInterface;
    };

    TypeRegistry* _registry;
    std::type_index _id;
    std::size_t _index = 0;
    std::string _fullName;
    std::string _name;
    std::string _namespace;
    const ModuleInfo* _module = nullptr;
    TypeKind _kind = TypeKind::Class;
    TypeCode _code = TypeCode::Object;
    TypeShape _shape = TypeShape::None;
    GenericDefinition _definition = GenericDefinition::None;
    bool _abstract = false;
    bool _valueType = false;
    bool _public = true;
    bool _openDefinition = false;
    std::optional<TypeRef> _madeFrom;
    std::vector<TypeRef> _arguments;
    std::vector<BaseLink> _bases; ///< the base class (if any) first, then interfaces
    AttributeList _attributes;
    std::vector<MemberInfo> _members;
    std::function<std::shared_ptr<void>()> _create;
    ValueOps _ops;
    std::unique_ptr<ListOps> _list;
    std::unique_ptr<MapOps> _map;
    std::unique_ptr<SetOps> _set;
    std::unique_ptr<OptionalOps> _optional;
    std::unique_ptr<PointerOps> _pointer;
    std::unique_ptr<HandleOps> _handle;
    std::unique_ptr<EnumInfo> _enum;
};

/// One library of the program's code, with its types in definition order.
struct ModuleInfo {
    std::string name;
    bool dynamic = false;
    AttributeList attributes;
    std::vector<const TypeInfo*> types;

    template <typename A>
    const A* GetAttribute() const {
        return FindAttribute<A>(attributes);
    }
};

} // namespace runtime
